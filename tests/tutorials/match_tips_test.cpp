// The first match's tips, played by taps: the opening pages, the first roll, and every tip the match raises
// after, each closed by continue, by a tap beside the box or by its own timer, until the match ends.
#include <QQuickItem>
#include <algorithm>
#include <cmath>
#include <set>

#include "dice/match_dice.h"
#include "first_run_fixture.h"
#include "liveops/booster_manager.h"
#include "match/game_controller.h"
#include "match/player_controller.h"
#include "match/user_data.h"
#include "obstacles/boosters/recard_controller.h"
#include "obstacles/boosters/reroll_controller.h"
#include "presentation/hud/player_ui.h"
#include "presentation/hud/power_slot.h"
#include "presentation/hud/turn_reminder.h"
#include "shell/user_interface.h"
#include "tutorials/tips/ftue_details.h"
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
    // From the first match's opening, past its goal's and its round limit's tips, to the first roll's tip.
    bool ReachRollTip() {
        return WaitForTip("castle", 30) && game.Tap("continueButton") && WaitForTip("Higher Steps wins") &&
               game.Tap("continueButton") && WaitForTip("to roll");
    }
    const PlayerSaveData::FtueClass& Flags() const {
        return UserInterface::instance()->runTimeData()->ftueClass;
    }
    MatchDice* Dice() const { return dynamic_cast<MatchDice*>(GameController::instance()->activeDice); }
    // A player with wins and wild cards, past the first match's opening and its first tips, at the wild
    // card's tip as its turn starts.
    void ReachWildCardsTip(PlayerController*& you, ReCardController*& wildCard) {
        ASSERT_TRUE(ReachFirstMatch());
        you = TakePlayerSeat();
        ASSERT_TRUE(you);
        UserInterface* hub = UserInterface::instance();
        PlayerSaveData model = hub->playerSaveData();
        model.totalWins = 3;
        model.ftueClass.firstMatchStartFtue = model.ftueClass.firstPowerFtue = model.ftueClass.firstDiceFtue =
            true;
        ASSERT_TRUE(hub->SetPlayerSaveData(model));
        ASSERT_NE(BoosterManager::instance(), nullptr);
        BoosterManager::instance()->ModifyBoosterCounts(0, 2, 0, 0, false);
        wildCard = GameController::instance()->node().Get<ReCardController>();
        ASSERT_NE(wildCard, nullptr);
        wildCard->Init(*you);
        ASSERT_TRUE(game.StepUntil(
            [&] { return Dice()->interactable && GameController::instance()->GameStarted; }, 60));
        wildCard->EnableRecard();  // as the turn start does
        ASSERT_TRUE(WaitForTip("Re-card", 5));
    }
    // Plays on through the tips: a roll tip is answered by the dice, any other by its button, and the
    // player's turn is played once the box has gone.
    void PlayOn(PlayerController& you) {
        const QString tip = TipText();
        if (tip.contains("to roll"))
            Dice()->Tap();
        else if (!tip.isEmpty())
            game.Tap("continueButton");
        else if (GameController::instance()->GetCurrentPlayer() == &you && BoxHidden())
            PlayTurn(you);
    }
    // The first match played on, as the player, to the help button's tip at a turn's end, its menu in.
    void ReachHelpTip(PlayerController*& you) {
        ASSERT_TRUE(ReachFirstMatch());
        you = TakePlayerSeat();
        ASSERT_TRUE(you);
        const bool shown = game.StepUntil(
            [&] {
                if (Shows("helpFinger")) return true;
                PlayOn(*you);
                return false;
            },
            120);
        ASSERT_TRUE(shown) << "the help button's tip never came";
        game.Step(1);  // the menu slides in
    }
    static int TurnsPlayed() {
        int turns = 0;
        for (PlayerController* seat : GameController::instance()->ActiveSeats())
            turns += seat->numberOfTurnsPlayed;
        return turns;
    }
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
    PlayerController* you = TakePlayerSeat();
    ASSERT_TRUE(you);
    ASSERT_TRUE(WaitForTip("castle", 30)) << "the opening tip never showed";
    EXPECT_TRUE(Flags().firstMatchStartFtue);
    // The dice's glow stays dark while the goal and the round limit are told, though the roll is live.
    auto* panel = dynamic_cast<PlayerUI*>(you->playerUI);
    game.Step(1);
    EXPECT_TRUE(panel->diceLive());
    EXPECT_FALSE(panel->diceBoundaryShown());
    ASSERT_TRUE(game.Tap("continueButton"));
    ASSERT_TRUE(WaitForTip("Higher Steps wins"));
    EXPECT_FALSE(panel->diceBoundaryShown());
    ASSERT_TRUE(game.Tap("continueButton"));
    ASSERT_TRUE(WaitForTip("to roll")) << "the second press shows the first roll's tip";
    EXPECT_FALSE(Flags().firstDiceFtue);
    EXPECT_TRUE(panel->diceBoundaryShown()) << "and lights up when the tip points at the dice";

    // Continue does nothing more here: only the throw ends this tip.
    game.Tap("continueButton");
    game.Step(1);
    EXPECT_TRUE(TipText().contains("to roll"));
    // The cards and the round counter wait out of sight (and the cards out of reach) until the first
    // roll, and then come in.
    const engine::Widget hand = panel->handArea();
    EXPECT_LT(hand.alpha(), 0.01f);
    EXPECT_FALSE(hand.Get("enabled").toBool());
    EXPECT_FALSE(game.Find("roundCounter"));
    Dice()->Tap();
    EXPECT_TRUE(Flags().firstDiceFtue);
    ASSERT_TRUE(game.StepUntil([&] { return TipText().isEmpty(); }, 2));
    ASSERT_TRUE(game.StepUntil([&] { return hand.alpha() >= 1 && hand.Get("enabled").toBool(); }, 2));
    ASSERT_TRUE(game.StepUntil([&] { return game.Find("roundCounter"); }, 2));
    QQuickItem* label = game.Find("roundLabel");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->property("text").toString(), "Round 1 of 10");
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
            if (AnswerHelpTip()) {
                seen.insert("help");
                return false;
            }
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

