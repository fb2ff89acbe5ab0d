// The level popup on the warrior choice, by taps: a level bought with enough, exactly enough and too few
// coins, never paid twice, and the deck rebuilt with the new custom slot once the popup closes.
#include <QQuickItem>

#include "engine/runtime/templates.h"
#include "liveops/booster_manager.h"
#include "match/player_data.h"
#include "match/user_data.h"
#include "roster/choose_warrior.h"
#include "roster/roster_fixture.h"
#include "roster/roster_rules.h"
#include "roster/roster_table.h"
#include "roster/warrior_decks.h"
#include "roster/warrior_level_popup.h"
#include "shell/user_interface.h"

namespace {

using Model = PlayerSaveData;

class WarriorLevel : public roster_test::RosterTest {
protected:
    // Duryodhan at level 1 with `won` wins, the level due worked out as the results would.
    void OpenWith(int won, int coins) {
        Model model = Veteran();
        auto& red = model._warriorSelected.emplace_back(WarriorType::Red, won, true);
        red.gamesWon = won;
        const auto& levels = Roster().levelWins;
        model.CheckWarriorLevelStatus(WarriorType::Red, levels[2], levels[1], levels[0]);
        ASSERT_NE(Open(model, coins, ScreenNames::ChooseWarrior), nullptr);
    }
    WarriorLevelPopup* Popup() const {
        return dynamic_cast<WarriorLevelPopup*>(OpenPopup(ScreenNames::WarriorLevelPopup));
    }
    int Level() const {
        return UserInterface::instance()->playerSaveData().FindWarrior(WarriorType::Red)->currentLevel;
    }
};

TEST_F(WarriorLevel, OneWinShortOfTheFirstThresholdOffersNothing) {
    OpenWith(Roster().levelWins[0] - 1, 5000);
    // The hub holds the thresholds from the start, for the results to judge a win by.
    EXPECT_EQ(UserInterface::instance()->winsForLevel1, Roster().levelWins[0]);
    EXPECT_EQ(UserInterface::instance()->winsForLevel3, Roster().levelWins[2]);
    ASSERT_TRUE(game.Tap("warriorRedLevel"));
    game.Step(1);
    ASSERT_NE(Popup(), nullptr);
    EXPECT_FALSE(Popup()->offersLevelUp());
    EXPECT_FALSE(game.Find("levelUpBuy"));
    EXPECT_TRUE(game.Find("Level 1  -  from the start  -  6 cards"));
    ASSERT_TRUE(game.Tap("levelBack"));
    game.Step(1);
    EXPECT_EQ(Popup(), nullptr);
}

// The blackboard of wins per level ends above the buttons at the panel's foot, with and without the offer.
TEST_F(WarriorLevel, TheBlackboardEndsAboveTheButtons) {
    const auto sceneRect = [this](const QString& name) {
        QQuickItem* item = game.Find(name);
        return item ? item->mapRectToScene(item->boundingRect()) : QRectF();
    };
    for (int won : {0, Roster().levelWins[2]}) {
        SCOPED_TRACE(won);
        OpenWith(won, 5000);
        ASSERT_TRUE(game.Tap("warriorRedLevel"));
        game.Step(1);
        if (!game.Find("levelBlackboard")) {
            ASSERT_TRUE(game.Tap("levelSwitch"));
        }
        game.Step(1);
        const QRectF board = sceneRect("levelBlackboard");
        ASSERT_FALSE(board.isEmpty());
        for (const char* button : {"levelUpBuy", "levelContinue", "levelSwitch"}) {
            const QRectF rect = sceneRect(button);
            if (!rect.isEmpty()) {
                EXPECT_LE(board.bottom(), rect.top()) << button;
            }
        }
        scene.Destroy();
        game.Step(0.1);
    }
}

TEST_F(WarriorLevel, ALevelIsBoughtOnceWithEnoughCoins) {
    const int price = WarriorProgression().Find(WarriorType::Red)->levelup1Price;
    for (int coins : {price + 10, price, price - 1}) {
        SCOPED_TRACE(coins);
        OpenWith(Roster().levelWins[2], coins);  // enough wins for three levels
        ASSERT_TRUE(game.Tap("warriorRedLevel"));
        game.Step(1);
        ASSERT_NE(Popup(), nullptr);
        ASSERT_TRUE(Popup()->offersLevelUp());
        ASSERT_TRUE(game.Find(LevelUpButtonText(price)));
        const auto logged =
            std::ranges::count(shell_test::AnalyticsEvents(*services), "WarriorDuryodhanLevelup2");
        ASSERT_TRUE(game.Tap("levelUpBuy"));
        game.Tap("levelUpBuy");
        EXPECT_EQ(
            std::ranges::count(shell_test::AnalyticsEvents(*services), "WarriorDuryodhanLevelup2") - logged,
            coins < price ? 0 : 1);
        if (coins < price) {
            game.Step(1);
            EXPECT_EQ(Coins(), coins);
            EXPECT_EQ(Level(), 1);
            EXPECT_NE(OpenPopup(ScreenNames::ShopScreen), nullptr);
        } else {
            EXPECT_EQ(Coins(), coins - price);
            EXPECT_EQ(Level(), 2);
            EXPECT_TRUE(
                UserInterface::instance()->playerSaveData().FindWarrior(WarriorType::Red)->canLevelup);
            game.Step(3);
            ASSERT_TRUE(game.Tap("levelContinue"));
            game.Step(2);
            EXPECT_EQ(Popup(), nullptr);
            // The deck now holds one Crush and a custom slot for its second card.
            EXPECT_EQ(WarriorDeck(WarriorType::Red).availablePowers().size(), 5u);
            EXPECT_TRUE(game.Find("slotCrush"));
            EXPECT_TRUE(ButtonOf("warriorBrown").interactable());
            // Each step needs a new opening, priced by the level before it.
            ASSERT_TRUE(game.Tap("warriorRedLevel"));
            game.Step(1);
            ASSERT_NE(Popup(), nullptr);
            EXPECT_TRUE(
                game.Find(LevelUpButtonText(WarriorProgression().Find(WarriorType::Red)->levelup2Price)));
        }
        scene.Destroy();
        game.Step(0.1);
    }
}

}  // namespace
