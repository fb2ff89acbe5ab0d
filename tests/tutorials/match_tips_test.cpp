// The first match's tips, played by taps: the opening pages, the first roll, and every tip the match raises
// after, each closed by continue, by a tap beside the box or by its own timer, until the match ends.
#include <QQuickItem>
#include <set>

#include "dice/match_dice.h"
#include "first_run_fixture.h"
#include "match/game_controller.h"
#include "match/player_controller.h"
#include "match/user_data.h"
#include "shell/user_interface.h"
#include "tutorials/tips/oftue_controller.h"
#include "warriors/warrior_controller.h"

namespace tutorials_test {
namespace {

class MatchTipsTest : public FirstRunTest {
protected:
    // The tip's text while its box is shown, else empty.
    QString TipText() const {
        QQuickItem* box = game.Find("dialogueCanvasGroup");
        QQuickItem* text = game.Find("dialogueText");
        if (!box || !text || box->opacity() < 0.99) return {};
        return text->property("text").toString();
    }
    bool BoxHidden() const {
        QQuickItem* box = game.Find("dialogueCanvasGroup");
        return !box || box->opacity() < 0.01;
    }
    bool WaitForTip(const QString& part, double seconds = 15) {
        return game.StepUntil([&] { return TipText().contains(part); }, seconds);
    }
    const PlayerSaveData::FtueClass& Flags() const {
        return UserInterface::instance()->runTimeData()->ftueClass;
    }
    MatchDice* Dice() const { return dynamic_cast<MatchDice*>(GameController::instance()->activeDice); }
    // The player's part of a turn: the dice, then the first warrior that may move.
    void PlayTurn(PlayerController& you) const {
        if (Dice()->interactable) {
            Dice()->Tap();
            return;
        }
        for (WarriorController* w : you.warriorControllers)
            if (w->canMove) {
                w->OnWarriorClicked();
                return;
            }
    }
};

TEST_F(MatchTipsTest, TheFirstMatchOpensWithItsGoalTheRoundLimitAndTheFirstRoll) {
    ASSERT_TRUE(ReachFirstMatch());
    ASSERT_TRUE(TakePlayerSeat());
    ASSERT_TRUE(WaitForTip("castle", 30)) << "the opening tip never showed";
    EXPECT_TRUE(Flags().firstMatchStartFtue);
    ASSERT_TRUE(game.Tap("continueButton"));
    ASSERT_TRUE(WaitForTip("Higher Steps wins"));
    ASSERT_TRUE(game.Tap("continueButton"));
    ASSERT_TRUE(WaitForTip("to roll")) << "the second press shows the first roll's tip";
    EXPECT_FALSE(Flags().firstDiceFtue);

    // Continue does nothing more here: only the throw ends this tip.
    game.Tap("continueButton");
    game.Step(1);
    EXPECT_TRUE(TipText().contains("to roll"));
    Dice()->Tap();
    EXPECT_TRUE(Flags().firstDiceFtue);
    ASSERT_TRUE(game.StepUntil([&] { return TipText().isEmpty(); }, 2));
}

TEST_F(MatchTipsTest, EveryTipOfTheFirstMatchLetsTheMatchGoOnToItsEnd) {
    ASSERT_TRUE(ReachFirstMatch());
    PlayerController* you = TakePlayerSeat();
    ASSERT_TRUE(you);
    // The opening tip comes up as the dice are first prepared, before the player can roll.
    ASSERT_TRUE(WaitForTip("castle", 30));
    std::set<QString> seen{TipText()};
    int closedBy = 0;
    const bool ended = game.StepUntil(
        [&] {
            if (UserData::gamestate != UserData::GameState::NA) return true;
            const QString tip = TipText();
            if (!tip.isEmpty()) {
                seen.insert(tip);
                // Close tips in turn by the button, by a tap on the tint and by waiting for the timer.
                if (tip.contains("to roll")) {
                    Dice()->Tap();
                } else if (closedBy % 3 == 0) {
                    game.Tap("continueButton");
                } else if (closedBy % 3 == 1) {
                    game.TapAt({540, 2200});
                } else {
                    game.Step(9);
                }
                ++closedBy;
                return false;
            }
            GameController* match = GameController::instance();
            if (match && match->GetCurrentPlayer() == you && BoxHidden()) PlayTurn(*you);
            return false;
        },
        900);
    std::string names;
    for (const QString& t : seen) names += t.toStdString() + " | ";
    ASSERT_TRUE(ended) << "the match stalled after " << closedBy << " tips: " << names
                       << " now: " << TipText().toStdString()
                       << " current is you: " << (GameController::instance()->GetCurrentPlayer() == you)
                       << " queue: " << OFTUEController::instance()->currentFtues.size()
                       << " dice: " << Dice()->interactable;
    EXPECT_GE(seen.size(), 4u) << names;
    EXPECT_TRUE(std::ranges::any_of(seen, [](const QString& t) { return t.contains("castle"); })) << names;
    EXPECT_TRUE(Flags().firstMatchStartFtue);
    EXPECT_TRUE(Flags().firstDiceFtue);
    EXPECT_TRUE(Flags().firstPowerFtue) << "the first card's tip comes before the player's second turn";
    // The results follow, where the menus have built them.
    if (Registered(ScreenNames::GameOver)) {
        EXPECT_TRUE(WaitForScreen(ScreenNames::GameOver, 30));
    }
}

}  // namespace
}  // namespace tutorials_test
