#pragma once
// What a warrior needs of its seat and of the match driver. The seat (`PlayerController`) derives from
// `WarriorSeat` and the driver (`GameController`) from `WarriorMatch`, so the warriors read and write the
// seat's flags as plain fields and call the few operations below. Presentation calls (panel texts, the
// turn timer, portraits, banners, the camera) default to doing nothing, so a board without a HUD still
// plays; the match's own classes override them.
#include <QString>
#include <QVector2D>
#include <QVector3D>
#include <functional>
#include <vector>

#include "core/shared_enums.h"
#include "engine/time/sequence.h"
#include "shell/model/skin_types.h"

class CellHandler;
class WarriorController;
using CellPath = std::vector<CellHandler*>;

// What a tap, a press and a release of a human seat's pick arrow over one warrior do.
struct SelectionArrowHooks {
    std::function<void()> clicked, pressed, released;
};

class WarriorSeat {
public:
    virtual ~WarriorSeat() = default;

    // Identity and arm of the board.
    QString userId;  // the player name, the prefix of the seat's cell ids
    bool isBot = false, isBotForAI = false;
    WarriorType warriorType = WarriorType::Red;
    bool isPowerupTurnMove = false;  // the move running is a card's
    CellHandler* startCell = nullptr;
    CellHandler* endCell = nullptr;
    CellHandler* tolvaneCell = nullptr;
    std::vector<CellHandler*> baseCells;
    std::vector<WarriorController*> warriorControllers;  // in base-cell order
    int directionSelected = -1;
    bool isCompletedTolvane = false;
    int numberOfTurnsPlayed = 0;

    // Turn bookkeeping that the moves write.
    bool canReDice = false;
    bool twiceActive = false, twoMovesPowerEnable = false;
    bool thriceActive = false, threeMovesPowerEnable = false, isCapturedEnemy = false;
    int thriceCount = 0, prevValue = 0;
    bool releaseActive = false;
    int totalWarriorCaptured = 0, totalWarriorLost = 0;

    // Cards in play.
    PowerType playerCurrentPowerClicked = PowerType::NA;
    bool PowerUpSelectionActive = false, OnPointerDownAutoMove = false;
    bool isBulldoze = false, isBulldozeSpring = false, isBackwards = false, isCheatDice = false;
    bool doublerActive = false, triplerActive = false, plusThreeActive = false, plusSixActive = false;
    bool highActive = false, lowActive = false, evenActive = false, oddActive = false;
    bool isDisableImmune = false, isDisableFence = false, isDisableShield = false;
    int ImmuneTurn = 0, FenceTurn = 0, ShieldTurn = 0;

    // True while any warrior of the seat carries the power.
    bool IsPowerRunning(PowerType power) const;
    // The BASE and castle cells of this seat's arm and of the target's arm.
    CellPath GetFortCells(const WarriorSeat* target) const;

    // The seat's reports and hooks.
    virtual void OnWarriorMoveComplete(bool /*isPowerMove*/) {}
    virtual void OnTolvaneComplete() {}
    virtual void OnWarriorClicked() {}
    virtual void EnablePower(PowerType /*type*/, bool /*isEnable*/) {}
    virtual void WarriorSelectionCameraView() {}
    virtual void PickIdleBlendShapeAnimation(float /*delay*/) {}
    virtual void PlayHomeDirectionArrows(bool /*play*/) {}

    // The seat's panel.
    virtual void DisplayInfo(const QString& /*text*/, QVector3D /*world*/, const QString& /*warriorId*/,
                             QVector2D /*offset*/, float /*seconds*/) {}
    virtual void DisplayStepInfo(const QString& /*text*/, QVector3D /*world*/, const QString& /*warriorId*/,
                                 QVector2D /*offset*/, float /*seconds*/) {}
    virtual void ShowDialogue(bool /*isPositive*/, const QString& /*text*/, float /*seconds*/) {}
    virtual void PlayPortrait(const QString& /*animation*/) {}
    // Flashes a warrior of this seat that was hit, in the seat's hit colour.
    virtual void PlayHitOverlay(WarriorController& /*warrior*/) {}
    // The seat's castle flashes gold as a landing strip reaches it.
    virtual void HitCastleOverlay() {}
    virtual void FadeUIDetails(bool /*fade*/) {}
    virtual void PauseTimer() {}
    virtual void ResetTimer() {}
    virtual void StopTimer() {}
    virtual void KillDirectionArrowTween() {}
    virtual void SetSelectionIndicator(int /*warriorIndex*/, bool /*shown*/, QVector3D /*world*/) {}
    // The colour slot (0 to 2) of one warrior's arrow, matching its destination markers.
    virtual void SetSelectionColour(int /*warriorIndex*/, int /*slot*/) {}
    // Wires the human seat's arrow of one warrior: a click, a press and a release.
    // The seats that draw arrows keep the callbacks, so they take them by value; this default keeps none.
    // NOLINTBEGIN(performance-unnecessary-value-param)
    virtual void HookSelectionArrow(int /*warriorIndex*/, std::function<void()> /*clicked*/,
                                    std::function<void()> /*pressed*/, std::function<void()> /*released*/) {}
    // NOLINTEND(performance-unnecessary-value-param)
    // Floats a card's icon over the board.
    virtual void DisplayIcon(PowerType /*card*/, QVector3D /*world*/, const QString& /*warriorId*/,
                             bool /*playSfx*/) {}
};

