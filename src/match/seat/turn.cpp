// One seat's turn: its start, the roll and the cards that change it, the extra rolls, the choice of the
// warrior that moves, the end of the move and the report to the driver. Every wait is on real time.
#include <algorithm>

#include "core/common_utilities.h"
#include "core/constant_vars.h"
#include "core/event_manager.h"
#include "engine/core/clock.h"
#include "engine/time/delay.h"
#include "match/board/cell_handler.h"
#include "match/board/cells_manager.h"
#include "match/game_controller.h"
#include "match/match_flags.h"
#include "match/match_links.h"
#include "match/player_controller.h"
#include "match/rules/bot_wait.h"
#include "match/turn_counter.h"
#include "warriors/warrior_controller.h"

namespace {

constexpr float kPlainSixWait = 0.4f;
constexpr float kBannerSeconds = 3;  // a card banner's full duration
// Holds back the start of the turn when TurnCounter reports something to show.
constexpr float kRoundBannerWait = 2;

GameController& Match() {
    return *GameController::instance();
}

bool RerollUsed() {
    const TurnDice* dice = Match().activeDice;
    // Without active dice no roll counts as a re-roll.
    return dice && dice->isRerollUsedInThisTurn();
}

// One armed value card: applied to the roll when armed, or again after a re-roll.
struct ValueCard {
    // Pointers to members let one loop serve all four cards. The armed flag is cleared when the
    // card is spent; the applied flag stays until OnPlayerTurnOver, so a re-roll can use the card
    // again.
    bool PlayerController::*armed;
    bool WarriorSeat::*applied;
    int (*apply)(int);
    // Says whether reaching exactly 6 with this card earns another roll: a 3 doubled does. PlusSix
    // turns even a 1 into 7.
    bool sixGrantsRoll;
};

// The order is the order of calculation: with Doubler and PlusThree a roll of 2 becomes 4 and then
// 7, not 10. CheckValidMoves works in the same order, and the two must agree or the preview
// differs from the real roll.
constexpr ValueCard kValueCards[] = {
    {&PlayerController::diceDoublersPowerEnable, &WarriorSeat::doublerActive, [](int v) { return v * 2; },
     true},
    {&PlayerController::diceTriplerPowerEnable, &WarriorSeat::triplerActive, [](int v) { return v * 3; },
     true},
    {&PlayerController::dicePlusThreeEnable, &WarriorSeat::plusThreeActive, [](int v) { return v + 3; },
     true},
    {&PlayerController::dicePlusSixEnable, &WarriorSeat::plusSixActive, [](int v) { return v + 6; }, false},
};

// Armed parity and range cards become the ones governing this roll.
constexpr std::pair<bool PlayerController::*, bool WarriorSeat::*> kFaceCards[] = {
    {&PlayerController::oddPowerEnable, &WarriorSeat::oddActive},
    {&PlayerController::evenPowerEnable, &WarriorSeat::evenActive},
    {&PlayerController::highPowerEnable, &WarriorSeat::highActive},
    {&PlayerController::lowPowerEnable, &WarriorSeat::lowActive},
};

}  // namespace

