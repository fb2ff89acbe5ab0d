#pragma once
// A seat: one player's side of a match. Its arm of the board, castle and warriors; its hand of cards; the
// flags and counters that the turn, the bots, the cards and the dice keep on it. The operations are spread
// over match/seat/: set-up, turn, bot choice, card effects and queries. The fields that the warriors also
// read and write (identity, cells, warriors, extra rolls, running cards) come from `WarriorSeat`.
#include <QColor>
#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "core/shared_enums.h"
#include "engine/runtime/behaviour.h"
#include "engine/runtime/node3d.h"
#include "engine/time/tween_id.h"
#include "match/progress_calculator.h"
#include "match/user_data.h"
#include "warriors/warrior_seat.h"

class CellHandler;
enum class CastleType;  // the board's castle models
class PlayerData;
class SeatPanel;
class TurnDice;
class WarriorController;

class PlayerController : public engine::Behaviour, public WarriorSeat {
public:
    using TurnReport = std::function<void(PlayerController*)>;

    // Scene structure.
    engine::Node3D cellHolder;  // the seat's arm: every active cell below it belongs to the seat
    engine::Node3D cellParent;  // the seat's lane, read by the layout builders
    engine::Node3D fortBase;    // its active children place the base cells
    engine::Node3D dieRest;     // where its die is laid once at rest; empty leaves the die where it fell
    engine::Node3D castleLock, castleGlow, winBanner;
    bool castleLocked = false;  // the Fence lock is shown
    QVector3D castleLockInitialPos;
    int direction = -1;  // the value the seat's direction control stands for
    CastleType thisCaslteType{};
    int botNum = 0;  // 1 or 2 for a bot

    bool isActiveInGame = false;

    std::vector<CellHandler*> cells;
    std::vector<CellHandler*> homeSafeCells;
    CellHandler* centerCell = nullptr;

    // The hand.
    std::vector<PowerType> availablePowers, acquiredPowers, allAcquiredPowers;
    // A restored hand's card art by hand index: the warrior of the seat a card was stolen or swapped from, NA
    // for the seat's own. The panel deals the restored hand with it.
    std::vector<WarriorType> cardVariants;
    std::map<PowerType, int> powerData;  // cards played per kind in this match
    std::vector<PowerType> newPowerType;
    std::vector<PlayerController*> newPowerFrom;
    bool isPowerUsedThisTurn = false;
    int powerCycleCount = 0;

    TurnDice* diceController = nullptr;
    PlayerData* playerData = nullptr;
    SeatPanel* playerUI = nullptr;
    // The hooks of the panel's pick arrow over warrior i, set by the warriors at set-up (human seats only),
    // before the panel is bound to the seat.
    std::map<int, SelectionArrowHooks> selectionArrowHooks;
    ProgressCalculator progressCalculator;
    UserData::OpponentData playerDetails;

    // Armed cards (the next roll) and what governs this turn's roll.
    bool diceDoublersPowerEnable = false, diceTriplerPowerEnable = false;
    bool dicePlusThreeEnable = false, dicePlusSixEnable = false;
    bool oddPowerEnable = false, evenPowerEnable = false, highPowerEnable = false, lowPowerEnable = false;
    bool swapPowerEnable = false, stealPowerEnable = false, specialDicePowerEnable = false;
    bool firstMsgShown = false, secondMsgShown = false;
    bool twoMoveActivateAnimation = false;
    bool cursePowerEnable = false;
    int curseStartTurn = 0;
    std::optional<int> diceParityOverrideValue;  // 0 even, 1 odd
    std::optional<int> diceRangeOverrideValue;   // 0 low, 1 high
    int BackwardsTurn = -1;
    bool twiceCardUsed = false, thriceCardUsed = false;

    // Counters.
    int fenceUseTurn = -1, twiceUseTurn = -1, thriceUseTurn = -1, highUseTurn = -1, lowUseTurn = -1;
    int swapUseTurn = -1, stealUseTurn = -1, prevTurn = -1;
    int currentRollCount = 0, previousRollCount = 0;

    // Counters owned by the dice weighting.
    int releaseCount = 0, rollsForRelease = 0, rollsForSubsequentRelease = 0, rollsForSubsequentRelease1 = 0;
    int rollsForNearWin = 0, releaseTurn = 0, releaseSubsequentTurn = 0, nearWinTurn = 0;
    int releaseInitialCount = 0;
    bool subsequentReleaseRecord = false, bothPawnsNWS = false;

    // The turn in progress.
    TurnReport OnPlayerTurnComplete;
    int moveCompleteCalls = 0;
    int botChoiceCount = 0;  // numbers the bot's delayed choices, so that only the latest one acts
    std::vector<WarriorController*> warriorsActive;
    bool isDiceThrown = false;
    int previousBotWarriorSelectionDelay = 0;
    float restrictedVfxdelay = 0;
    int _minCellBtwWarrioForZoom = 4;

    // Queries.
    bool isPlayerBot() const;
    bool IsBotForAI() const { return isBotForAI; }
    // The data's bot flag (`WarriorSeat::isBot`), and bots not switched off by the developer flag unless
    // `botEnabled`.
    bool isBot(bool botEnabled) const;
    const std::vector<WarriorController*>& GetWarriors() const { return warriorControllers; }
    std::vector<WarriorController*> GetActiveWarriors() const;
    std::vector<WarriorController*> GetWarriorsInGame() const;
    std::vector<WarriorController*> GetLockWarriors() const;
    bool IsAnyWarriorActive() const;
    bool CheckCellIsBaseCell(const CellHandler* cell) const;
    bool CheckWarriorInBase(const WarriorController* warrior) const;
    bool CheckWarriorInTolvane(const WarriorController* warrior) const;
    std::vector<WarriorController*> GetOtherWarrior(const WarriorController* warrior) const;
    std::vector<WarriorController*> GetOtherWarrior(const std::vector<WarriorController*>& warriors) const;
    CellHandler* GetBaseCell() const;