// Bots hold their cards until the player has been shown the first card, and play them from then on.
TEST_F(MatchTipsTest, BotsHoldTheirCardsUntilThePlayerHasSeenTheFirstCard) {
    ASSERT_TRUE(ReachFirstMatch());
    PlayerController* you = TakePlayerSeat();
    ASSERT_TRUE(you);
    ASSERT_TRUE(WaitForTip("castle", 30));
    GameController* match = GameController::instance();
    int heldTurns = 0, freeTurns = 0;
    PlayerController* lastBot = nullptr;
    bool seenAtStart = false;
    const bool done = game.StepUntil(
        [&] {
            if (UserData::gamestate != UserData::GameState::NA) return true;
            AnswerHelpTip();
            PlayerController* now = match->GetCurrentPlayer();
            if (lastBot && now != lastBot) {
                // A bot's turn has ended: its hand was laid out with the tip's state as it stood then.
                const bool held = match->cards().doNotUsePower();
                EXPECT_EQ(held, !seenAtStart) << "at a bot's turn " << heldTurns + freeTurns;
                (held ? heldTurns : freeTurns) += 1;
            }
            if (now && now != you && now != lastBot) seenAtStart = Flags().firstPowerFtue;
            lastBot = now == you ? nullptr : now;
            if (freeTurns >= 2) return true;
            PlayOn(*you);
            return false;
        },
        600);
    ASSERT_TRUE(done);
    EXPECT_GT(heldTurns, 0) << "the bots played before the player's second turn";
    EXPECT_GE(freeTurns, 2) << "the bots never got their cards back";
}

