#pragma once
// What the match flow asks of the subsystems built around it: the dice of the match, the card handler and
// the card kinds, the seats' HUD panels, the rewind snapshots, the board's obstacles and the in-match tips.
// Each is a small interface whose default answers "nothing there": a board without a HUD, cards or tips
// still plays a whole match. The subsystem that owns the real thing derives from it and installs itself on
// the match driver.
#include <QString>
#include <QVector2D>
#include <QVector3D>
#include <functional>
#include <vector>

#include "core/shared_enums.h"

class CellHandler;
class PlayerController;
class WarriorController;

// The match's dice panel, as the seat turn uses it. The dice answer a seat's `Init` by rolling for it (a
// bot by its own schedule, a human by the dice button) and call `PlayerController::OnDiceRolled`.
class TurnDice {
public:
    virtual ~TurnDice() = default;
    virtual void Init(PlayerController& seat, bool powerTurnMove) = 0;
    // The face index of the match's previous throw; 5 is a six.
    virtual int prevDiceVal() const { return -1; }
    // The re-roll booster's state of this turn.
    virtual bool isRerollUsedInThisTurn() const { return false; }
    virtual bool noOptionsMove() const { return false; }
    virtual void ClearRerollTurn() {}
};

// The card kinds with behaviour (each kind's asset) and the card handler of the match.
class MatchCards {
public:
    virtual ~MatchCards() = default;
    // Whether the kind has an asset that can judge and play it.
    virtual bool HasAsset(PowerType /*type*/) const { return false; }
    virtual void InitPower(PowerType /*type*/) {}
    virtual void SetTargetPlayer(PlayerController* /*seat*/) {}
    // The asset's bot test for the current seat (refuses a running or unusable card, draws its triggers).
    virtual bool BotUsePower(PowerType /*type*/, PlayerController& /*seat*/) { return false; }
    virtual void CheckPowerTriggers(PowerType /*type*/) {}
    virtual int Strength(PowerType /*type*/) const { return 0; }
    // Revive, Release and Shield: the warrior a bot plays the card on.
    virtual WarriorController* GetChosenPawn(PowerType /*type*/, PlayerController& /*seat*/) {
        return nullptr;
    }
    // The Bulldoze charge that replaces the choice of mover.
    virtual void UsePower(PowerType /*type*/, PlayerController& /*seat*/) {}
    // A warrior tapped as the target of the card the current seat is playing (Bulldoze, Freeze, Crush).
    virtual void PlayCardOnWarrior(PowerType /*card*/, WarriorController& /*warrior*/, bool /*isSelected*/,
                                   bool /*dirSelected*/) {}
    virtual void UnfreezeWarrior(WarriorController& /*warrior*/) {}
    virtual void StopBackwards(PlayerController& /*seat*/) {}

    // The card handler: the turn's card set-up, before the dice. Without a handler a player's panel offers
    // the cards the seat may play now.
    virtual void InitPowers(PlayerController& seat, bool isTwoMoveCycle);
    // Set while the onboarding has not yet shown the first card play: bots hold their cards. A bot's panel
    // writes it when it lays out the bot's hand.
    virtual bool doNotUsePower() const { return false; }
    virtual void SetDoNotUsePower(bool /*hold*/) {}
    // A test mode of the handler in which bots play offered cards without judging them.
    virtual bool isActivate() const { return false; }
    // The seat's turn timed out: any choice a card opened (targets, an exchange) is closed.
    virtual void CancelChoice(PlayerController& /*seat*/) {}
};

