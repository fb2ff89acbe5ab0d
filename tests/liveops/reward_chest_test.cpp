// The reward chest: its fan of cards, the tap that leads on once, and when an interstitial comes first.
#include <QQmlContext>
#include <QQuickItem>

#include "live_ops_fixture.h"
#include "liveops/booster_manager.h"
#include "liveops/reward_manager.h"
#include "liveops/reward_screen.h"
#include "menus/menus_shots.h"
#include "shell/user_interface.h"

namespace liveops_test {
namespace {

// A lone card points straight up, at 90 degrees, and more cards are spread evenly to both sides of
// it. With five cards 40 degrees apart the outer ones lie two steps from the middle: 90 - 2 * 40 =
// 10 and 90 + 2 * 40 = 170.
TEST(RewardChest, TheFanIsSymmetricAboutStraightUp) {
    EXPECT_FLOAT_EQ(CardDirection(0, 1, 40), 90);
    const float five[] = {10, 50, 90, 130, 170};
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(CardDirection(i, 5, 40), five[i]);
}

struct ExitCase {
    // Facts a row does not name keep their defaults, so a case states what matters to its answer
    // and nothing else.
    ChestExitFacts facts;
    bool interstitial;
};

TEST(RewardChest, AnInterstitialComesFromTheFourthOnUnlessAdsAreOff) {
    using S = ScreenNames;
    // Which counter is consulted depends on the screen the chest returns to: wins for Loading,
    // solved jigsaws for the jigsaw list, completed puzzles for the story. 3 stays below the
    // threshold and 4 reaches it. The doubled, tutorial and premium rows use 9 wins so that the
    // count alone would allow the interstitial, and the last row shows that high counts mean
    // nothing on the way back to the level selection.
    const ExitCase cases[] = {
        {{.matchLoaded = true, .totalWins = 3, .returnScreen = S::Loading}, false},
        {{.matchLoaded = true, .totalWins = 4, .returnScreen = S::Loading}, true},
        {{.matchLoaded = true, .rewardDoubled = true, .totalWins = 9, .returnScreen = S::Loading}, false},
        {{.matchLoaded = true, .tutorialMatch = true, .totalWins = 9, .returnScreen = S::Loading}, false},
        {{.matchLoaded = true, .premium = true, .totalWins = 9, .returnScreen = S::Loading}, false},
        {{.totalJigsawSolved = 4, .returnScreen = S::JigSawLevelSelectionScreen}, true},
        {{.removeAds = true, .totalJigsawSolved = 5, .returnScreen = S::JigSawLevelSelectionScreen}, false},
        {{.completedPuzzles = 3, .returnScreen = S::StoryPuzzleScreen}, false},
        {{.completedPuzzles = 4, .returnScreen = S::StoryPuzzleScreen}, true},
        {{.totalWins = 50, .totalJigsawSolved = 50, .returnScreen = S::LevelSelectionScreen}, false},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(ChestShowsInterstitial(cases[i].facts), cases[i].interstitial) << "case " << i;
}

class Chest : public LiveOpsTest {
protected:
    void SetUp() override {
        StorePlayer(Veteran());
        Open();
    }
    static size_t Cards() { return engine::FindAll<RewardTemplate>(true).size(); }
    // The hub's layer (beside the petals) that holds the item.
    static QQuickItem* LayerOf(QQuickItem* petals, QQuickItem* item) {
        while (item && item->parentItem() != petals->parentItem()) item = item->parentItem();
        // Null when the item is null or does not sit below the petals' parent, because the walk
        // then runs off the top of the tree. Callers have to check this before they pass the layer
        // to PetalsOver.
        return item;
    }
    // Whether the petals are drawn over that layer.
    static bool PetalsOver(QQuickItem* petals, QQuickItem* layer) {
        // Qt Quick paints siblings with equal z in the order of childItems, the later over the
        // earlier, so the position in this list settles a tie. The comparison means something only
        // for two children of the same parent.
        const auto siblings = petals->parentItem()->childItems();
        return petals->z() > layer->z() ||
               (petals->z() == layer->z() && siblings.indexOf(petals) > siblings.indexOf(layer));
    }
};

TEST_F(Chest, DealsOneCardPerKindAndLeadsOnOnceAfterTheCards) {
    // These battle counts are bait: the source below is Mission, so neither the 120 coins nor the
    // re-roll may add a card to the two that the mission row gives.
    rewards().battleCoinsCount = 120;
    rewards().battleRerollCount = 1;
    // SetRewardCounts credits the row and fills activeRewards, and GiveReward then opens the chest
    // that reads them, so the two calls have to come in this order.
    rewards().SetRewardCounts(RewardSource::Mission, 4);
    rewards().GiveReward(RewardSource::Mission, 4);
    game.Step(0.6);
    ASSERT_EQ(switches, std::vector<ScreenNames>{ScreenNames::Reward});
    // Emptied once the opening is confirmed, so that the checks further down see nothing but the
    // switches that leave the chest.
    switches.clear();
    // The chest has no backdrop over the menus: their petals fall behind it.
    QQuickItem* petals = game.Find("startFall");
    ASSERT_TRUE(petals);
    EXPECT_TRUE(petals->property("emitting").toBool());
    // The button serves as a handle on the chest: climbing from it leads to the layer that holds
    // the screens, which is a sibling of the petals.
    QQuickItem* screens = LayerOf(petals, game.Find("rewardContinue"));
    ASSERT_TRUE(screens);
    EXPECT_FALSE(PetalsOver(petals, screens)) << "they would drift over the counts";
    EXPECT_EQ(Cards(), rewards().activeRewards.size());
    EXPECT_EQ(Cards(), 2u);  // row 4 of the missions: coins and experience
    // The tap may find no button or be ignored, and both are fine. The tap is evaluated before the
    // list is read, so the check fails just when this tap has switched the screen.
    EXPECT_FALSE(game.Tap("rewardContinue") && !switches.empty()) << "no way on before the cards are out";
    game.Step(2.5);
    // The cards are dealt in sight: their canvas has faded in.
    QObject* canvas = qmlContext(game.Find("rewardContinue"))->objectForName("rewardsCanvas");
    ASSERT_TRUE(canvas);
    EXPECT_DOUBLE_EQ(canvas->property("opacity").toDouble(), 1);
    menus_test::Shot(game, "reward-chest");
    ASSERT_TRUE(game.Tap("rewardContinue"));
    // The result of the second tap is ignored, since the button may already be gone. What counts
    // is that the list below still holds a single switch.
    game.Tap("rewardContinue");
    game.Step(0.1);
    EXPECT_EQ(switches, std::vector<ScreenNames>{ScreenNames::DailyMissions});
    EXPECT_TRUE(PetalsOver(petals, screens)) << "over the other screens again";
}

// The welcome gold deals the coins beside the rewind, whose name is the longest.
TEST_F(Chest, EachCardsNameStaysWithinItsCardsWidth) {
    rewards().SetRewardCounts(RewardSource::StartFtue, 0);
    // The welcome reward pays without a table, so the 0 passed as its row selects nothing.
    rewards().GiveReward(RewardSource::StartFtue, 0);
    game.Step(3);
    menus_test::Shot(game, "reward-chest-welcome");
    const auto cards = engine::FindAll<RewardTemplate>(true);
    ASSERT_EQ(cards.size(), 2u);
    for (RewardTemplate* card : cards) {
        // Ids are looked up in the card's own QML context, so every card yields its own title and
        // frame although they share one template.
        QQmlContext* scope = qmlContext(card->root().object());
        ASSERT_TRUE(scope);
        auto* title = qobject_cast<QQuickItem*>(scope->objectForName("rewardTitle"));
        auto* frame = qobject_cast<QQuickItem*>(scope->objectForName("frame"));
        ASSERT_TRUE(title && frame);
        // contentWidth is the width of the painted text, which can exceed the width of the item
        // itself. Measuring the item would not reveal a name that spills over.
        EXPECT_LE(title->property("contentWidth").toReal(), frame->width())
            << title->property("text").toString().toStdString() << " runs into the next card's name";
        // One line is a little taller than the pixel size, while two lines come to more than twice
        // that, so the bound tells a wrapped name from an unwrapped one.
        EXPECT_LT(title->property("contentHeight").toReal(), 2 * title->property("pixelSize").toReal())
            << "on one line";
    }
}

}  // namespace
}  // namespace liveops_test