// Until the first card's tip the player's hand stays out of sight at every turn, though the roll is offered;
// the tip shows the hand, and the turn after it offers its cards.
TEST_F(MatchTipsTest, ThePlayersHandStaysHiddenUntilTheFirstCardsTipShowsIt) {
    ASSERT_TRUE(ReachFirstMatch());
    PlayerController* you = TakePlayerSeat();
    ASSERT_TRUE(you);
    auto* panel = dynamic_cast<PlayerUI*>(you->playerUI);
    ASSERT_TRUE(panel);
    const auto handShown = [&] {
        return std::ranges::any_of(panel->playerPowers,
                                   [](const PowerSlot* slot) { return slot->node().activeInHierarchy(); });
    };
    int hiddenRolls = 0;
    const bool reached = game.StepUntil(
        [&] {
            if (AnswerHelpTip()) return false;
            const QString tip = TipText();
            if (tip.contains("Power Card")) return true;
            if (tip.contains("to roll")) {
                Dice()->Tap();
            } else if (!tip.isEmpty()) {
                game.Tap("continueButton");
            } else if (GameController::instance()->GetCurrentPlayer() == you && BoxHidden()) {
                if (Dice()->interactable && Flags().firstDiceFtue) {
                    EXPECT_FALSE(handShown()) << "the hand shows before its tip";
                    ++hiddenRolls;
                }
                PlayTurn(*you);
            }
            return false;
        },
        300);
    ASSERT_TRUE(reached) << "the first card's tip never came";
    EXPECT_GT(hiddenRolls, 0) << "the player never rolled before the tip";
    game.Step(1);
    EXPECT_TRUE(handShown()) << "the tip points at a hand out of sight";
    ASSERT_TRUE(game.Tap("continueButton"));
    ASSERT_TRUE(game.StepUntil([&] { return GameController::instance()->GetCurrentPlayer() == you; }, 30));
    game.Step(1);
    EXPECT_TRUE(handShown());
    EXPECT_TRUE(std::ranges::any_of(panel->playerPowers, [](const PowerSlot* slot) {
        return slot->isPlayable();
    })) << "the turn after the tip offers no card";
}

// While the hand is out of sight the idle reminder asks for the dice alone: there is no card to play.
TEST_F(MatchTipsTest, TheReminderAsksForTheDiceAloneWhileTheHandIsHidden) {
    ASSERT_TRUE(ReachFirstMatch());
    PlayerController* you = TakePlayerSeat();
    ASSERT_TRUE(you);
    const bool hiddenRoll = game.StepUntil(
        [&] {
            if (AnswerHelpTip()) return false;
            const QString tip = TipText();
            if (tip.contains("to roll")) {
                Dice()->Tap();
            } else if (!tip.isEmpty()) {
                game.Tap("continueButton");
            } else if (GameController::instance()->GetCurrentPlayer() == you && BoxHidden()) {
                if (Dice()->interactable && Flags().firstDiceFtue) return true;
                PlayTurn(*you);
            }
            return false;
        },
        300);
    ASSERT_TRUE(hiddenRoll) << "no roll came before the first card's tip";
    ASSERT_FALSE(Flags().firstPowerFtue);
    ASSERT_FALSE(you->availablePowers.empty()) << "the seat holds no cards, so the test shows nothing";
    auto* banner = engine::FindFirst<UserPromptTextAnimation>();
    ASSERT_NE(banner, nullptr);
    ASSERT_TRUE(game.StepUntil([&] { return banner->showing(); }, 15));
    EXPECT_EQ(banner->shownText().toStdString(), "Roll the dice");
}

// The tips at the bottom leave the dice and the cards they speak of in sight, the finger points at the dice,
// and a tip's finger goes when the tip is closed.
TEST_F(MatchTipsTest, TheRollTipLeavesTheDiceInSightAndAClosedTipTakesItsFingerAlong) {
    ASSERT_TRUE(ReachFirstMatch());
    PlayerController* you = TakePlayerSeat();
    ASSERT_TRUE(you);
    ASSERT_TRUE(ReachRollTip());
    game.Step(1);
    const auto sceneRect = [](QQuickItem* item) { return item->mapRectToScene(item->boundingRect()); };
    QQuickItem* dice = game.Find("diceButton");
    QQuickItem* box = game.Find("dialogueCanvasGroup");
    QQuickItem* finger = game.Find("fingertransform");
    ASSERT_TRUE(dice && box && finger);
    EXPECT_FALSE(sceneRect(box).intersects(sceneRect(dice))) << "the box covers the dice";
    EXPECT_TRUE(sceneRect(finger).intersects(sceneRect(dice))) << "the finger points elsewhere";
    ASSERT_TRUE(game.Tap("diceButton"));
    EXPECT_TRUE(Flags().firstDiceFtue);

    // Play on to the next tip that has a continue button, and close it.
    const bool closed = game.StepUntil(
        [&] {
            if (UserData::gamestate != UserData::GameState::NA) return true;
            if (AnswerHelpTip()) return false;
            if (!TipText().isEmpty() && game.Find("continueButton")) {
                game.Step(1);
                return game.Tap("continueButton");
            }
            GameController* match = GameController::instance();
            if (match && match->GetCurrentPlayer() == you && BoxHidden()) PlayTurn(*you);
            return false;
        },
        300);
    ASSERT_TRUE(closed);
    game.Step(1);
    if (TipText().isEmpty()) {
        EXPECT_FALSE(game.Find("fingertransform")) << "the finger stays after its tip";
    }
}