// One seat's HUD panel.
class SeatPanel {
public:
    virtual ~SeatPanel() = default;
    virtual void RestartTimer() {}
    virtual void PauseTimer() {}
    virtual void ResumeTimer() {}
    // The hand at a turn start: the kinds listed may be played, the others are greyed.
    virtual void EnableDisablePowers(const std::vector<PowerType>& /*playable*/) {}
    // The hand is kept out of sight this turn, so no card can be asked for.
    virtual bool handHeldBack() const { return false; }
    // The next resume starts a fresh turn's time; stopping hides the timer.
    virtual void ResetTimer() {}
    virtual void StopTimer() {}
    virtual void UpdateProgressBar(int /*totalCells*/, int /*progress*/) {}
    // A short line on the panel, after a delay, for a while.
    virtual void ShowMessage(const QString& /*text*/, float /*delay*/, float /*seconds*/) {}
    // A line in the seat's bubble; without a line, the seat's reaction to a capture.
    virtual void ShowDialogue(bool /*isPositive*/, const QString& /*text*/, float /*seconds*/) {}
    // The seat's portrait reacts: a laugh, anger or sadness (the warrior animations' names).
    virtual void PlayPortrait(const QString& /*animation*/) {}
    virtual void ShowRank(int /*place*/) {}
    // The panel's identity dimmed (true) or in full (false).
    virtual void FadeUIDetails(bool /*fade*/) {}
    virtual void SetTurnLook(bool /*isTurn*/) {}
    virtual void PlayHelperText(PowerType /*power*/, int /*variant*/) {}
    // Frames the two warriors in one close-up (the human's pick).
    virtual void CloseUp(WarriorController* /*rear*/, WarriorController* /*front*/) {}
    // The seat's direction control of a fork prompt.
    virtual void ShowDirection(bool /*shown*/) {}
    // The control stops bobbing once a direction is chosen.
    virtual void KillDirectionArrowTween() {}
    // The marker over one of the seat's warriors that the player may move, at that world point, and what
    // a tap on it does.
    virtual void SetSelectionIndicator(int /*warriorIndex*/, bool /*shown*/, QVector3D /*world*/) {}
    // The colour slot (0 to 2) of that marker, matching the warrior's destination markers on the board.
    virtual void SetSelectionColour(int /*warriorIndex*/, int /*slot*/) {}
    // Floating labels over one of the seat's warriors (found by its id, the first warrior without one): a
    // word that swells and rises for `seconds`, beside the warrior or at `offset` from it when that is not
    // zero; a step count the same way; a card's emblem, with the heal sound when `playSfx`.
    virtual void DisplayInfo(const QString& /*text*/, QVector3D /*world*/, const QString& /*warriorId*/,
                             QVector2D /*offset*/, float /*seconds*/) {}
    virtual void DisplayStepInfo(const QString& /*text*/, QVector3D /*world*/, const QString& /*warriorId*/,
                                 QVector2D /*offset*/, float /*seconds*/) {}
    virtual void DisplayIcon(PowerType /*card*/, QVector3D /*world*/, const QString& /*warriorId*/,
                             bool /*playSfx*/) {}
    // The art of each card of the hand, in hand order: the warrior of the seat it was stolen or swapped
    // from, NA for the seat's own.
    virtual std::vector<WarriorType> CardVariants() const { return {}; }
};

// Where a warrior stood in the last snapshot.
struct WarriorPlace {
    QString cellId;  // the cell it stands on
    WarriorState state = WarriorState::None;
    int pathIndex = 0;
    QString targetId;
    int direction = -1;
    bool captured = false;
    QString captureTargetId, captureCellId;
};

