#pragma once
// One warrior of a seat: its state in the raid, its route from the base over the target's castle back to
// its own END cell, its per-warrior flags, and the moves, captures, raids, finishes and back moves it
// plays. The rules run inside the animation callbacks of its moves, so a headless match and a shown one
// take the same steps. The class is spread over files named for what they do (warrior_paths.cpp,
// warrior_move.cpp, warrior_hop.cpp, warrior_capture.cpp, ...).
#include <QString>
#include <QVector2D>
#include <QVector3D>
#include <functional>
#include <vector>

#include "core/shared_enums.h"
#include "engine/runtime/behaviour.h"
#include "engine/runtime/node3d.h"
#include "engine/time/routine.h"
#include "engine/time/sequence.h"
#include "match/board/cell_occupant.h"
#include "match/board/match_types.h"
#include "shell/model/skin_types.h"
#include "warriors/warrior_seat.h"

class CaptureVfx;
class WarriorAnimation;
namespace engine {
class AudioSource;
}

class WarriorController : public engine::Behaviour, public CellOccupant {
public:
    // Where the warrior was when it was last captured, for the Revive card.
    struct WarriorCaptureData {
        bool isCapture = false;
        WarriorSeat* targetPlayer = nullptr;
        CellPath targetPath;
        CellHandler* cellIndex = nullptr;
        WarriorCaptureData() = default;
        WarriorCaptureData(bool _isCapture, WarriorSeat* _target, CellPath _path, CellHandler* _current)
            : isCapture(_isCapture),
              targetPlayer(_target),
              targetPath(std::move(_path)),
              cellIndex(_current) {}
    };
    using VictimsAnswer = std::function<void(std::vector<WarriorController*>, bool)>;

    // --- identity, state and route -------------------------------------------------------------------
    QString warriorId;     // the seat's userId, "_" and the id given to Init
    int warriorIndex = 0;  // its place in the seat's warriorControllers
    WarriorSeat* player = nullptr;
    WarriorSeat* targetPlayer = nullptr;
    WarriorState state = WarriorState::None;
    CellHandler* currentCell = nullptr;
    CellHandler* warriorBaseCell = nullptr;
    CellHandler* nextCellToView = nullptr;
    CellPath currentPath;
    int warCurrentIndex = 0;
    CellPath path1, path2, path3, path4;
    std::vector<CellPath> paths;  // every candidate route, built once at set-up
    int playerDiceValue = 0;
    int dirSelected = -1;
    bool isReturnDirection = false, isBothDirection = false;
    WarriorCaptureData captureData;

    // --- per-turn flags ------------------------------------------------------------------------------
    bool canMove = false;
    bool IsRestricted = false;
    bool canPlayExclam = false;
    bool disableSelection = false;
    bool updatedIndicator = false;
    bool isLastCellIndiactorActive = false;
    CellPath lastCells;
    bool reviveActive = false;
    bool isReversed = false;
    bool warriorReleased = false, warriorReleasedOnlyOnce = false;
    bool isTolvaned = false;
    bool _isSpring = false;
    bool CanCaptureEnemy = false, CaptureComplete = false;
    bool captureRecorded = false, captureRecordedAI = false;
    bool isHitByArrow = false, isBoulderCapture = false, warriorStunned = false;
    bool canLookAtCam = false;
    float DistanceToCam = 0;
    int previousStep = 0;

    // --- obstacles and running powers ----------------------------------------------------------------
    std::vector<PowerType> runningPowers;
    bool isImmune = false, isShield = false, isFrozen = false;
    int shieldTurns = 0, freezeTurns = 0;
    int turnsAfterImprision = -1;
    bool isImprisoned = false, isSpike = false, isSprung = false, isSpiked = false;
    bool IsPowerUpComplete = false, IsPowerUpObstacleStart = false, IsPowerUpCompleteArrow = false;