// The match driver as the warriors see it; one at a time, reached through `WarriorMatch::instance`.
class WarriorMatch {
public:
    virtual ~WarriorMatch() = default;
    static inline WarriorMatch* instance = nullptr;

    LayoutType layout = LayoutType::YLayout;
    LevelMode levelMode = LevelMode::ThreePlayer;
    Battlefield battlefield{};
    bool tutorialMatch = false;  // the scripted first match (the driver's ftueManager is set)
    bool isBonusLevel = false;
    bool isRewind = false, isReload = false;
    bool isCameraToggled = false;                       // the top-down camera is on
    WeaponType selectedWeaponSkin = WeaponType::Sword;  // the player's weapon: every capture shows it
    int gamePhase = 0;
    PromptType runningPrompt = PromptType::NA;  // what the idle reminder last asked of the human
    bool springFtue = false, skullFtue = false, spikeFtue = false;  // those tips were shown
    bool isFavourable = false;
    std::vector<WarriorSeat*> activePlayers;

    // Capture statistics of the match: [human, bots against the human, bots against bots].
    int captureData[3] = {0, 0, 0};
    int beforeTolvaneCaptureData[3] = {0, 0, 0};
    int afterTolvaneCaptureData[3] = {0, 0, 0};
    int captureUpto7CellsData = 0;

    virtual WarriorSeat* currentPlayer() const = 0;
    // The active seats other than the one named, in seat order.
    std::vector<WarriorSeat*> GetOtherPlayers(const QString& userId) const;
    WarriorSeat* SeatNamed(const QString& userId) const;
    // A uniformly drawn active seat other than the one named (the rules' generator).
    virtual WarriorSeat* GetRandomTarget(const QString& userId) const;
    // The board's routes for a seat (the level's builder).
    virtual CellPath RouteOf(const WarriorSeat& seat) const = 0;  // builder route, without the base cell
    virtual CellPath TreeRoute(CellHandler* from, CellHandler* to) const = 0;  // YLayout tree route
    virtual std::vector<CellPath> AllPossiblePaths(const WarriorSeat& seat) const = 0;
    virtual CellPath PathFromCenterToTolvane(int direction, const WarriorSeat& seat) const = 0;
    // True while at least two seats still play.
    virtual bool isDirectionRequired() const { return true; }
    // Bots of the seat switched off by the developer tools.
    virtual bool isBotDisabled(const WarriorSeat&) const { return false; }
    // The board's direction prompt; the answer is the chosen target seat and a direction. Without a
    // prompt on screen the seat keeps its last direction towards the first other seat still playing, so a
    // move never waits for an answer that cannot come.
    virtual void DirectionInit(WarriorSeat& seat, std::function<void(WarriorSeat*, int)> answer);
    // A card that takes over a tapped warrior (Bulldoze, Freeze, Crush).
    virtual void PlayCardOnWarrior(PowerType /*card*/, WarriorController& /*warrior*/, bool /*isSelected*/,
                                   bool /*dirSelected*/) {}

    virtual void WithdrawReRoll() {}
    virtual void DestroySelectionArrows() {}
    virtual void AddTip(int /*index*/) {}

    // Presentation of the whole match.
    virtual void PressSpring(CellHandler& /*cell*/) {}
    virtual void SpawnGoHeavenVfx(WarriorSeat& /*seat*/, QVector3D /*world*/) {}
    virtual void ResetPositionFinder() {}
    // The arrow volley on a warrior (its `ArrowVFX`); `hit` runs when the arrows strike. Without one they
    // strike half a second after the call.
    virtual engine::Sequence FireArrows(WarriorController& warrior, std::function<void()> hit);
    virtual void CamZoomAt(QVector3D /*world*/, float /*zoom*/, float /*speed*/, bool /*zoom2d*/) {}
    virtual void ResetCamZoom(float /*fromZoom*/, float /*speed*/) {}
    virtual void SlowMotion(float scale) const;
    virtual void PlayHelperText(PowerType /*power*/, int /*variant*/) {}
    virtual float helperTextDuration() const { return 3; }
    virtual void DisableEnableUIOnCapture(bool /*isEnable*/) {}
    virtual void EnableSwipe(bool /*enable*/) {}
    virtual bool isSwipeActive() const { return false; }
    virtual QVector3D cameraPosition() const { return {0, 12, -10}; }
    virtual void ShowWinBanner() {}
};
