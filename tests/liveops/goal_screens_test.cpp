// The achievements and daily missions screens by taps: complete goals first in their tab, a waiting claim
// opens the chest once and comes back claimed; the missions start a new day on a new server day only, and
// never before a server date has been read in this run.
#include <QQmlContext>
#include <QQuickItem>

#include "engine/core/clock.h"
#include "engine/runtime/controls.h"
#include "live_ops_fixture.h"
#include "liveops/goals/achivements_screen.h"
#include "liveops/goals/daily_missions_screen.h"
#include "liveops/live_features.h"
#include "liveops/live_ops_context.h"
#include "platform/services/faults.h"
#include "shell/base_screen.h"
#include "shell/user_interface.h"
#include "support/scroll_shortcuts.h"

namespace liveops_test {
namespace {

class GoalScreens : public LiveOpsTest {
protected:
    void SetUp() override {
        engine::clock().PinDate(QDateTime::fromString("2026-06-01T09:00:00Z", Qt::ISODate));
        PlayerSaveData model = Veteran();
        model.isGuestLoggedin = true;
        model._levelNumber = 12;  // two of the level achievements are done
        StorePlayer(model);
        BeforeOpen();
        Open();
        while (services->headlessPresenter().Waiting()) services->headlessPresenter().Answer(1);
    }
    virtual void BeforeOpen() {}
    void Show(ScreenNames screen) {
        hub().SwitchScreen(screen);
        game.Step(2);
    }
    // The state the row of `id` shows ("locked", "unclaimed", "claimed"), empty when there is none.
    QString RowState(const QString& id) {
        QQuickItem* button = game.Find("goalClaim_" + id);
        for (QQuickItem* item = button; item; item = item->parentItem())
            if (item->property("progress").isValid()) return item->property("state").toString();
        return {};
    }
    void NextDay() { engine::clock().JumpDate(24 * 3600); }
};

TEST_F(GoalScreens, ACompleteAchievementIsClaimedOnceThroughTheChest) {
    Show(ScreenNames::AchivementScreen);
    EXPECT_EQ(RowState("Rising Star"), "unclaimed");
    EXPECT_EQ(RowState("Warlord"), "locked");
    // Complete rows come first in their tab.
    QQuickItem* first = game.Find("goalClaim_Rising Star");
    QQuickItem* locked = game.Find("goalClaim_Warlord");
    ASSERT_TRUE(first && locked);
    EXPECT_LT(first->mapToScene({0, 0}).y(), locked->mapToScene({0, 0}).y());
    const size_t before = model().completedAchievements.size();
    ASSERT_TRUE(game.Tap("goalClaim_Rising Star"));
    game.Step(1);
    EXPECT_EQ(switches.back(), ScreenNames::Reward);
    EXPECT_EQ(model().completedAchievements.size(), before + 1);
    Show(ScreenNames::AchivementScreen);
    EXPECT_EQ(RowState("Rising Star"), "claimed");
    ASSERT_TRUE(game.Tap("goalClaim_Warlord"));  // incomplete: only a shake
    game.Step(1);
    EXPECT_EQ(model().completedAchievements.size(), before + 1);
}

TEST_F(GoalScreens, TheTabsListTheirOwnKindsAndMarkAWaitingClaim) {
    Show(ScreenNames::AchivementScreen);
    auto* screen = dynamic_cast<AchivementsScreen*>(hub().GetCurrentScreen(ScreenNames::AchivementScreen));
    ASSERT_TRUE(screen);
    EXPECT_TRUE(game.Find("goalClaim_Rising Star"));
    ASSERT_TRUE(game.Tap("achievementTab1"));
    game.Step(1);
    EXPECT_EQ(screen->currentTab(), 1);
    EXPECT_FALSE(game.Find("goalClaim_Rising Star"));
    QObject* marks = qmlContext(game.Find("achievementTab0"))->objectForName("mark0");
    ASSERT_TRUE(marks);
    EXPECT_TRUE(marks->property("visible").toBool());
    const double y = marks->property("y").toDouble();  // and it bobs
    game.Step(0.4);
    EXPECT_NE(marks->property("y").toDouble(), y);
}

TEST_F(GoalScreens, ASidewaysSwipeOverTheListChangesTabAndAnUpwardOneDoesNot) {
    Show(ScreenNames::AchivementScreen);
    auto* screen = dynamic_cast<AchivementsScreen*>(hub().GetCurrentScreen(ScreenNames::AchivementScreen));
    ASSERT_TRUE(screen);
    ASSERT_TRUE(game.Drag("Rising Star", {0, 300}));
    game.Step(1);
    EXPECT_EQ(screen->currentTab(), 0);
    ASSERT_TRUE(game.Drag("scrollRect", {-320, 0}));
    game.Step(1);
    EXPECT_EQ(screen->currentTab(), 1);
    ASSERT_TRUE(game.Drag("scrollRect", {-320, 0}));
    game.Step(1);
    EXPECT_EQ(screen->currentTab(), 2);
    ASSERT_TRUE(game.Drag("scrollRect", {-320, 0}));  // the last tab has no right neighbour
    game.Step(1);
    EXPECT_EQ(screen->currentTab(), 2);
    ASSERT_TRUE(game.Drag("scrollRect", {320, 0}));
    game.Step(1);
    EXPECT_EQ(screen->currentTab(), 1);
}

TEST_F(GoalScreens, TheListsShortcutsComeWithAScrollByHandAndReturnToTheOpeningRow) {
    Show(ScreenNames::AchivementScreen);
    QQuickItem* view = game.Find("scrollRect");
    ASSERT_NE(view, nullptr);
    auto position = [view] { return view->property("normalizedPosition").toDouble(); };
    const double opening = position();
    EXPECT_FALSE(game.Find("achievementsTop"));

    view->setProperty("normalizedPosition", opening - 0.3);  // moved on towards the end
    game.Step(0.6);
    test::ExpectScrollShortcuts(game, view, "achievementsBottom", 0, "achievementsTop", opening);

    ASSERT_TRUE(game.Tap("achievementTab1"));  // a new tab opens at its own row, the shortcuts hidden
    game.Step(1.5);
    EXPECT_FALSE(game.Find("achievementsTop"));
    const double tabOpening = position();
    ASSERT_GT(tabOpening, 0.5);
    view->setProperty("normalizedPosition", 0.2);
    game.Step(0.6);
    ASSERT_TRUE(game.Tap("achievementsTop"));
    game.Step(0.1);
    EXPECT_NEAR(position(), tabOpening, 1e-6);
}

TEST_F(GoalScreens, MissionsStartANewDayOnANewServerDayOnly) {
    Show(ScreenNames::DailyMissions);
    const QString firstDay = model().lastDate;
    EXPECT_FALSE(firstDay.isEmpty());
    ASSERT_TRUE(game.Find("goalClaim_Daily1"));
    ASSERT_TRUE(game.Tap("goalClaim_Daily1"));
    game.Step(1);
    EXPECT_EQ(model().completedDailyMissions, std::vector<QString>{"Daily1"});
    Show(ScreenNames::DailyMissions);  // the same day: still claimed
    EXPECT_EQ(model().lastDate, firstDay);
    EXPECT_EQ(RowState("Daily1"), "claimed");
    NextDay();
    Show(ScreenNames::DailyMissions);
    EXPECT_NE(model().lastDate, firstDay);
    EXPECT_TRUE(model().completedDailyMissions.empty());
    EXPECT_EQ(RowState("Daily1"), "unclaimed");
}

TEST_F(GoalScreens, TheMissionsOpenAtTheLastRowThatMatters) {
    Show(ScreenNames::DailyMissions);
    QQuickItem* view = game.Find("scrollRect");
    ASSERT_NE(view, nullptr);
    EXPECT_NEAR(view->property("normalizedPosition").toDouble(), 0, 1e-6);  // the waiting Daily1, last
    ASSERT_TRUE(game.Tap("goalClaim_Daily1"));
    game.Step(1);
    Show(ScreenNames::DailyMissions);
    // Nothing waits: the last incomplete row, just above the claimed one, not the top of the list.
    view = game.Find("scrollRect");
    ASSERT_NE(view, nullptr);
    EXPECT_LT(view->property("normalizedPosition").toDouble(), 0.5);
}

TEST_F(GoalScreens, AnAdvertisementMissionsPlayButtonBobsUnderASweepOfLight) {
    Show(ScreenNames::DailyMissions);
    QQuickItem* play = game.Find("goalAd_DailyRV1");
    ASSERT_TRUE(play);
    const double y = play->y();
    game.Step(0.5);
    EXPECT_NE(play->y(), y);
    // The bob stays on its row while the list scrolls under it.
    QQuickItem* view = game.Find("scrollRect");
    ASSERT_TRUE(view);
    view->setProperty("normalizedPosition", 1);
    game.Step(1);
    EXPECT_NEAR(play->y(), y, 10);
    // One sweep for every advertisement row, a second after a second's pause, and again.
    QObject* sweep = play->parentItem()->parentItem();
    ASSERT_TRUE(sweep->property("shineLocation").isValid());
    const auto shine = [&] { return sweep->property("shineLocation").toDouble(); };
    EXPECT_TRUE(game.StepUntil([&] { return shine() > 0.3 && shine() < 0.7; }, 2.5));
    EXPECT_TRUE(game.StepUntil([&] { return shine() < 0.1; }, 2.5)) << "the sweep starts over";
}

// The rows the list holds, top to bottom: the title each shows and the state of its chest.
std::vector<std::pair<QString, QString>> ListedRows(test::Game& game) {
    QQuickItem* column = game.Find("contentColumn");
    if (!column) return {};
    auto items = column->childItems();
    std::ranges::sort(items, [](QQuickItem* a, QQuickItem* b) { return a->y() < b->y(); });
    std::vector<std::pair<QString, QString>> rows;
    for (size_t i = 0; i < size_t(items.size()); ++i) {
        QQuickItem* row = items[qsizetype(i)];
        EXPECT_DOUBLE_EQ(row->y(), 400.0 * double(i)) << "row " << i << " out of its place";
        rows.emplace_back(row->property("title").toString(), row->property("state").toString());
    }
    return rows;
}

// A goal screen shows its list with the rows in sight made first and the rest over the next frames:
// a waiting claim in sight is taken with the first tap that the screen takes, and once made every goal
// has its one row, in its place and order.
TEST_F(GoalScreens, TheRowsOutOfSightFollowOverFramesInTheirPlaces) {
    struct Case {
        ScreenNames screen;
        QString waiting;
        bool completeFirst;
    };
    for (const Case& c : {Case{ScreenNames::AchivementScreen, "Rising Star", true},
                          Case{ScreenNames::DailyMissions, "Daily1", false}}) {
        SCOPED_TRACE(int(c.screen));
        hub().SwitchScreen(c.screen);
        const GoalList* list = nullptr;
        auto filled = [&] {
            auto* shown = hub().GetCurrentScreen(c.screen);
            list = nullptr;
            if (auto* a = dynamic_cast<AchivementsScreen*>(shown)) list = &a->rows();
            if (auto* d = dynamic_cast<DailyMissionsScreen*>(shown)) list = &d->rows();
            return list && list->size() > 0;
        };
        ASSERT_TRUE(game.StepUntil(filled, 3));
        EXPECT_FALSE(list->whole()) << "the rows out of sight wait for the next frames";
        EXPECT_LT(ListedRows(game).size(), list->size());
        // The waiting row in sight claims with the first tap the screen takes as it fades in.
        ASSERT_TRUE(game.StepUntil(
            [&] {
                game.Tap("goalClaim_" + c.waiting);
                return switches.back() == ScreenNames::Reward;
            },
            1));
        game.Step(1);
        Show(c.screen);
        EXPECT_EQ(RowState(c.waiting), "claimed");
        ASSERT_TRUE(filled());
        ASSERT_TRUE(list->whole());
        const auto rows = ListedRows(game);
        ASSERT_EQ(rows.size(), list->size());
        std::vector<QString> titles, expected;
        for (const auto& [title, state] : rows) titles.push_back(title);
        const auto* features = LiveFeatures::instance();
        if (c.screen == ScreenNames::AchivementScreen) {
            for (const AchivementSO& so : features->achivementsSO.allAchivementSOs)
                if (AchivementsScreen::TabOf(so.kind) == 0) expected.push_back(so.titleString);
        } else {
            for (const DailyMissionSO& m : features->dailyMissionSOs) expected.push_back(m.titleString);
        }
        EXPECT_TRUE(std::ranges::is_permutation(titles, expected));
        // The complete rows come first among the achievements, last among the missions.
        auto first = [&](const auto& row) { return (row.second != "locked") == c.completeFirst; };
        EXPECT_TRUE(std::ranges::is_partitioned(rows, first));
    }
}

// The rows made in the list so far, by their places (a copy still being made is not one).
std::vector<double> MadeRowPlaces(const QQuickItem* column) {
    std::vector<double> places;
    for (QQuickItem* row : column->childItems())
        if (!row->property("title").toString().isEmpty()) places.push_back(row->y());
    return places;
}

// Hidden while the day's reset is awaited, the missions make their rows over frames, none in the frame
// the list fills and at most one a frame, those in sight first; the list shows once those are made.
TEST_F(GoalScreens, TheMissionsMakeTheirRowsOverFramesWhileTheListIsHidden) {
    hub().SwitchScreen(ScreenNames::DailyMissions);
    DailyMissionsScreen* screen = nullptr;
    ASSERT_TRUE(game.StepUntil(
        [&] {
            screen = dynamic_cast<DailyMissionsScreen*>(hub().GetCurrentScreen(ScreenNames::DailyMissions));
            return screen && screen->rows().size() > 0;
        },
        3));
    const GoalList& list = screen->rows();
    const engine::Group canvas(screen->node().Find("dailyMissionCanvas"));
    auto* view = qobject_cast<QQuickItem*>(screen->node().Find("scrollRect").get());
    auto* column = qobject_cast<QQuickItem*>(screen->node().Find("contentColumn").get());
    ASSERT_TRUE(view && column);
    EXPECT_TRUE(MadeRowPlaces(column).empty()) << "no row is made in the frame the list fills";
    EXPECT_EQ(canvas.groupAlpha(), 0);
    // The missions open at the bottom of the list: the rows in sight are the last ones.
    const double inSightFrom = column->height() - view->height() - 400;
    size_t made = 0;
    bool shown = false;
    for (int frame = 0; frame < 600 && !(list.whole() && shown); ++frame) {
        game.Step(1.0 / 60);
        const auto places = MadeRowPlaces(column);
        EXPECT_LE(places.size(), made + 1) << "one row a frame at most";
        made = places.size();
        if (!list.inSightMade()) {
            for (double y : places) EXPECT_GE(y, inSightFrom) << "a row out of sight before those in sight";
        }
        if (canvas.groupAlpha() > 0 && !shown) {
            shown = true;
            EXPECT_TRUE(list.inSightMade()) << "the list shows once its rows in sight are made";
        }
    }
    EXPECT_TRUE(shown);
    EXPECT_TRUE(list.whole());
    EXPECT_EQ(MadeRowPlaces(column).size(), list.size());
}

class GoalScreensNoServer : public GoalScreens {
    void BeforeOpen() override {
        services->faults().Set(platform::Service::ServerTime, "Fetch", platform::Fault::Fail);
    }
};

// The day of the last run's missions is a real date; the placeholder the game holds until a server date
// comes differs from it, and must not count as a new day that pays the missions again.
TEST_F(GoalScreensNoServer, WithoutAServerDateTheDayIsNotReset) {
    liveops::ChangePlayer([](PlayerSaveData& m) {
        m.lastDate = "2026 - 05 - 31";
        m.completedDailyMissions = {"Daily1"};
    });
    Show(ScreenNames::DailyMissions);
    game.Step(3);
    EXPECT_EQ(model().completedDailyMissions, std::vector<QString>{"Daily1"});
    EXPECT_EQ(RowState("Daily1"), "claimed");
}

}  // namespace
}  // namespace liveops_test