// Opens a fresh turn or an extra roll. On entry canReDice tells which: true means the previous
// roll earned this one. The callback is kept for Report, and the cards and dice start in
// StartTurnSteps after the delay.
void PlayerController::OnPlayerTurn(TurnReport onComplete, bool powerTurnMove, bool isTwoMoveCycle) {
    GameController& match = Match();
    if (GameController::isGameRunning()) CommonUtilities::CheckInternetConnectionInGame();
    engine::clock().SetTimeScale(ConstantVars::DEFAULT_SPEED());
    float delay = 0;
    // Only a fresh turn reaches CheckTurns; an extra roll skips it, as does a seat marked
    // isBotForAI outside bonus levels.
    if (!canReDice && (!isBotForAI || match.isBonusLevel))
        if (TurnCounter* rounds = TurnCounter::instance(); rounds && rounds->CheckTurns())
            delay = kRoundBannerWait;
    if (playerUI) {
        const TurnDice* dice = match.activeDice;
        // An extra roll resumes the paused timer, unless the previous dice value was 5, which
        // restarts it like a fresh turn.
        if (!canReDice || (dice && dice->prevDiceVal() == 5))
            playerUI->RestartTimer();
        else
            playerUI->ResumeTimer();
        playerUI->SetTurnLook(true);
    }
    OnPlayerTurnComplete = std::move(onComplete);
    // Cleared only after the round check and the timer have read it; from here on only the coming
    // roll or a card can grant another one.
    canReDice = false;
    // The centre cells swap roles with the turn: the seat to move has its own marked CENTER and
    // the first opponent's marked TOLVANECENTER.
    if (match.layout == LayoutType::Collision2P && centerCell) {
        centerCell->type = CellType::CENTER;
        std::vector<PlayerController*> others = match.GetOtherPlayers(userId);
        if (!others.empty() && others.front()->centerCell)
            others.front()->centerCell->type = CellType::TOLVANECENTER;
    }
    engine::Delay(delay,
                  [this, powerTurnMove, isTwoMoveCycle] { StartTurnSteps(powerTurnMove, isTwoMoveCycle); },
                  {.owner = watch()});
}

void PlayerController::StartTurnSteps(bool powerTurnMove, bool isTwoMoveCycle) {
    GameController& match = Match();
    // A seat of a level on its way out, still loaded beside the next one, starts no turn in the match that
    // has taken over: neither its dice nor its hands are this seat's.
    if (std::ranges::find(match.players, this) == match.players.end()) return;
    match.cards().InitPowers(*this, isTwoMoveCycle);
    if (match.activeDice) match.activeDice->Init(*this, powerTurnMove);
    // The dice have read it for the bot's pause; a card played from here on is this turn's, with a panel
    // bound to the seat or without one.
    isPowerUsedThisTurn = false;
    if (match.cellsManager) match.cellsManager->Reset();
}

// Turns a roll into a move: value cards are applied, the right to another roll is settled, the
// warriors are split into movable and restricted, and ChooseMover takes over. faceIndex counts
// from 0, so 5 is a six.
void PlayerController::OnDiceRolled(int faceIndex, bool skipTurn) {
    if (!GameController::isGameRunning()) return;
    // Lets OnWarriorMoveComplete accept one call for this roll; left at 1, the end of the move
    // would be ignored and the turn would never finish.
    moveCompleteCalls = 0;
    if (skipTurn) {
        // Must run before the two card flags are cleared, because it reads them to decide whether
        // the roll is booked.
        BookTimedOutRoll();
        twiceCardUsed = thriceCardUsed = false;
        OnPlayerTurnOver();
        return;
    }
    isDiceThrown = true;
    const bool reroll = RerollUsed();
    int value = ApplyArmedCards(faceIndex + 1);
    // A six made by a value card is not plain. A 3 doubled has already been granted its extra roll
    // in ApplyArmedCards, and it skips the short pause before the choice.
    const bool plainSix = value == 6 && !(doublerActive || triplerActive || plusThreeActive || plusSixActive);
    if (plainSix) canReDice = true;
    // A re-roll replaces the earlier roll, so what that roll brought is taken back: anything but a
    // 6 withdraws the extra roll, and thriceCount returns to prevValue so that one Thrice roll is
    // not counted twice. With prevValue 0 and thriceCount 1 the count goes back to 0.
    if (!Match().ftueManager && reroll) {
        if (value != 6) canReDice = false;
        if (!Match().activeDice->noOptionsMove()) thriceCount = prevValue;
    }
    if (twoMovesPowerEnable || (twiceActive && reroll)) {
        // Twice is spent only when the roll has not earned another by itself; after a six the card
        // stays pending for the next roll.
        if (!canReDice) {
            twiceActive = twoMoveActivateAnimation = canReDice = true;
            twoMovesPowerEnable = false;
        }
    }
    if (threeMovesPowerEnable) {
        prevValue = thriceCount;
        // A roll that already earned another one does not use up a Thrice roll. Otherwise the
        // count goes 1, 2, 3, and the seat may roll again after 1 and 2 but not after 3. prevValue
        // keeps the old count, so an equal pair marks a roll that was free.
        if (!canReDice) ++thriceCount;
        thriceActive = twoMoveActivateAnimation = true;
        threeMovesPowerEnable = canReDice = thriceCount < 3;
    }
    warriorsActive.clear();
    LogColumn(ConstantVars::DiceValue, QString::number(value));
    ++currentRollCount;
    ++Match().totalRollCount;
    for (WarriorController* w : warriorControllers) {
        // Tested with the value after the cards. IsRestricted is written for every warrior because
        // OnWarriorMoveComplete relies on it later.
        w->IsRestricted = !w->IsValidMove(value, PowerType::NA);
        if (!w->IsRestricted)
            warriorsActive.push_back(w);
        else if (playerUI)
            for (PowerType card : ActiveDiceCards()) playerUI->PlayHelperText(card, 0);
    }
    if (plainSix)
        engine::Delay(kPlainSixWait, [this] { ChooseMover(); }, {.owner = watch()});
    else
        ChooseMover();
}

