// The offer zone by taps: enter opens the outside store each time it is pressed (and logs it), offline it
// opens nothing; the information popup closes back to a usable offer zone.
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

#include "live_ops_fixture.h"
#include "shell/user_interface.h"

namespace liveops_test {
namespace {

class OfferZone : public LiveOpsTest {
protected:
    void SetUp() override {
        StorePlayer(Veteran());
        Open();
        while (services->headlessPresenter().Waiting()) services->headlessPresenter().Answer(1);
        services->rewardsStore().Initialize(services->settings().rewardsStore.applicationKey);
        hub().ShowPopup(ScreenNames::OfferZone, {}, true);
        game.Step(1);
    }
    size_t StoreSheets() const {
        size_t count = 0;
        for (const auto& sheet : services->headlessPresenter().sheets)
            count += sheet.title.contains("Offer", Qt::CaseInsensitive);
        return count;
    }
};

TEST_F(OfferZone, EnterOpensTheStoreEachTime) {
    const size_t before = StoreSheets();
    for (int tap = 0; tap < 2; ++tap) {
        ASSERT_TRUE(game.Tap("offerZoneEnter"));
        game.Step(0.3);
        services->headlessPresenter().Answer(0);
        game.Step(0.3);
    }
    EXPECT_EQ(CountOf("OfferzoneOpened"), 2u);
    EXPECT_EQ(StoreSheets(), before + 2);
}

TEST_F(OfferZone, TheChestAndTheEnterButtonShine) {
    game.Step(0.5);  // a second and a half in: the button's sweep is half way, the chest's begins
    for (const char* name : {"enterBtnShineMat", "boxShineMat"}) {
        QObject* shine = qmlContext(game.Find("offerZoneEnter"))->objectForName(name);
        ASSERT_TRUE(shine) << name;
        game.Step(0.3);
        const double location = shine->property("shineLocation").toDouble();
        EXPECT_GT(location, 0) << name;
        EXPECT_LT(location, 1) << name;
    }
}

TEST_F(OfferZone, OfflineEnterOpensNothing) {
    services->SetReachable(false);
    const size_t before = services->headlessPresenter().sheets.size();
    ASSERT_TRUE(game.Tap("offerZoneEnter"));
    game.Step(0.5);
    EXPECT_EQ(CountOf("OfferzoneOpened"), 0u);
    EXPECT_EQ(services->headlessPresenter().sheets.size(), before);
}

TEST_F(OfferZone, TheInformationClosesBackToTheOfferZone) {
    ASSERT_TRUE(game.Tap("offerZoneInfo"));
    game.Step(1);
    EXPECT_TRUE(hub().IsScreenShown(ScreenNames::OfferZoneInfo) || game.Find("offerZoneInfoClose"));
    ASSERT_TRUE(game.Tap("offerZoneInfoClose"));
    game.Step(1);
    EXPECT_FALSE(game.Find("offerZoneInfoClose"));
    ASSERT_TRUE(game.Tap("offerZoneClose"));
    game.Step(1);
    EXPECT_FALSE(game.Find("offerZoneEnter"));
}

}  // namespace
}  // namespace liveops_test