    // --- bot predicate results -----------------------------------------------------------------------
    std::vector<SpecialCellType> possiblePositiveCells, possibleNegativeCells;
    std::vector<WarriorSeat*> capturePlayers, bulldozePlayers, avoidNegativePlayers, towardsNegativePlayers,
        goToPositivePlayers;
    std::vector<int> captureDirection, bulldozeDirection, avoidNegativeDirection, towardsNegativeDirection,
        goToPositiveDirection;
    std::vector<SpecialCellType> pathNegativeCells, pathPositiveCells;

    // --- timing and presentation values --------------------------------------------------------------
    static constexpr const char* playerTweenId = "PlayerMove";
    static constexpr float jumpDefaultPow = 0.2f;
    float lastJumpPow = 0.7f;
    float restrictedVFXDuration = 2.0f;
    float remainingTime = 0;
    float landinStripAnimationdelayForRelease = 0;
    float blinkspeed = 0.15f, nextCellGlowDelay = 0.1f;
    float sequenceDelay = 0, totalLandinStripAnimationSeqDuration = 0;
    float animDelay = 1.5f;
    float _normalZoom = 60, _captureWarriorCamZoom = 60, _captureWarriorCamZoomSpeed = 0.6f;
    float _warriorGoHeavenCamZoom = 100;
    QString checkpoint = "CHECK\nPOINT";
    QVector2D overrideInfoOffest{140, -50};
    QVector3D originalScale{1, 1, 1};
    QVector3D vector{0, 360, 0}, vector2d{0, 0, -360};
    float minDissolve = -1, maxDissolve = 1;
    engine::RoutineHandle countdownCoroutine;
    WarriorAnimation* warriorAnimation = nullptr;
    std::vector<CaptureVfx*> captureVfxs;  // one per weapon skin, found among the children at set-up
    engine::AudioSource* warriorAudioSource = nullptr;  // its voice, assigned by the seat

    // Authored with the template.
    engine::Node3D warriorTransform{this, "warriorTransform"};            // the model node that turns
    engine::Node3D warriorModel{this, "warriorModel"};                    // its first child: flips and spins
    engine::Material warriorMesh{this, "warriorMesh", engine::optional};  // the figure's shared values
    engine::Node3D infoPosition{this, "infoPosition"};
    engine::Node3D stepPosition{this, "stepPosition"};
    engine::Node3D selectionIndicatorParent{this, "selectionIndicatorParent"};
    // Effect objects of the template, each shown or hidden by the cue that owns it.
    engine::Node3D RestrictedVfxEffect{this, "restrictedVfx", engine::optional};
    engine::Node3D ExclamVfxEffect{this, "exclamVfx", engine::optional};
    engine::Node3D questionVfxEffect{this, "questionVfx", engine::optional};
    engine::Node3D starsOnHeadVfxEffect{this, "starsOnHeadVfx", engine::optional};
    engine::Node3D lightningVfxEffect{this, "lightningVfx", engine::optional};
    engine::Node3D ConfuseVfxEffect{this, "confuseVfx", engine::optional};
    engine::Node3D WarriorSparkleTrail{this, "sparkleTrail", engine::optional};
    engine::Node3D WarriorSparkleTrail2{this, "sparkleTrail2", engine::optional};
    engine::Node3D CoinShowerVfxEffect{this, "coinShowerVfx", engine::optional};
    engine::Node3D BubbleVFX{this, "bubbleVfx", engine::optional};
    engine::Node3D freezeIce{this, "freezeIce", engine::optional};
    engine::Node3D healVfx{this, "healVfx", engine::optional};        // VFXID HEAL
    engine::Node3D levelUpVfx{this, "levelUpVfx", engine::optional};  // VFXID LEVELUP
    engine::Node3D superUpVfx{this, "superUpVfx", engine::optional};  // VFXID SUPERUP
    engine::Node3D _shieldParent{this, "shieldParent", engine::optional};
    engine::Node3D shield2dParent{this, "shield2dParent", engine::optional};
    engine::Node3D immuneGameObject{this, "immuneObject", engine::optional};
    engine::Node3D activeWarriorMark{this, "activeWarriorMark", engine::optional};
    engine::Node3D markSpinner{this, "markSpinner", engine::optional};
    QVector3D _shieldParentIntialPos;
    engine::Tuned<float> endScaleVal{this, "endScaleVal", 0.8f};
    engine::Tuned<float> scaleAnimDur{this, "scaleAnimDur", 0.12f};
    engine::Tuned<float> _jumpForce{this, "jumpForce", 0.6f};
    engine::Tuned<float> _jumpDuration{this, "jumpDuration", 0.45f};
    engine::Tuned<float> _shieldRotationDuration{this, "shieldRotationDuration", 2.5f};
    engine::Tuned<float> _shieldDisableDuration{this, "shieldDisableDuration", 0.4f};