// The timer ran out or a card was played: a pending Twice or Thrice still counts its roll.
void PlayerController::BookTimedOutRoll() {
    // A roll that was thrown has been counted by OnDiceRolled already, and counting it here would
    // charge it twice.
    if (isDiceThrown || twiceCardUsed || thriceCardUsed) return;
    if (twoMovesPowerEnable || (twiceActive && RerollUsed())) {
        twiceActive = twoMoveActivateAnimation = canReDice = true;
        twoMovesPowerEnable = false;
    }
    if (threeMovesPowerEnable || thriceActive) {
        // The old count goes to prevValue before the increase: from 1, prevValue becomes 1 and
        // thriceCount 2, with one more roll to come; from 2 the count reaches 3 and the card is
        // finished.
        prevValue = thriceCount++;
        thriceActive = twoMoveActivateAnimation = true;
        threeMovesPowerEnable = canReDice = thriceCount < 3;
    }
}

int PlayerController::ApplyArmedCards(int value) {
    const bool reroll = RerollUsed();
    for (const ValueCard& card : kValueCards) {
        // A card works when it is armed for this roll, or when it already worked and the roll is
        // being repeated. A Doubler that made 4 out of a 2 makes 10 out of a re-rolled 5.
        if (!(this->*card.armed) && !(this->*card.applied && reroll)) continue;
        value = card.apply(value);
        this->*card.applied = true;
        this->*card.armed = false;
        if (card.sixGrantsRoll && value == 6) canReDice = true;
    }
    // These cards leave the value alone; their flag only moves from armed to active, where
    // ActiveDiceCards finds it.
    for (auto [armed, active] : kFaceCards)
        if (this->*armed) this->*armed = false, this->*active = true;
    return value;
}

std::vector<PowerType> PlayerController::ActiveDiceCards() const {
    std::vector<PowerType> cards;
    // The order matters: MoveSingle shows a text for the first active card only.
    const std::pair<bool, PowerType> marks[] = {{doublerActive, PowerType::Doubler},
                                                {triplerActive, PowerType::Tripler},
                                                {plusThreeActive, PowerType::PlusThree},
                                                {plusSixActive, PowerType::PlusSix},
                                                {oddActive, PowerType::Odd},
                                                {evenActive, PowerType::Even},
                                                {highActive, PowerType::High},
                                                {lowActive, PowerType::Low},
                                                {isCheatDice, PowerType::Cheatdice}};
    for (auto [active, card] : marks)
        if (active) cards.push_back(card);
    return cards;
}

bool PlayerController::AnyDiceCardActive(bool withCheatDice) const {
    // The cheat dice counts only on request; EndWithoutMover leaves it out, so it alone adds no
    // banner wait.
    return doublerActive || triplerActive || plusThreeActive || plusSixActive || highActive || lowActive ||
           evenActive || oddActive || (withCheatDice && isCheatDice);
}

