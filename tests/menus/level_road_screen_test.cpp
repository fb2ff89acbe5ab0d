// The level road on the hub, by taps: its looks from the saved progress, the one level that can be played,
// the repair of missing entries, the first-visit hint and the scroll shortcuts. With TOLVANE_SHOTS set to a
// folder, each state is also written there as a picture.
#include <QQuickItem>
#include <QQuickWindow>

#include "engine/runtime/templates.h"
#include "match/user_data.h"
#include "menus/level_road_screen.h"
#include "menus/level_table.h"
#include "menus/level_template.h"
#include "menus/menus_shots.h"
#include "shell/hub_fixture.h"
#include "shell/user_interface.h"
#include "support/pictures.h"
#include "support/scroll_shortcuts.h"

namespace {

using Model = PlayerSaveData;

class LevelRoad : public shell_test::HubTest {
protected:
    // A returning player with `won` wins on Dandak, whose entries are given.
    void StoreDandak(int won, std::vector<Model::LevelProgressData> progress, int totalWins) {
        Model model;
        model.isFTUECompleted = model.oftueGameCompleted = model.isProfileCreated = true;
        model.totalWins = totalWins;
        auto& record = model._levelPerModeData.emplace_back(LevelMode::TwoPlayer, LayoutType::YLayout, won, 0,
                                                            0, 0, Model::GameResult::Win);
        record.levelProgressData = std::move(progress);
        StorePlayer(model);
    }

    LevelRoadScreen* OpenRoad(Battlefield arena = Battlefield::Dandak) {
        scene = engine::Instantiate("MenusRoadFixture");
        game.Step(0.5);
        UserData::battlefieldSelected = arena;
        UserData::levelModeSelected = LevelMode::TwoPlayer;
        UserData::layoutSelected = LayoutType::YLayout;
        UserInterface::instance()->SwitchScreen(ScreenNames::LevelRoadScreen);
        game.Step(1);
        return dynamic_cast<LevelRoadScreen*>(Shown(ScreenNames::LevelRoadScreen));
    }

    std::vector<LevelLook> Looks(const LevelRoadScreen& road) const {
        std::vector<LevelLook> looks;
        for (const LevelTemplate* level : road.levels()) looks.push_back(level->look());
        return looks;
    }

    void Shot(const QString& state) { menus_test::ShotAsShown(game, state); }

    static Model::LevelProgressData Won(const char* name, int stars) {
        Model::LevelProgressData entry{QString(name)};
        entry.UpdateLevelWonData(stars);
        return entry;
    }
};

TEST_F(LevelRoad, ShowsTheProgressAndOpensOnlyTheCurrentLevel) {
    StoreDandak(2, {Won("Forest Edge", 1), Won("Banyan Shade", 3)}, 2);
    LevelRoadScreen* road = OpenRoad();
    ASSERT_NE(road, nullptr);
    ASSERT_EQ(road->levels().size(), 20u);
    std::vector<LevelLook> expected(20, LevelLook::Locked);
    expected[0] = expected[1] = LevelLook::Completed;
    expected[2] = LevelLook::Current;
    EXPECT_EQ(Looks(*road), expected);
    EXPECT_EQ(road->activeLevel(), road->levels()[2]);
    EXPECT_EQ(road->levels()[1]->rectTransform().Get("stars").toInt(), 3);
    EXPECT_FALSE(game.Find("blackTint"));
    Shot("level-road");

    // A completed or a locked level only shakes, and comes to rest where it was.
    const engine::Button& locked = road->levels()[3]->button();
    const float rest = locked.anchoredPosition().x();
    ASSERT_TRUE(game.Tap("1"));
    ASSERT_TRUE(game.Tap("4"));
    game.Step(0.15);
    EXPECT_NE(locked.anchoredPosition().x(), rest);
    game.Step(1.2);
    EXPECT_FLOAT_EQ(locked.anchoredPosition().x(), rest);
    EXPECT_NE(Shown(ScreenNames::LevelRoadScreen), nullptr);
    EXPECT_FALSE(UserData::leveldetails && UserData::leveldetails->LevelName == "Sage's Hut");

    ASSERT_TRUE(game.Tap("3"));
    game.Step(1);
    EXPECT_NE(Shown(ScreenNames::ChooseWarrior), nullptr);
    ASSERT_TRUE(UserData::leveldetails);
    EXPECT_EQ(UserData::leveldetails->LevelName, LoadLevelTable(Battlefield::Dandak)[2].LevelName);
}

// The road opens with the levels up to a few above the current one and adds the rest one a frame, each in
// its place: once the frames have passed it is whole in its looks, and the current level plays.
TEST_F(LevelRoad, TheLevelsAboveTheCurrentOneFollowOverFrames) {
    StoreDandak(2, {Won("Forest Edge", 1), Won("Banyan Shade", 3)}, 2);
    scene = engine::Instantiate("MenusRoadFixture");
    game.Step(0.5);
    UserData::battlefieldSelected = Battlefield::Dandak;
    UserData::levelModeSelected = LevelMode::TwoPlayer;
    UserData::layoutSelected = LayoutType::YLayout;
    UserInterface::instance()->SwitchScreen(ScreenNames::LevelRoadScreen);
    LevelRoadScreen* road = nullptr;
    for (int frame = 0; frame < 120 && !(road && road->activeLevel()); ++frame) {
        game.Step(1.0 / 60);
        road = dynamic_cast<LevelRoadScreen*>(Shown(ScreenNames::LevelRoadScreen));
    }
    ASSERT_NE(road, nullptr);
    ASSERT_NE(road->activeLevel(), nullptr);
    EXPECT_LT(road->levels().size(), 20u) << "still building";
    EXPECT_EQ(road->activeLevel(), road->levels()[2]);
    game.Step(0.5);
    ASSERT_EQ(road->levels().size(), 20u);
    std::vector<LevelLook> expected(20, LevelLook::Locked);
    expected[0] = expected[1] = LevelLook::Completed;
    expected[2] = LevelLook::Current;
    EXPECT_EQ(Looks(*road), expected);
    for (size_t i = 0; i < road->levels().size(); ++i)
        EXPECT_EQ(road->levels()[i]->rectTransform().Get("fromBottom").toFloat(),
                  road->levels()[0]->rectTransform().Get("fromBottom").toFloat() + 480.0f * float(i));

    ASSERT_TRUE(game.Tap("3"));
    game.Step(1);
    EXPECT_NE(Shown(ScreenNames::ChooseWarrior), nullptr);
}

// The longest arena name shrinks to fit between the back button and the arena's emblem.
TEST_F(LevelRoad, TheLongestArenaNameFitsItsHeader) {
    StoreDandak(0, {}, 0);
    ASSERT_NE(OpenRoad(Battlefield::Kurukshetra), nullptr);
    QQuickItem* title = game.Find("roadTitle");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->property("text").toString(), "Kurukshetra");
    EXPECT_LE(title->property("contentWidth").toDouble(), title->width() + 1);
    EXPECT_LE(title->width(), 560);
    Shot("level-road-long-name");
}