// The idle reminder keeps away while a tip is up: the tip already says what to do, and the reminder would lie
// under its tint.
TEST_F(MatchTipsTest, TheIdleReminderWaitsWhileATipIsOpen) {
    ASSERT_TRUE(ReachFirstMatch());
    ASSERT_TRUE(TakePlayerSeat());
    ASSERT_TRUE(ReachRollTip());
    auto* banner = engine::FindFirst<UserPromptTextAnimation>();
    ASSERT_NE(banner, nullptr);
    const bool reminded = game.StepUntil([&] { return banner->showing(); }, 25);
    EXPECT_FALSE(reminded) << "the reminder showed under the tip";
    EXPECT_TRUE(TipText().contains("to roll")) << "the roll's tip waits for the roll";
}

// The first card's tip darkens the board behind the hand and points at a card; the finger follows the
// lifted card to Use, and goes with the backdrop when the card is played.
TEST_F(MatchTipsTest, TheFirstCardsTipPointsAtACardThenAtUseAndEndsWithThePlay) {
    ASSERT_TRUE(ReachFirstMatch());
    PlayerController* you = TakePlayerSeat();
    ASSERT_TRUE(you);
    const bool reached = game.StepUntil(
        [&] {
            if (AnswerHelpTip()) return false;
            if (TipText().contains("Power Card")) return true;
            PlayOn(*you);
            return false;
        },
        300);
    ASSERT_TRUE(reached) << "the first card's tip never came";
    game.Step(1);
    const auto sceneRect = [](QQuickItem* item) { return item->mapRectToScene(item->boundingRect()); };
    QQuickItem* finger = game.Find("cardFinger");
    ASSERT_TRUE(finger) << "no finger on the hand";
    EXPECT_TRUE(game.Find("powerFtueBG"));
    ASSERT_TRUE(game.Tap("continueButton"));
    ASSERT_TRUE(game.StepUntil([&] { return GameController::instance()->GetCurrentPlayer() == you; }, 30));
    game.Step(1);
    // Another tip may come up at the turn's start (a warrior on a safe cell, say); it covers the hand
    // until it is closed, and the finger waits on the card meanwhile.
    ASSERT_TRUE(game.StepUntil(
        [&] {
            if (!TipText().isEmpty()) game.Tap("continueButton");
            return BoxHidden();
        },
        10));
    // The turn's time waits while the finger shows the card: reading the tip never costs the turn.
    auto* panel = dynamic_cast<PlayerUI*>(you->playerUI);
    const float fill = panel->timerFill();
    game.Step(30);
    EXPECT_FLOAT_EQ(panel->timerFill(), fill) << "the turn timer ran while the first card's tip was up";
    EXPECT_EQ(GameController::instance()->GetCurrentPlayer(), you);

    // The card under the finger is one of the hand's playable cards.
    PowerSlot* pointed = nullptr;
    for (PowerSlot* slot : panel->playerPowers) {
        auto* card = qobject_cast<QQuickItem*>(slot->rect().object());
        if (slot->isPlayable() && sceneRect(card).intersects(sceneRect(finger))) pointed = slot;
    }
    ASSERT_TRUE(pointed) << "the finger points at no playable card";
    pointed->PowerCardClicked();
    game.Step(1);
    QQuickItem* use = game.Find("useButton");
    ASSERT_TRUE(use && game.Find("cardFinger"));
    EXPECT_TRUE(sceneRect(use).intersects(sceneRect(game.Find("cardFinger"))))
        << "the finger stays on the card";
    ASSERT_TRUE(game.Tap("useButton"));
    game.Step(1);
    EXPECT_FALSE(game.Find("cardFinger"));
    EXPECT_FALSE(game.Find("powerFtueBG"));
    EXPECT_TRUE(Flags().firstPowerFtue);
}