void PlayerController::ChooseMover() {
    GameController& match = Match();
    // Bulldoze takes the place of choosing a warrior, so it returns before the number of movable
    // warriors is looked at.
    if (isBulldoze) {
        match.cards().UsePower(PowerType::Bulldoze, *this);
        return;
    }
    if (warriorsActive.size() > 1) {
        if (playerUI) playerUI->ResumeTimer();
        const int wait = DrawSelectionWait(previousBotWarriorSelectionDelay);
        // Asks with false, so with DisableBot set a bot seat falls through to selection by hand.
        if (isBot(false)) {
            // A choice whose roll has gone meanwhile (the turn timed out, or a newer roll asks again) is
            // dropped.
            const int choice = ++botChoiceCount;
            engine::Delay(float(wait),
                          [this, choice] {
                              if (choice == botChoiceCount && isDiceThrown && warriorsActive.size() > 1 &&
                                  Match().GetCurrentPlayer() == this)
                                  CheckBotPriority(warriorsActive);
                          },
                          {.owner = watch()});
            return;
        }
        for (WarriorController* w : warriorControllers) {
            const bool mover = std::ranges::find(warriorsActive, w) != warriorsActive.end();
            // Lifts a block on selection left from before the re-roll, ahead of EnableWarrior,
            // since a different set of warriors may move now.
            if (mover && RerollUsed()) w->disableSelection = false;
            if (mover)
                w->EnableWarrior(true);
            else
                w->PlayRestrictedVFX(true, false);
        }
        WarriorSelectionCameraView();
        return;
    }
    // With one mover or none there is nothing to choose between, and the three columns are logged
    // as "NA".
    for (const char* column :
         {ConstantVars::BPSEventsTriggered, ConstantVars::BPSEventsApplied, ConstantVars::BPSEventClash})
        LogColumn(column, "NA");
    if (warriorsActive.size() == 1)
        MoveSingle(warriorsActive.front());
    else
        EndWithoutMover();
}

void PlayerController::MoveSingle(WarriorController* mover) {
    // With a dice card in play the move waits for the full banner, and the other warriors show no
    // restricted effect. If Doubler and PlusThree are both active, only Doubler is shown.
    if (std::vector<PowerType> cards = ActiveDiceCards(); !cards.empty()) {
        if (playerUI) playerUI->PlayHelperText(cards.front(), 0);
        engine::Delay(kBannerSeconds, [mover] { mover->MoveWarrior(false, false, false); },
                      {.owner = watch()});
        return;
    }
    for (WarriorController* w : warriorControllers)
        if (w != mover) w->PlayRestrictedVFX(true, false);
    mover->MoveWarrior(false, false, false);
}

void PlayerController::EndWithoutMover() {
    for (WarriorController* w : warriorControllers) w->PlayRestrictedVFX(true, true);
    // The first warrior's duration stands for all of them; a seat without warriors does not wait.
    float effect = warriorControllers.empty() ? 0 : warriorControllers.front()->restrictedVFXDuration;
    engine::Delay(effect,
                  [this] {
                      for (WarriorController* w : warriorControllers) w->ResetCam();
                      // The banner wait starts after the restricted effect and the camera reset,
                      // so with a value, parity or range card active the turn ends three seconds
                      // later.
                      float banner = AnyDiceCardActive(false) ? kBannerSeconds : 0;
                      if (banner > 0)
                          engine::Delay(banner, [this] { OnPlayerTurnOver(); }, {.owner = watch()});
                      else
                          OnPlayerTurnOver();
                  },
                  {.owner = watch()});
}

void PlayerController::OnWarriorClicked() {
    for (WarriorController* w : warriorControllers) w->EnableWarrior(false);
}