// The rewind snapshots of the match (the turn history and its file).
class TurnSnapshots {
public:
    virtual ~TurnSnapshots() = default;
    // A new match: the history restarts with a snapshot of the given seats.
    virtual void StartHistory(const std::vector<PlayerController*>& /*seats*/) {}
    // Writes both resume files of the history as it stands and of the level set up.
    virtual void WriteHistoryStart() {}
    // Stores a snapshot of the given seats as the next turn entry and writes the history.
    virtual void SaveTurn(const std::vector<PlayerController*>& /*seats*/) {}
    virtual int count() const { return 0; }
    // On a resume or rewind: the seat's hand and counts from the last snapshot.
    virtual void RestoreSeat(PlayerController& /*seat*/) {}
    // On a resume or rewind, once every seat has its cells and before any warrior is placed: whether the
    // snapshots fit this board, naming exactly the given seats (those whose warriors are restored), each
    // with as many warriors as it places, all on cells of the board. Snapshots that do not are damaged as a
    // whole: the resume is dropped, the match is not set up, and the loader leads back to the menus.
    virtual bool FitsBoard(const std::vector<PlayerController*>& /*seats*/) { return true; }
    // The seat's warriors in the last snapshot, by warrior index; empty when it holds none.
    virtual std::vector<WarriorPlace> Places(const PlayerController& /*seat*/) const { return {}; }
    // After the seat's warriors are placed: their shields, freezes, castle lock, Backwards and jail terms.
    virtual void RestoreWarriors(PlayerController& /*seat*/) {}
    // A rewind: drops the snapshots numbered from `first` to the last, gives the last one left the seats'
    // present hands, and writes the history and the match set-up file again.
    virtual void DropFrom(int /*first*/, const std::vector<PlayerController*>& /*seats*/) {}
    // The match has its result: a win empties the history, a loss keeps it for the rewind offer.
    virtual void MatchOver(bool /*humanWon*/) {}
};

// The board's obstacles that the match acts on: the prison releases a warrior whose term is over, and a
// spring gives under a warrior pushed onto it.
class BoardHazards {
public:
    virtual ~BoardHazards() = default;
    virtual void Release(WarriorController& /*warrior*/, CellHandler& /*cell*/) {}
    virtual void PressSpring(CellHandler& /*cell*/) {}
};

// The in-match tips. A queued tip holds the next turn until the player closes it.
class MatchTips {
public:
    virtual ~MatchTips() = default;
    virtual bool enabled() const { return false; }
    // Whether the tip has been shown before (its flag in the player model).
    virtual bool done(int /*tip*/) const { return true; }
    // Shows the queued tips in order; `then` runs when the last one closes.
    // NOLINTNEXTLINE(performance-unnecessary-value-param): the real tips keep `then` until the last closes
    virtual void Show(const std::vector<int>& /*tips*/, std::function<void()> then) { then(); }
    // Queues a tip for the end of the turn (a landing, an obstacle, a warrior home).
    virtual void Add(int /*tip*/) {}
    // Whether tips wait for the end of the turn.
    virtual bool pending() const { return false; }
    // The seat's dice are ready for its turn; the match's first one opens with its tip.
    virtual void OnDicePrepared(PlayerController& /*seat*/) {}
    // A die is thrown for the seat (face index 0 to 5).
    virtual void OnDiceThrown(int /*face*/) {}
    // A move of the seat has ended, or one of its warriors has come home.
    virtual void OnMoveComplete(PlayerController& /*seat*/) {}
    virtual void OnWarriorHome(PlayerController& /*seat*/) {}
    // The wild-card button is live at a turn start: its tip shows once the first card's and the first
    // roll's tips have been seen. The tip's continue calls `pointAtButton`.
    // NOLINTNEXTLINE(performance-unnecessary-value-param): an override keeps the callback.
    virtual void OfferRecardTip(std::function<void()> /*pointAtButton*/) {}
    // The tip's box fades away; its tint too when `withTint`.
    virtual void FadeTip(bool /*withTint*/) {}
    // The wild card's tip is over (its button was pressed, or a card taken).
    virtual void EndRecardTip() {}
    // A booster's tip is up: the turn timer waits for it.
    virtual bool boosterTipRunning() const { return false; }
    // The opening has put the board on screen: a wild card's tip asked for before shows now.
    virtual void OnGameStarted() {}
    // The re-roll is offered to the player: its tip shows once, after the first roll's tip, and returns
    // true when it did. The tip's continue calls `pointAtButton`.
    // NOLINTNEXTLINE(performance-unnecessary-value-param): an override keeps the callback.
    virtual bool OfferRerollTip(std::function<void()> /*pointAtButton*/) { return false; }
    // The re-roll's tip is over (its button was pressed, or its offer ended).
    virtual void EndRerollTip() {}
};
