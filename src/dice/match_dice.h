#pragma once
// The match's dice, wired to the seats: at each seat's turn start the dice wait for the human's tap or
// schedule the bot's card and throw, decide the face from the live board, throw the 3D die onto it and hand
// it to the seat when the die first touches down. A level scene holds one, beside the match driver:
//
//     Behaviour { kind: "MatchDice" }     // the driver's activeDice points to it once it wakes
//
// The re-roll booster is not part of the dice: while none is installed a landing is handed over at once.
#include <deque>
#include <functional>
#include <map>

#include "dice/dice_controller.h"
#include "dice/seat_dice_snapshot.h"
#include "engine/runtime/behaviour.h"
#include "match/match_links.h"

class Dice3dEvents;
class GameController;
class PlayerController;

// What the re-roll booster tells the dice of this roll and this turn.
struct ReRollState {
    bool isReRollUsed = false;            // the booster was used on the roll in the air
    bool isRerollUsedInThisTurn = false;  // it was used since the seat's turn began
    bool noOptionsMove = false;           // the face re-rolled gave the seat no move
};

class MatchDice : public engine::Behaviour, public TurnDice {
public:
    MatchDice();
    ~MatchDice() override;

    // The seat's turn start (TurnDice).
    void Init(PlayerController& seat, bool skipTheSkipTurn) override;
    int prevDiceVal() const override { return controller.prevDiceVal; }
    bool isRerollUsedInThisTurn() const override { return reRoll.isRerollUsedInThisTurn; }
    bool noOptionsMove() const override { return reRoll.noOptionsMove; }
    void ClearRerollTurn() override { reRoll = {}; }

    // The dice button's tap: rolls when the button is enabled.
    void Tap();
    // The dice button's press and release: the idle reminder waits while it is held.
    void OnDicePressedDown();
    void OnDiceReleased();
    // Decides the face and throws it (the tap, the bot's schedule, the re-roll booster).
    void DiceClicked();
    // Throws a decided face; -1 skips the turn.
    void Roll(int targetValue);
    // The die has landed and any re-roll offer is settled.
    void OnDiceThrowComplete();
    // The turn timer ran out.
    void SkipTurn();
    // The button off, the shake stopped and any pending bot action cancelled.
    void OnRollDisable();
    void EnableDice(bool enable);

    // A bot plays its chosen card (the card handler's BotPowerUpUsed). By default the seat plays it.
    std::function<void(PowerType)> botPowerUpUsed;
    // Set by the re-roll booster; cleared when the seat's turn ends.
    ReRollState reRoll;
    // The landing is settled at the die's first contact; a re-roll booster clears this and calls
    // OnDiceThrowComplete itself once its offer is settled.
    bool settleAtContact = true;
    // The tutorial's scripted face.
    int FtueRollValue = 0;

    bool interactable = false;  // the dice button takes a tap
    bool turnArrowShown = false;
    int throws = 0;           // faces thrown in the match
    int lastHandedFace = -1;  // the face last handed to a seat; -1 for a skipped turn
    float previousDiceNoPowerDelay = 0, previousDicePostPowerDelay = 0, previousPowerUseDelay = 0;
    static constexpr const char* botDelayRoll = "BotDelay";

    DiceController& dice() { return controller; }
    PlayerController* currentPlayer() const { return _currentplayerController; }
    Dice3dEvents* die() const { return die3d; }

protected:
    void Awake() override;
    // The developer keys: with KeyboardMapping on, 1 to 6 throw that face for the player waiting to throw.
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    GameController& Match() const;
    bool Tutorial() const;
    void Refresh();
    void StartHumanTurn(PlayerController& seat, bool powerMove);
    void ScheduleBot(PlayerController& seat, bool powerMove);
    void OnDiceDrop();
    void LogBotCard(PlayerController& seat, PowerType card);
    engine::Node AnchorOf(PlayerController& seat);

    DiceMatch snapshot;
    SeatDiceSnapshot snapshotTaker;
    DiceController controller{snapshot};
    PlayerController* _currentplayerController = nullptr;
    Dice3dEvents* die3d = nullptr;
    std::map<PlayerController*, engine::Node> anchors;
    bool started = false;       // the match's phase was decided
    bool awaitingDrop = false;  // a throw is in the air
};