    // Set-up.
    std::vector<CellHandler*> Init(const UserData::OpponentData& occupant, PlayerData* data, int num);
    void SetupCastle();
    void DressCastle();
    void SetupWarriors();
    // The base cells a new match puts the seat's warriors on, one per warrior.
    std::vector<CellHandler*> WarriorStartCells() const;
    void ResetPlayer();
    void DeactivePlayer(bool isEnable);
    void DeactivateWarriorSelection();

    // The turn.
    void OnPlayerTurn(TurnReport onComplete, bool powerTurnMove, bool isTwoMoveCycle);
    void OnDiceRolled(int faceIndex, bool skipTurn);
    int CheckValidMoves(int faceIndex);
    std::vector<WarriorController*> GetMovableWarriors(
        bool countImprisonPawns, bool countFrozenPawns,
        const std::optional<std::vector<WarriorController*>>& warriors = std::nullopt) const;
    void OnWarriorClicked() override;
    void OnWarriorMoveComplete(bool overidePower) override;
    void OnPlayerTurnOver();
    void OnTolvaneComplete() override;

    // Bots.
    void CheckBotPriority(const std::vector<WarriorController*>& movers);
    void RecordBPSEventData(const std::vector<WarriorController*>& movers) const;

    // Cards.
    std::vector<PowerType> ActivePowerups(bool isMyOneCycleComplete);
    void PlayerPowerUsed(PowerType type, bool byBot);
    void EnableDisableCastleLock(bool isActive);
    void EnablePower(PowerType type, bool isEnable) override;
    void AddNewPower(PowerType type, PlayerController* from);
    PlayerController* GetPlayerCtrlrOfPower(PowerType type) const;
    PowerType GetRandomPower(const PlayerController& seat) const;

    // The fork prompt: the seat's direction control answers with this seat and its `direction`.
    using DirectionAnswer = std::function<void(PlayerController*, int)>;
    void DirectionInit(DirectionAnswer onDirectionClick);
    void EnableDirection(bool isEnable);
    // A tap on the seat's direction control.
    void OnDirectionClicked();
    bool directionShown = false;

    // The camera's close-up for a human's pick.
    bool CheckWarriorInProximityToBase(const WarriorController& warrior) const;
    bool CellsBtwWarriors(const WarriorController& a, const WarriorController& b) const;
    bool CloseUpFits(const WarriorController& rear, const WarriorController& front) const;
    void WarriorSelectionCameraView() override;

    // Cues.
    void ColorBlinkMore();
    void StopTurnGlow();  // the turn look of ColorBlinkMore ends
    void SetWarriorAudioSource(int index);
    void CastleClicked();
    void PickIdleBlendShapeAnimation(float delay) override;
    void PlayHomeDirectionArrows(bool play) override;
    void SetHomeDirectionArrowColor(const QColor& color) { homeArrowColor = color; }

    // The warriors' calls on the seat's panel.
    void PauseTimer() override;
    void ResetTimer() override;
    void StopTimer() override;
    void ShowDialogue(bool isPositive, const QString& text, float seconds) override;
    void PlayPortrait(const QString& animation) override;
    void DisplayInfo(const QString& text, QVector3D world, const QString& warriorId, QVector2D offset,
                     float seconds) override;
    void DisplayStepInfo(const QString& text, QVector3D world, const QString& warriorId, QVector2D offset,
                         float seconds) override;
    void DisplayIcon(PowerType card, QVector3D world, const QString& warriorId, bool playSfx) override;
    void PlayHitOverlay(WarriorController& warrior) override;
    void HitCastleOverlay() override;
    void FadeUIDetails(bool fade) override;
    void KillDirectionArrowTween() override;
    void SetSelectionIndicator(int warriorIndex, bool shown, QVector3D world) override;
    void SetSelectionColour(int warriorIndex, int slot) override;
    void HookSelectionArrow(int warriorIndex, std::function<void()> clicked, std::function<void()> pressed,
                            std::function<void()> released) override;

protected:
    void Awake() override;

private:
    DirectionAnswer directionAnswer;
    QColor homeArrowColor{"#6E1423"};
    CellPath homeArrowCells;  // the home run whose arrows are showing
    void PlaceBaseCells();
    void StartTurnSteps(bool powerTurnMove, bool isTwoMoveCycle);
    void BookTimedOutRoll();
    int ApplyArmedCards(int value);
    void ChooseMover();
    void MoveSingle(WarriorController* mover);
    void EndWithoutMover();
    void Report();
    bool AnyDiceCardActive(bool withCheatDice) const;
    std::vector<PowerType> ActiveDiceCards() const;
    void BookThriceBanner();
    bool IsHeldByFence(const WarriorController& warrior) const;
    void ArmNextRoll(bool PlayerController::*flag);
    void ApplyCardAtSeat(PowerType type, bool byBot);
    void PlayRevive(bool byBot);
    void PlayImmune(bool byBot);
    void PlayRelease(bool byBot);
    void PlayShield(bool byBot);
    void PickForCard(WarriorController* warrior);
    WarriorController* ThreatenedCandidate(const std::vector<WarriorController*>& candidates) const;
    engine::TweenId RoofTween() const;  // this seat's roof pulse
};