    // --- set-up and selection ------------------------------------------------------------------------
    void Init(const QString& id, CellHandler* cell, CellHandler* baseCell, WarriorState warriorState,
              int warriorPos, const QString& target, int dir, bool isCap, const QString& capTarget,
              const QString& capCell, WarriorSeat* seat);
    void SetWarriorToDefaultState(WarriorState warriorState, int warriorPos);
    void RotateWarrior(QVector3D end, bool rotateDefault, bool animate, bool ignoreBack);
    void EnableWarrior(bool isEnable);
    void AddListenerToSelectionArrow();
    void EnableSelectionIndicator();
    void DisableSelection();
    void ActivateWarriorLastCellIndicator(bool doUpdateIndicators, bool isSameCell, CellHandler* LastCell);
    // Colours the warrior's destination markers and its arrow with one colour slot (0 to 2).
    void ShowDestinationColour(int slot);
    void ResetCam();

    // --- routes and forks ----------------------------------------------------------------------------
    void UpdateCurrentPath(CellHandler* start, CellHandler* target, CellHandler* baseStart,
                           CellHandler* baseEnd, bool clearPath);
    void GetPath(CellHandler* start, CellHandler* target, CellHandler* baseStart, CellHandler* baseEnd,
                 bool clearPath, CellPath& path);
    void GetAllPossiblePaths(CellHandler* cell);
    CellPath GetForwardPath(const CellPath& _currentPath, const WarriorSeat* _targetPlayer,
                            const CellHandler* _currentCell, int _diceValue);
    CellPath GetBackwardPath(const CellPath& _currentPath, const WarriorSeat* _targetPlayer,
                             const CellHandler* _currentCell, int _diceValue);
    int GetCellIndexOfPath(const CellPath& _currentPath, const WarriorSeat* _targetPlayer,
                           const CellHandler* _currentCell);
    bool CheckPathContains(const CellPath& path, CellType celltype) const;
    void UpdateTargetPlayer(WarriorSeat* newtargetPlayer);
    bool ShowDirection(bool isBulldoze);
    void OnDirectionSelected(WarriorSeat* targetPlayer, int direction);

    // --- legality and the tap ------------------------------------------------------------------------
    bool IsValidMove(int diceValue, PowerType usedPowerUp);
    void OnPointerDown();
    void OnWarriorClicked();

    // --- moves ---------------------------------------------------------------------------------------
    void MoveWarrior(int overrideDiceValue, bool isRevive, bool isSpring);
    void MoveWarrior(bool skipDirection, bool isRevive, bool isSpring);
    engine::Sequence GetWarriorMoveTween(CellHandler* end, const std::vector<WarriorController*>& warriors,
                                         bool isRevive, bool shouldSafeLand, QVector3D _pos, float jumPow,
                                         bool lastJump, float duration, bool doFlip,
                                         engine::Sequence* extraAnim, bool canCaptureEnemy, bool isSpring);
    bool CheckForFlip(const CellHandler* currentCell, const CellHandler* nextCell, bool isSpring) const;
    void OnEveryMove(CellHandler* cell);
    void OnTolvane();

