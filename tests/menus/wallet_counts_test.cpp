// The wallet's counts across the map's top: each count's plus (or lock) stands past its pill and must end
// before the next count's icon, and the count itself lies between its icon and its plus, at every phone
// shape; the plus stands at its full size.
#include <QQuickItem>

#include "engine/runtime/templates.h"
#include "shell/base_screen.h"
#include "shell/hub_fixture.h"
#include "support/pictures.h"

namespace {

class WalletCounts : public shell_test::HubTest, public testing::WithParamInterface<QSize> {
protected:
    QRectF SceneRect(const QString& name) const {
        QQuickItem* item = game.Find(name);
        return item ? item->mapRectToScene(item->boundingRect()) : QRectF();
    }
};

TEST_P(WalletCounts, StandClearOfOneAnother) {
    game.Resize(GetParam());
    PlayerSaveData model;
    model.isFTUECompleted = model.oftueGameCompleted = model.isProfileCreated = true;
    model.ftueClass.firstStartFtue = true;
    model.dailyRewardClaimed = true;
    model._name = "Arvi";
    StorePlayer(model);
    scene = engine::Instantiate("MenusLiveFixture");
    game.Step(1.5);
    ASSERT_NE(Shown(ScreenNames::LevelSelectionScreen), nullptr);
    const QStringList counts = {"coin", "reRoll", "reCard", "reWind"};
    for (qsizetype i = 0; i < counts.size(); ++i) {
        const std::string name = counts[i].toStdString();
        // A booster not yet earned shows a lock in the plus's place.
        QRectF plus = SceneRect(counts[i] + "Buy");
        if (plus.isEmpty()) plus = SceneRect(counts[i] + "Lock");
        ASSERT_FALSE(plus.isEmpty()) << name;
        EXPECT_LE(SceneRect(counts[i] + "Count").right(), plus.left() + 1) << name;
        if (QQuickItem* buy = game.Find(counts[i] + "Buy"); buy && buy->isVisible()) {
            EXPECT_EQ(buy->findChild<QQuickItem*>("labelRow")->scale(), 1.0) << name << "'s plus shrank";
        }
        if (i + 1 < counts.size()) {
            EXPECT_LE(plus.right(), SceneRect(counts[i + 1]).left()) << name << " reaches the next icon";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, WalletCounts, test::kShapes, test::ShapeName);

}  // namespace