// The first roll's tip shakes the dice at once; later a roll left waiting shakes it after seven seconds;
// the throw stills it.
TEST_F(MatchTipsTest, AWaitingRollShakesTheDiceButton) {
    ASSERT_TRUE(ReachFirstMatch());
    PlayerController* you = TakePlayerSeat();
    ASSERT_TRUE(you);
    ASSERT_TRUE(ReachRollTip());
    QQuickItem* button = game.Find("diceButton");
    ASSERT_TRUE(button);
    const auto shakes = [&](double seconds) {
        return game.StepUntil([&] { return std::abs(button->rotation()) > 1; }, seconds);
    };
    EXPECT_TRUE(shakes(2)) << "the first roll's tip leaves the dice still";
    ASSERT_TRUE(game.Tap("diceButton"));
    game.Step(1);
    EXPECT_EQ(button->rotation(), 0) << "the throw leaves the dice shaking";

    ASSERT_TRUE(game.StepUntil(
        [&] {
            if (!AnswerHelpTip() && !TipText().isEmpty()) game.Tap("continueButton");
            return GameController::instance()->GetCurrentPlayer() != you;
        },
        60));
    ASSERT_TRUE(game.StepUntil(
        [&] {
            if (!AnswerHelpTip() && !TipText().isEmpty()) game.Tap("continueButton");
            return Dice()->interactable && Dice()->currentPlayer() == you && BoxHidden();
        },
        60));
    EXPECT_FALSE(shakes(5)) << "the dice shakes before the wait";
    EXPECT_TRUE(shakes(4)) << "a waiting roll leaves the dice still";
}

// At a turn's end the help button's tip opens the menu with a finger on Help, and the match waits for it:
// a tap elsewhere changes nothing; Help opens the rules, and closing them lets the next turn start.
TEST_F(MatchTipsTest, TheHelpButtonsTipWaitsForTheRulesToBeReadAndThenLetsTheTurnGoOn) {
    PlayerController* you = nullptr;
    ASSERT_NO_FATAL_FAILURE(ReachHelpTip(you));
    const int turnsBefore = TurnsPlayed();
    const auto sceneRect = [](QQuickItem* item) { return item->mapRectToScene(item->boundingRect()); };
    ASSERT_TRUE(game.Find("menuHelp"));
    EXPECT_TRUE(sceneRect(game.Find("helpFinger")).intersects(sceneRect(game.Find("menuHelp"))));
    game.TapAt({540, 1600});
    game.Tap("hamburgerButton");
    game.Step(30);
    EXPECT_TRUE(Shows("helpFinger")) << "a tap elsewhere closed the tip";
    EXPECT_EQ(TurnsPlayed(), turnsBefore) << "the match went on under the tip";
    EXPECT_FALSE(Flags().firstHelpButtonFtue);

    ASSERT_TRUE(game.Tap("menuHelp"));
    ASSERT_TRUE(WaitForScreen(ScreenNames::HelpScreen, 5));
    EXPECT_FALSE(Shows("helpFinger"));
    game.Step(1);
    // The rules show the way back to the match: the finger on "Got it", over which a shine sweeps.
    ASSERT_TRUE(Shows("helpScreenFinger"));
    EXPECT_TRUE(sceneRect(game.Find("helpScreenFinger")).intersects(sceneRect(game.Find("helpGotIt"))));
    std::set<int> shineSteps;
    for (int i = 0; i < 20; ++i, game.Step(0.1))
        shineSteps.insert(int(game.Find("helpGotItShine")->property("shineLocation").toDouble() * 10));
    EXPECT_GT(shineSteps.size(), 4u) << "the shine stands still";
    ASSERT_TRUE(game.Tap("helpGotIt"));
    EXPECT_TRUE(
        game.StepUntil([] { return UserInterface::instance()->IsScreenShown(ScreenNames::GameScreen); }, 5));
    EXPECT_TRUE(Flags().firstHelpButtonFtue);
    EXPECT_TRUE(Shows("hamburgerButton")) << "the menu stays for the rest of the first match";
    EXPECT_TRUE(Shows("cameraToggleButton"));
    EXPECT_TRUE(game.StepUntil(
        [&] {
            if (!TipText().isEmpty()) game.Tap("continueButton");
            if (GameController::instance()->GetCurrentPlayer() == you && BoxHidden()) PlayTurn(*you);
            return TurnsPlayed() > turnsBefore;
        },
        60))
        << "the turn did not go on after the rules";

    // Opened again, with the tip behind the player, the rules point nowhere.
    ASSERT_TRUE(game.StepUntil([&] { return Shows("hamburgerButton"); }, 30));
    game.Tap("hamburger");
    game.Step(1);
    ASSERT_TRUE(game.Tap("menuHelp"));
    ASSERT_TRUE(WaitForScreen(ScreenNames::HelpScreen, 5));
    game.Step(1);
    EXPECT_FALSE(Shows("helpScreenFinger"));
}