void PlayerController::OnWarriorMoveComplete(bool /*overidePower*/) {
    // Only the first completion after a roll counts; a second one would queue another end of turn
    // and a second report.
    if (moveCompleteCalls > 0) return;
    moveCompleteCalls = 1;
    if (MatchTips* tips = Match().tips) tips->OnMoveComplete(*this);
    PowerUpSelectionActive = false;
    for (WarriorController* w : warriorControllers) {
        if (!w->IsRestricted) continue;
        w->StopRestrictedVFXCountdown();
        // The remaining times add up rather than overlap: starting from 0, two restricted warriors
        // with 0.5 and 0.25 seconds left hold the turn for 0.75.
        restrictedVfxdelay += w->remainingTime;
    }
    engine::Delay(restrictedVfxdelay, [this] { OnPlayerTurnOver(); }, {.owner = watch()});
}

void PlayerController::OnPlayerTurnOver() {
    GameController& match = Match();
    if (playerUI) playerUI->PauseTimer();
    // Also cancels a bot's choice that is still waiting, since its callback checks this flag.
    isDiceThrown = false;
    if (!match.ftueManager && match.activeDice) match.activeDice->ClearRerollTurn();
    const bool allHome = std::ranges::all_of(
        warriorControllers, [](const WarriorController* w) { return w->state == WarriorState::TolvaneDone; });
    // all_of is true for an empty list, hence the separate check. An existing winner is never
    // replaced, so the first seat home keeps the win.
    if (allHome && !warriorControllers.empty() && !match.winner) match.winner = this;
    // Swiping comes back at every turn's end, also after a zoom that left it off.
    match.EnableSwipe(true);
    for (WarriorController* w : warriorControllers) w->EnableWarrior(false);
    playerCurrentPowerClicked = PowerType::NA;
    // With another roll due, the turn look and the capture marks stay on, because the seat's turn
    // goes on.
    if (canReDice) {
        for (WarriorController* w : warriorControllers) w->CleanCaptureData();
        BookThriceBanner();
    } else {
        if (playerUI) playerUI->SetTurnLook(false);
        if (!isPowerupTurnMove && !match.isBonusLevel) StopTurnGlow();
        for (WarriorController* w : warriorControllers) {
            w->CleanCaptureData();
            w->captureRecorded = w->captureRecordedAI = false;
        }
        // The Thrice count is kept while the card is pending and otherwise starts from 0 for the
        // next one, with both of its messages free to show again.
        if (!threeMovesPowerEnable) {
            thriceCount = 0;
            firstMsgShown = secondMsgShown = thriceActive = false;
        }
    }
    Report();
    // Cleared after Report: when a bot's turn ends, the callback runs at once inside it and still
    // sees the card flags of this roll.
    doublerActive = triplerActive = plusThreeActive = plusSixActive = false;
    oddActive = evenActive = highActive = lowActive = isCheatDice = false;
}

// An extra roll of Twice or Thrice: its banner and the bookkeeping of a capture during a Thrice roll.
void PlayerController::BookThriceBanner() {
    if (twiceActive && !twoMovesPowerEnable) {
        if (playerUI) playerUI->PlayHelperText(PowerType::Twice, 0);
        twiceActive = false;
    }
    if (!(thriceActive && threeMovesPowerEnable)) return;
    // Both counters drop together so that their difference survives: prevValue 1 and thriceCount 2
    // become 0 and 1.
    if (isCapturedEnemy) {
        isCapturedEnemy = false;
        --prevValue;
        --thriceCount;  // the capture's own extra roll does not use a Thrice roll
    }
    // Equal counters mean that the roll earned its successor by itself and used no Thrice roll, so
    // there is no text to show.
    if (thriceCount <= 0 || thriceCount == prevValue || !playerUI) return;
    // Each text appears once per card, even if the count returns to the same number after a
    // capture or a re-roll.
    if (thriceCount == 1 && !firstMsgShown)
        playerUI->PlayHelperText(PowerType::Thrice, 0), firstMsgShown = true;
    if (thriceCount == 2 && !secondMsgShown)
        playerUI->PlayHelperText(PowerType::Thrice, 1), secondMsgShown = true;
}