    // --- landing, captures and finishing -------------------------------------------------------------
    void OnWarriorMoveComplete(CellHandler* end, const VictimsAnswer& onCompleteMove);
    void WarriorCaptureAnimation(CellHandler* end, const std::vector<WarriorController*>& captureWarriors,
                                 bool canCaptureEnemy, bool playKickSeq, bool endTurn);
    void MoveBackOnCapture(CellHandler* end, const std::vector<WarriorController*>& captureWarriors,
                           bool runOnceOnly, WarriorController* capturingWarrior, bool isCaptureObstacle);
    // Turns to the camera about the vertical axis, over 0.5 s or at once.
    void WarriorLookAtCam(bool instant = false);
    bool CheckStepInfoText();
    engine::Sequence AfterCapture();
    engine::Sequence PlayReDissolveEffectAfterCapture(const std::function<void()>& callback = {});
    void CheckTolvaneComplete(bool isTolvaneComplete);
    void OnTolvaneComplete(const std::function<void()>& callback);
    engine::Sequence GoHeaven(float delay, float duration, const std::function<void()>& callback);

    // --- back moves and revival ----------------------------------------------------------------------
    CellPath GetRepositionPath(int steps);
    void MoveXStepsBack(WarriorController* capturingWarrior, int backSteps, bool isCaughtObstacle,
                        bool runEndTurnCode);
    void WarriorJumpBack(int backSteps);
    engine::Sequence MoveBackward(int backSteps);
    void ReviveWarrior();

    // --- bot predicates ------------------------------------------------------------------------------
    bool CheckWarriorCanCapture();
    bool CheckWarriorCanUnlock() const;
    bool CheckWarriorCanGTH() const;
    bool CheckWarriorToPositiveObstacle();
    bool CheckWarriorAwayNegativeObstacle();
    bool CanCapture();
    bool CanBulldoze();
    bool CanAvoidNegativeCell();
    bool CanGoToPositiveCell();

    // --- running powers ------------------------------------------------------------------------------
    void AddPower(PowerType pow);
    void EnablePower(PowerType type, bool isEnable);
    void EnableShield();
    void DisableShield();
    void SwitchShield();
    void EnableImmune();
    void DisableImmune();
    void CleanPowers();
    void CleanCaptureData() { captureData.isCapture = false; }

    // --- effects, sounds and indicators --------------------------------------------------------------
    void PlayRestrictedVFX(bool isEnable, bool isAutoDisable);
    void StopRestrictedVFXCountdown();
    engine::Sequence Dissolve(bool isVisible, float delay, std::function<void()> callback);
    void PlayReviveVFX();
    void PlayReviveVFXForLongTime(bool isEnable);
    void PlayTolvaneVFX(bool isEnable);
    engine::Sequence PlayTolvaneDoneVFX(float delay, float duration, bool canPlayClip);
    void PlayCaptureVFX(CellHandler* cell, WarriorController* enemy);
    void PlayStarsOnHeadVFX(bool isEnabled, float audioDelay);
    void PlayCoinShowerVFX(bool isEnabled);
    void PlayKickSFX();
    void CellExpandSFX(const CellHandler* cell);
    void PlayLaughSFX(WarriorSeat* seat);
    void PlayScreamSFX(WarriorSeat* seat);
    // The white flash of a warrior that a hazard or a weapon hit.
    void PlayHitOverlay() {
        if (player) player->PlayHitOverlay(*this);
    }
    void PlayOnVoice(const QString& clip, float volume = 1);
    // The seat's character voice for a cry ("question", "wee", "yes").
    QString VoiceClip(const char* cry) const;
    CaptureVfx* CaptureVfxOf(WeaponType weapon) const;
    CellPath GetPathLastCell();
    void PathIndicatorOnWarriorUnlocked();
    void PathIndicatorOnTolvane();
    engine::Sequence CreateLandingStripAnimSeq(const CellPath& pathList, float& sequenceDelay,
                                               float nextCellGlowDelay, float blinkspeed, bool doFtueAction);
    void SetLandStripAnimationDelay();