// The rules left without their button, as the match comes back from the background to its board, still
// end the help button's tip: the next turn starts once the player resumes.
TEST_F(MatchTipsTest, TheRulesClosedByAReturnFromTheBackgroundLetTheTurnGoOn) {
    PlayerController* you = nullptr;
    ASSERT_NO_FATAL_FAILURE(ReachHelpTip(you));
    const int turnsBefore = TurnsPlayed();
    ASSERT_TRUE(game.Tap("menuHelp"));
    ASSERT_TRUE(WaitForScreen(ScreenNames::HelpScreen, 5));
    game.Step(1);
    game.SetMinimised(true);
    game.Step(1, 0.25);
    game.SetMinimised(false);
    ASSERT_TRUE(
        game.StepUntil([] { return UserInterface::instance()->IsScreenShown(ScreenNames::GameScreen); }, 5));
    EXPECT_TRUE(game.StepUntil(
        [&] {
            game.Tap("resumeButton");
            if (!TipText().isEmpty()) game.Tap("continueButton");
            if (GameController::instance()->GetCurrentPlayer() == you && BoxHidden()) PlayTurn(*you);
            return TurnsPlayed() > turnsBefore;
        },
        60))
        << "the turn waits for rules no longer shown";
    EXPECT_TRUE(Flags().firstHelpButtonFtue);
}

TEST_F(MatchTipsTest, TheFirstMatchKeepsItsHamburgerAwayFromTheTips) {
    ASSERT_TRUE(ReachFirstMatch());
    ASSERT_TRUE(TakePlayerSeat());
    ASSERT_TRUE(WaitForTip("castle", 30));
    EXPECT_FALSE(game.Find("hamburgerButton"))
        << "an open menu would lie under the tips, which take its taps";
}

// A tip continued into the next one takes its finger along: the help button's tip that follows shows one
// finger, on Help.
TEST_F(MatchTipsTest, ATipContinuedIntoTheHelpTipTakesItsFingerAlong) {
    ASSERT_TRUE(ReachFirstMatch());
    ASSERT_TRUE(TakePlayerSeat());
    ASSERT_TRUE(WaitForTip("castle", 30));
    auto* tips = engine::FindFirst<OFTUEController>();
    ASSERT_TRUE(tips);
    // The opening's pages and the first roll's tip, then a quiet board.
    game.Tap("continueButton");
    game.Step(1);
    game.Tap("continueButton");
    ASSERT_TRUE(WaitForTip("to roll"));
    Dice()->Tap();
    ASSERT_TRUE(game.StepUntil([&] { return TipText().isEmpty(); }, 3));
    tips->AddTrigger(MatchTip::SafeCell);
    tips->AddTrigger(MatchTip::HelpButton);
    bool handedOver = false;
    tips->ShowQueue([&] { handedOver = true; });
    ASSERT_TRUE(game.StepUntil([&] { return FingersShown() == 1 && !TipText().isEmpty(); }, 3));
    ASSERT_TRUE(game.Tap("continueButton"));
    ASSERT_TRUE(game.StepUntil([&] { return Shows("helpFinger"); }, 3));
    EXPECT_TRUE(AnswerHelpTip());
    EXPECT_TRUE(handedOver) << "closing the rules hands the turn on";
}

}  // namespace
}  // namespace tutorials_test