TEST_F(LevelRoad, TheBackButtonReturnsToTheMap) {
    StoreDandak(0, {}, 1);
    ASSERT_NE(OpenRoad(), nullptr);
    ASSERT_TRUE(game.Tap("roadBack"));
    game.Step(1);
    EXPECT_NE(Shown(ScreenNames::LevelSelectionScreen), nullptr);
}

TEST_F(LevelRoad, WinsWithoutEntriesAreRepairedAndSaved) {
    StoreDandak(3, {}, 3);
    LevelRoadScreen* road = OpenRoad();
    ASSERT_NE(road, nullptr);
    const auto& progress = UserInterface::instance()->playerSaveData()._levelPerModeData[0].levelProgressData;
    ASSERT_EQ(progress.size(), 3u);
    EXPECT_EQ(progress[2].levelName, "Dandak2");
    EXPECT_EQ(road->activeLevel(), road->levels()[3]);
    EXPECT_EQ(road->levels()[0]->rectTransform().Get("stars").toInt(), 3);
}

TEST_F(LevelRoad, AFirstVisitShadesTheRoadAndPointsAtLevelOne) {
    StoreDandak(0, {}, 0);
    LevelRoadScreen* road = OpenRoad();
    ASSERT_NE(road, nullptr);
    EXPECT_TRUE(game.Find("blackTint"));
    EXPECT_TRUE(game.Find("fingerRectTransform"));
    Shot("level-road-first-visit");
    ASSERT_TRUE(game.Tap("1"));
    game.Step(1);
    EXPECT_NE(Shown(ScreenNames::ChooseWarrior), nullptr);
}

TEST_F(LevelRoad, ScrollingByHandShowsTheShortcutsUntilTheRoadRests) {
    StoreDandak(2, {Won("Forest Edge", 1), Won("Banyan Shade", 3)}, 2);
    ASSERT_NE(OpenRoad(), nullptr);
    game.Step(1);  // the centring's own scroll has settled
    QQuickItem* view = game.Find("scrollRect");
    ASSERT_NE(view, nullptr);
    auto position = [view] { return view->property("normalizedPosition").toDouble(); };
    const double centred = position();
    EXPECT_FALSE(game.Find("roadTop"));

    ASSERT_TRUE(game.Drag("3", {0, -700}));  // the finger goes down: the road moves on towards its end
    game.Step(0.6);
    EXPECT_GT(position(), centred);
    ASSERT_TRUE(game.Find("roadTop"));
    ASSERT_TRUE(game.Find("roadBottom"));
    Shot("level-road-scrolled");
    test::ExpectScrollShortcuts(game, view, "roadTop", 1, "roadBottom", centred);
}

}  // namespace

namespace {

class LevelRoadSizes : public LevelRoad, public testing::WithParamInterface<QSize> {};

// Every level lies across the window's width, and the header is whole, at each checked shape.
TEST_P(LevelRoadSizes, FitsTheWindow) {
    game.Resize(GetParam());
    StoreDandak(5,
                {Won("Forest Edge", 1), Won("Banyan Shade", 3), Won("Sage's Hut", 2), Won("Tiger Trail", 3),
                 Won("Monkey Bridge", 3)},
                5);
    LevelRoadScreen* road = OpenRoad();
    ASSERT_NE(road, nullptr);
    const QRectF window(QPointF(0, 0), QSizeF(game.runtime().window()->size()));
    for (const LevelTemplate* level : road->levels()) {
        auto* item = qobject_cast<QQuickItem*>(level->rectTransform().object());
        const QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        EXPECT_GE(rect.left(), window.left() - 1);
        EXPECT_LE(rect.right(), window.right() + 1);
    }
    for (const char* name : {"roadBack", "Choose your next battle"}) {
        QQuickItem* item = game.Find(name);
        ASSERT_NE(item, nullptr) << name;
        const QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        EXPECT_TRUE(window.contains(rect)) << name;
    }
    Shot("level-road-sizes");
}

INSTANTIATE_TEST_SUITE_P(Shapes, LevelRoadSizes, test::kShapes, test::ShapeName);

}  // namespace