    // --- the cell's view of the warrior (CellOccupant) -----------------------------------------------
    engine::Node3D occupantNode() const override;
    engine::Node3D seatNode() const override;
    void ShowHealEffect() override;
    WarriorType seatWarriorType() const override { return player ? player->warriorType : WarriorType::NA; }
    WarriorController* warrior() override { return this; }

    // The warrior's own node (placed on cells, jumps).
    engine::Node3D self() const { return engine::Node3D(node()); }
    // Owner of a cell by its id: the seat whose userId is the text before the first "_".
    static QString CellOwnerId(const CellHandler* cell);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    WarriorMatch* match() const { return WarriorMatch::instance; }
    bool isOwnTurn() const;
    bool IsCastleLocked(const CellHandler* castle) const;
    bool StandsOnFencedCastle() const;
    int CastleIndex(const CellPath& path, const WarriorSeat* target) const;
    void RestoreFromSnapshot(CellHandler* cell, bool isCap, const QString& capTarget, const QString& capCell);
    void HideMarkers();
    void FaceCell(const CellHandler* cell, bool animate, bool ignoreBack);
    void FaceAfterHop(const CellHandler* landing, bool ignoreBack);
    // The tap.
    void ClearSeatSelection();
    void CrushedByMace();
    void StartMoveAfterBanner();
    // The move.
    // Whether a roll of n takes the warrior out of its base: a 1 or a 6, or any roll under autoRelease.
    bool ReleasedBy(int n) const;
    CellPath ReleasePath(int n);
    CellPath BonusPath(int n);
    CellPath SpringBounceClipped(int n);
    bool WaitsForDirection(const CellPath& steps);
    void EmptyMove();
    void StartHopSequence(const CellPath& path, int n, bool isRevive, bool isSpring,
                          const std::vector<WarriorController*>& victims, bool canCapture);
    engine::Sequence BuildHop(CellHandler* from, CellHandler* to, CellHandler* landing, float base, bool last,
                              bool isRevive, bool isSpring, const std::vector<WarriorController*>& victims,
                              bool canCapture, bool homeward);
    engine::Sequence CastleAnimation(CellHandler* castle, bool lastHop, bool canCapture);
    void Squash();
    void Land(CellHandler* landing, CellHandler* startCell, const std::vector<WarriorController*>& victims);
    // Captures and the finish.
    float AddVictimSteps(engine::Sequence& scene, WarriorController* victim, float start, bool kick,
                         float& appendAt);
    void HandOverVictims(CellHandler* end, const std::vector<WarriorController*>& victims, bool playKickSeq,
                         bool endTurn);
    void ArriveHome(CellHandler* home);
    void HideCaptureVfxs();
    void SwitchOffForExit();
    // Back moves.
    std::pair<std::vector<WarriorController*>, bool> BackMoveVictims(CellHandler* destination);
    void PressSpring(CellHandler* destination);
    void FinishBackMove(CellHandler* from, CellHandler* destination, bool animateTurn, bool showText,
                        bool resetOldCell);
    void BoulderSquash(WarriorController* capturingWarrior, bool canCapture, bool ownTurn, bool movedOn);
    // Powers and effects.
    void HopInPlace(std::function<void()> landed);
    void BannerThenEndMove(PowerType card, float endAfter);
    void StartShieldSpin();
    void FadeImmune(float from, float to);
    void SetRestrictedVFXPos(bool isVfxRight);
    engine::Routine RestrictedVFX();
    void StripAfter(float seconds, const CellPath& cells, bool ownCounter, bool doFtueAction);

    engine::Node3D seatParent;  // the seat's node, the warrior's parent off the cells
    engine::Tween lookTween;    // the running turn to the camera
};

// The cells of a move that get a hop, with their jump power: a cell holding a warrior or an obstacle is
// jumped over, each adding 0.4 to the next hop; a spring bounce is one hop of 0.8.
std::vector<std::pair<int, float>> HopList(const CellPath& path, bool isSpring);
// True when the victim decision spares whoever stands on the cell.
bool IsProtectedLanding(const CellHandler* cell);
