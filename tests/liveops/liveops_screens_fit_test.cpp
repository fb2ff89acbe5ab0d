// The economy's popups in each of their states at the phone and tablet sizes the game is checked at: every
// panel and button lies inside the window. With TOLVANE_SHOTS set to a folder, each is also written there.
#include <QQuickItem>
#include <QQuickWindow>
#include <functional>
#include <vector>

#include "engine/core/clock.h"
#include "live_ops_fixture.h"
#include "liveops/ad_popups.h"
#include "liveops/booster_manager.h"
#include "liveops/challenges/challenges.h"
#include "liveops/hint/hint_buy_popup.h"
#include "liveops/live_ops_context.h"
#include "liveops/reward_manager.h"
#include "liveops/timed/timed_reward.h"
#include "platform/services/faults.h"
#include "shell/base_screen.h"
#include "shell/user_interface.h"
#include "support/pictures.h"

namespace liveops_test {
namespace {

// Every visible item under the root whose QML type starts with the prefix, laid out as it will be drawn.
std::vector<QQuickItem*> ItemsOfType(QQuickItem* root, const QString& prefix) {
    std::vector<QQuickItem*> found;
    std::function<void(QQuickItem*)> collect = [&](QQuickItem* item) {
        item->ensurePolished();
        if (!item->isVisible()) return;
        if (QString(item->metaObject()->className()).startsWith(prefix)) found.push_back(item);
        for (QQuickItem* child : item->childItems()) collect(child);
    };
    collect(root);
    return found;
}

QRectF SceneRect(QQuickItem* item) {
    return item->mapRectToScene(item->boundingRect());
}

// The renderer is settled before the game's window is made, so that the pictures show tints and greys as a
// player sees them.
struct DrawingFirst {
    bool drawable = test::PrepareDrawing();
};

class LiveOpsScreensFit : public DrawingFirst, public LiveOpsTest, public testing::WithParamInterface<QSize> {
protected:
    void SetUp() override {
        game.Resize(GetParam());
        engine::clock().PinDate(QDateTime::fromString("2026-05-04T10:00:00Z", Qt::ISODate));
        StorePlayer(Veteran());
        Open();
        while (services->headlessPresenter().Waiting()) services->headlessPresenter().Answer(1);
        FetchDate("2026-05-04T10:00:00Z");
    }
    void Show(ScreenNames popup, const QString& state) {
        hub().ShowPopup(popup, {}, true);
        game.Step(2.5);
        test::ExpectFramedInside(game.runtime().window(), {"Panel_QMLTYPE", "KitButton_QMLTYPE"}, state,
                                 GetParam());
    }
};

TEST_P(LiveOpsScreensFit, ShopRemoveAdsDailyRewardAndWheel) {
    Show(ScreenNames::ShopScreen, "shop");
    Show(ScreenNames::RemoveAdsBuyPopup, "remove-ads");
    Show(ScreenNames::DailyRewardPopup, "daily-reward-ready");
    Show(ScreenNames::ZuzuvidRoulette, "wheel-ready");
    Show(ScreenNames::OfferZone, "offer-zone");
    hub().ShowPopup(ScreenNames::OfferZoneInfo, {}, false);
    game.Step(2);
    test::ExpectFramedInside(game.runtime().window(), {"Panel_QMLTYPE", "KitButton_QMLTYPE"},
                             "offer-zone-info", GetParam());
    liveops::ChangePlayer([](PlayerSaveData& m) {
        const QDateTime now = liveops::WaitNow().addSecs(-2 * 3600);
        WriteTimed(m, TimedReward::Piggy, ClaimedUntil(now, 6));
        WriteTimed(m, TimedReward::Roulette, ClaimedUntil(now, 6));
        m.removeAdsBought = true;
    });
    for (BaseScreen* popup : hub().OpenPopups()) hub().DestryPopup(popup, false, false, false);
    // The lists scroll, so only their frames are checked.
    for (auto [screen, state] : {std::pair{ScreenNames::AchivementScreen, "achievements"},
                                 std::pair{ScreenNames::DailyMissions, "daily-missions"}}) {
        hub().SwitchScreen(screen);
        game.Step(2);
        test::ExpectFramedInside(game.runtime().window(), {"GoalBackdrop_QMLTYPE", "ScrollBox_QMLTYPE"},
                                 state, GetParam());
    }
    // The achievements' shortcuts, once the list is moved by hand.
    hub().SwitchScreen(ScreenNames::AchivementScreen);
    game.Step(2);
    game.Find("scrollRect")->setProperty("normalizedPosition", 0.3);
    game.Step(0.6);
    test::ExpectFramedInside(game.runtime().window(), {"GoalBackdrop_QMLTYPE"}, "achievements-scrolled",
                             GetParam());
    const QRectF window(QPointF(0, 0), QSizeF(GetParam()));
    for (const char* shortcut : {"achievementsTop", "achievementsBottom"}) {
        QQuickItem* item = game.Find(shortcut);
        ASSERT_TRUE(item) << shortcut;
        EXPECT_TRUE(window.contains(item->mapRectToScene(item->boundingRect()))) << shortcut;
    }
    hub().SwitchScreen(ScreenNames::LevelSelectionScreen);
    game.Step(1);
    LiveChallenges::instance()->streakChallenge.StartChallenge();
    game.Step(1.5);
    test::ExpectFramedInside(game.runtime().window(), {"Panel_QMLTYPE", "KitButton_QMLTYPE"}, "streak-start",
                             GetParam());
    ASSERT_TRUE(game.Tap("challengeStartClose"));
    game.Step(1);
    LiveChallenges::instance()->rudidChallenge.BeginRun();
    game.Step(3);
    test::ExpectFramedInside(game.runtime().window(), {"GoalBackdrop_QMLTYPE", "ChallengeStair_QMLTYPE"},
                             "rudid-challenge", GetParam());
    hub().SwitchScreen(ScreenNames::LevelSelectionScreen);
    game.Step(1);
    Show(ScreenNames::DailyRewardPopup, "daily-reward-waiting");
    Show(ScreenNames::ZuzuvidRoulette, "wheel-waiting");
    Show(ScreenNames::ShopScreen, "shop-ads-removed");
}

// The popups that other screens open over themselves, and the challenges' other screens.
TEST_P(LiveOpsScreensFit, PurchasesAdvertisementsAndTheChallengesOtherScreens) {
    const auto framed = [&](const QString& state) {
        // A row lays out a button shown late at its next polish, which the headless game leaves until drawn.
        ItemsOfType(game.runtime().window()->contentItem(), "");
        test::ExpectFramedInside(game.runtime().window(), {"Panel_QMLTYPE", "KitButton_QMLTYPE"}, state,
                                 GetParam());
        for (BaseScreen* popup : hub().OpenPopups()) hub().DestryPopup(popup, false, false, false);
        game.Step(1);
    };
    wallet().boosterCounts = {0, 0, 0, 40};
    hub().ShowPopup(ScreenNames::BoosterBuyPopup, {}, true);
    hub().rewardToBuy = RewardName::REROLL;
    game.Step(2);
    framed("booster-buy-short");
    hub().ShowPopup(ScreenNames::HintBuyPopup,
                    QVariant::fromValue(HintData(50, ScreenNames::JigSawGameScreen)), true);
    game.Step(2);
    framed("hint-buy-short");
    hub().ShowPopup(ScreenNames::AdLoadingPopup, {}, true);
    game.Step(1);
    test::ExpectFramedInside(game.runtime().window(), {"Panel_QMLTYPE"}, "ad-loading", GetParam());
    // No advertisement came: the popup turns into its notice.
    for (BaseScreen* popup : hub().OpenPopups())
        if (auto* loading = dynamic_cast<AdLoadingPopup*>(popup)) loading->ShowAdFailedPopup();
    game.Step(1);
    framed("ad-loading-failed");
    hub().SwitchScreen(ScreenNames::LevelSelectionScreen);
    game.Step(1);
    LiveChallenges::instance()->rudidChallenge.StartChallenge();
    game.Step(1.5);
    test::ExpectFramedInside(game.runtime().window(), {"Panel_QMLTYPE", "KitButton_QMLTYPE"}, "rudid-start",
                             GetParam());
    ASSERT_TRUE(game.Tap("challengeStartClose"));
    game.Step(1);
    hub().ShowPopup(ScreenNames::RudidChallengeFailPopup, {}, true);
    game.Step(2);
    framed("rudid-failed");
    LiveChallenges::instance()->streakChallenge.BeginRun();
    game.Step(3);
    hub().SwitchScreen(ScreenNames::StreakChallenge);
    game.Step(3);
    test::ExpectFramedInside(game.runtime().window(), {"GoalBackdrop_QMLTYPE", "ChallengeStair_QMLTYPE"},
                             "streak-challenge", GetParam());
}

// The Streak's prize is the widest hand the chest deals: coins and all three boosters.
TEST_P(LiveOpsScreensFit, TheStreakPrizeDealsItsFourCardsApartAndInside) {
    rewards().SetRewardCounts(RewardSource::StreakChallenge, 0);
    rewards().GiveReward(RewardSource::StreakChallenge, 0);
    game.Step(6);
    std::vector<QRectF> cards;
    for (QQuickItem* card : ItemsOfType(game.runtime().window()->contentItem(), "RewardCard_QMLTYPE"))
        cards.push_back(SceneRect(card));
    ASSERT_EQ(cards.size(), 4u);
    test::ExpectFramedInside(game.runtime().window(), {"RewardCard_QMLTYPE"}, "streak-prize", GetParam());
    for (size_t i = 0; i < cards.size(); ++i)
        for (size_t j = i + 1; j < cards.size(); ++j)
            EXPECT_FALSE(cards[i].intersects(cards[j])) << i << " " << j;
    // Each card's name stays within the card's width, clear of its neighbours' names.
    for (QQuickItem* card : ItemsOfType(game.runtime().window()->contentItem(), "RewardCard_QMLTYPE")) {
        QQuickItem* title = card->findChild<QQuickItem*>("rewardTitle");
        ASSERT_NE(title, nullptr);
        EXPECT_LE(title->property("contentWidth").toReal(), card->width())
            << title->property("text").toString().toStdString();
    }
    // A window that changes shape while the cards bob keeps them about the chest, in the middle.
    const QSize other = GetParam() == QSize(768, 1024) ? QSize(540, 1170) : QSize(768, 1024);
    game.Resize(other);
    game.Step(0.8);
    double middle = 0;
    const auto dealt = ItemsOfType(game.runtime().window()->contentItem(), "RewardCard_QMLTYPE");
    for (QQuickItem* card : dealt) middle += SceneRect(card).center().x() / double(dealt.size());
    EXPECT_NEAR(middle, other.width() / 2.0, 2);
}

INSTANTIATE_TEST_SUITE_P(Shapes, LiveOpsScreensFit, test::kShapes, test::ShapeName);

}  // namespace
}  // namespace liveops_test