void PlayerController::Report() {
    // A move that lands after the match has ended (a quit during it) reports nothing.
    auto report = [this] {
        if (OnPlayerTurnComplete && GameController::isGameRunning()) OnPlayerTurnComplete(this);
    };
    // The ordinary end of a roll: the dice are hidden, a bot reports at once and other seats
    // report through a delay of 0.
    if (!twoMoveActivateAnimation || !canReDice) {
        restrictedVfxdelay = 0;
        EventManager::ChangeDiceVisibilityEventCaller(false);
        if (isBot(false))
            report();
        else
            engine::Delay(0, report, {.owner = watch()});
        return;
    }
    twoMoveActivateAnimation = false;
    // A further roll from Twice or Thrice leaves the dice visible and gives a human seat two more
    // seconds: a delay of 0.5 becomes 2.5, while a bot waits just 0.5.
    engine::Delay(restrictedVfxdelay + (isBot(false) ? 0 : 2), report, {.owner = watch()});
}

// Tries out a face with the armed cards without spending them: faceIndex 1 with Doubler is tested
// as 4. It overwrites warriorsActive, which OnDiceRolled fills again for the real roll.
int PlayerController::CheckValidMoves(int faceIndex) {
    int value = faceIndex + 1;
    if (diceDoublersPowerEnable) value *= 2;
    if (diceTriplerPowerEnable) value *= 3;
    if (dicePlusThreeEnable) value += 3;
    if (dicePlusSixEnable) value += 6;
    warriorsActive.clear();
    for (WarriorController* w : warriorControllers)
        if (w->IsValidMove(value, PowerType::NA)) warriorsActive.push_back(w);
    // The answer is 0, 1 or 2, where 2 stands for two or more.
    return std::min<int>(int(warriorsActive.size()), 2);
}

std::vector<WarriorController*> PlayerController::GetMovableWarriors(
    bool countImprisonPawns, bool countFrozenPawns,
    const std::optional<std::vector<WarriorController*>>& warriors) const {
    std::vector<WarriorController*> kept;
    // No list means the seat's active warriors; a list that is given but empty yields an empty
    // result.
    for (WarriorController* w : warriors ? *warriors : GetActiveWarriors()) {
        if (w->isFrozen && !countFrozenPawns) continue;
        if (w->isImprisoned && !countImprisonPawns) continue;
        // Frozen and imprisoned warriors can be let in by the flags, but one held by a Fence is
        // always left out.
        if (IsHeldByFence(*w)) continue;
        kept.push_back(w);
    }
    return kept;
}

// A warrior on or about to enter a castle cell whose owner runs a Fence may not move; on Sprint, where the
// seats share one castle, any seat's Fence holds it.
bool PlayerController::IsHeldByFence(const WarriorController& w) const {
    auto isCastle = [](const CellHandler* cell) { return cell && cell->type == CellType::TOLVANE; };
    const int next = w.warCurrentIndex + 1;
    // At the end of the path there is no next cell, and only the cell the warrior stands on can
    // hold it.
    const CellHandler* ahead = next < int(w.currentPath.size()) ? w.currentPath[next] : nullptr;
    if (!isCastle(w.currentCell) && !isCastle(ahead)) return false;
    // The owner is the part of the cellId before the first underscore, so "A_12" gives "A". It is
    // read from the warrior's own cell even when the castle is the cell ahead.
    const QString owner = w.currentCell ? w.currentCell->cellId.section('_', 0, 0) : QString();
    // Outside Sprint a seat's own Fence never holds its own warriors; only the Fence of the cell's
    // owner does.
    for (PlayerController* seat : Match().ActiveSeats()) {
        if (Match().layout == LayoutType::Sprint
                ? seat->IsPowerRunning(PowerType::Fence)
                : seat != this && seat->userId == owner && seat->IsPowerRunning(PowerType::Fence))
            return true;
    }
    return false;
}