namespace tutorials_test {
namespace {

// The wild card's tip, once the first card's and the first roll's tips are behind the player: it shows as the
// button is offered live, its continue moves the finger onto the button over a darkened board, and the press
// opens the offer and takes the finger away. It shows once.
TEST_F(MatchTipsTest, TheWildCardsTipPointsAtItsButtonOnceAndThePressOpensTheOffer) {
    PlayerController* you = nullptr;
    ReCardController* wildCard = nullptr;
    ASSERT_NO_FATAL_FAILURE(ReachWildCardsTip(you, wildCard));
    auto* panel = dynamic_cast<PlayerUI*>(you->playerUI);
    const float fill = panel->timerFill();
    game.Step(3);
    EXPECT_FLOAT_EQ(panel->timerFill(), fill) << "the turn timer waits for the tip";
    ASSERT_TRUE(game.Tap("continueButton"));
    game.Step(0.6);
    EXPECT_TRUE(wildCard->isFtueRunning);
    EXPECT_TRUE(BoxHidden());
    QQuickItem* finger = game.Find("cardFinger");
    QQuickItem* button = game.Find("reCardButton");
    ASSERT_TRUE(finger && button) << "the finger points at the button";
    const auto sceneRect = [](QQuickItem* item) { return item->mapRectToScene(item->boundingRect()); };
    EXPECT_TRUE(sceneRect(finger).intersects(sceneRect(button)));
    EXPECT_TRUE(game.Find("powerFtueBG")) << "over a darkened board";
    EXPECT_TRUE(Flags().recardFtue);

    ASSERT_TRUE(game.Tap("reCardButton"));
    game.Step(0.5);
    EXPECT_LT(panel->timerFill(), fill) << "and runs on once it is over";
    EXPECT_TRUE(wildCard->offering());
    EXPECT_FALSE(wildCard->isFtueRunning);
    EXPECT_FALSE(game.Find("cardFinger"));
    EXPECT_FALSE(game.Find("powerFtueBG"));
    ASSERT_TRUE(game.Tap("offerBack"));
    wildCard->EnableRecard();
    game.Step(1);
    EXPECT_TRUE(TipText().isEmpty()) << "once per player";
}

// A roll taken while the wild card's tip still speaks (a tap on the dice) is the player's answer: the tip's
// continue then points at no button and holds no timer, and the turn goes on.
TEST_F(MatchTipsTest, ARollTakenWhileTheWildCardsTipSpeaksLeavesTheTurnFree) {
    PlayerController* you = nullptr;
    ReCardController* wildCard = nullptr;
    ASSERT_NO_FATAL_FAILURE(ReachWildCardsTip(you, wildCard));
    const int throws = Dice()->throws;
    Dice()->Tap();
    ASSERT_TRUE(game.StepUntil([&] { return Dice()->throws == throws + 1; }, 6)) << "the dice were free";
    ASSERT_TRUE(game.Tap("continueButton"));
    game.Step(0.6);
    EXPECT_FALSE(wildCard->isFtueRunning);
    EXPECT_FALSE(game.Find("cardFinger"));
    EXPECT_FALSE(game.Find("powerFtueBG"));
    EXPECT_FALSE(GameController::instance()->tips->boosterTipRunning());
}

// The re-roll's tip, once the first roll's tip is behind the player: it shows when the first offer comes up,
// holds the offer's countdown and the turn timer, and its continue puts the finger on the button; the press
// ends it and throws again. It shows once.
TEST_F(MatchTipsTest, TheReRollsTipHoldsTheFirstOfferAndItsContinuePointsAtTheButton) {
    ASSERT_TRUE(ReachFirstMatch());
    PlayerController* you = TakePlayerSeat();
    ASSERT_TRUE(you);
    UserInterface* hub = UserInterface::instance();
    PlayerSaveData model = hub->playerSaveData();
    model.totalWins = 3;
    // Every other tip seen, so that none holds a turn.
    PlayerSaveData::FtueClass& seen = model.ftueClass;
    for (bool* flag : {&seen.firstMatchStartFtue, &seen.firstDiceFtue, &seen.firstPowerFtue,
                       &seen.firstCaptureFtue, &seen.firstTolvane, &seen.first6Roll, &seen.firstgoHeaven,
                       &seen.firstGTHWin, &seen.firstFinalRound, &seen.firstHelpButtonFtue, &seen.safeFtue,
                       &seen.spikeFtue, &seen.springFtue, &seen.jailFtue, &seen.skullFtue, &seen.recardFtue})
        *flag = true;
    ASSERT_TRUE(hub->SetPlayerSaveData(model));
    BoosterManager::instance()->ModifyBoosterCounts(2, 0, 0, 0, false);
    auto* reroll = Dice()->node().Get<ReRollController>();
    ASSERT_NE(reroll, nullptr);
    reroll->reRollLocked = false;
    reroll->UpdateReRollCount();
    const auto yourDice = [&] {
        return GameController::instance()->GetCurrentPlayer() == you && Dice()->interactable &&
               TipText().isEmpty();
    };
    ASSERT_TRUE(game.StepUntil(yourDice, 90));
    Dice()->Tap();
    ASSERT_TRUE(WaitForTip("Re-roll", 6));
    EXPECT_TRUE(reroll->offering());
    const int count = BoosterManager::instance()->GetReRollCount();
    QQuickItem* ring = game.Find("reRollButton");
    ASSERT_TRUE(ring);
    game.Step(reroll->fadeOutDuration + 1);
    EXPECT_TRUE(reroll->offering()) << "the offer waits for the tip";
    EXPECT_TRUE(GameController::instance()->tips->boosterTipRunning()) << "and so does the turn timer";

    ASSERT_TRUE(game.Tap("continueButton"));
    game.Step(0.6);
    EXPECT_TRUE(reroll->isFtueRunning);
    EXPECT_TRUE(BoxHidden());
    QQuickItem* finger = game.Find("cardFinger");
    ASSERT_TRUE(finger) << "the finger points at the button";
    const auto sceneRect = [](QQuickItem* item) { return item->mapRectToScene(item->boundingRect()); };
    EXPECT_TRUE(sceneRect(finger).intersects(sceneRect(ring)));
    EXPECT_TRUE(Flags().rerollFtue);
    game.Step(reroll->fadeOutDuration + 0.5);
    EXPECT_TRUE(reroll->offering()) << "the offer it points at gives the player time to read it";

    const int throws = Dice()->throws;
    ASSERT_TRUE(game.Tap("reRollButton"));
    EXPECT_FALSE(reroll->isFtueRunning);
    EXPECT_FALSE(game.Find("cardFinger"));
    ASSERT_TRUE(game.StepUntil([&] { return Dice()->throws == throws + 1; }, 6)) << "the press throws again";
    EXPECT_EQ(BoosterManager::instance()->GetReRollCount(), count - 1);
    EXPECT_FALSE(GameController::instance()->tips->boosterTipRunning());

    // The next offer comes without it, and times out by itself.
    ASSERT_TRUE(game.StepUntil([&] { return !yourDice(); }, 30));
    ASSERT_TRUE(game.StepUntil(yourDice, 120));
    Dice()->Tap();
    ASSERT_TRUE(game.StepUntil([&] { return reroll->offering(); }, 6));
    EXPECT_TRUE(TipText().isEmpty()) << "once per player";
    EXPECT_TRUE(game.StepUntil([&] { return !reroll->offering(); }, reroll->fadeOutDuration + 1));
}

// A bot's raid, its warrior home and its win raise the same tips as the player's, so their words belong to
// no one side; and the final round's tip comes before the round's own label turns, so it announces it.
TEST(MatchTipWords, EachTipSaysWhatHoldsWhoeverRaisedIt) {
    const std::vector<FtueDetails> tips = LoadTipList("tutorials/match_tips.json");
    const auto dialogue = [&](const char* starter) {
        const auto tip = std::ranges::find(tips, QString(starter), &FtueDetails::starter);
        return tip == tips.end() ? QString() : tip->dialogue;
    };
    for (const char* anySeat : {"TolvaneFtueStart", "GoHeavenFtueStart", "VictoryFtueStart"}) {
        const QString words = dialogue(anySeat);
        ASSERT_FALSE(words.isEmpty()) << anySeat;
        EXPECT_FALSE(words.contains("your", Qt::CaseInsensitive)) << anySeat << ": " << words.toStdString();
        EXPECT_FALSE(words.contains("Bring")) << anySeat << ": " << words.toStdString();
    }
    EXPECT_FALSE(dialogue("FinalRoundFtueStart").contains("This is"));
}

}  // namespace
}  // namespace tutorials_test
