/*
 * Pairs static event lists with static raisers that forward their arguments to the subscribers.
 * Two raisers do more: the dialogue one may change the kind it passes on, and the log one first
 * checks isRecordingEvents. Nothing is queued or remembered, so a raise without subscribers has no
 * effect and a late subscriber does not hear earlier raises. A callback that raises another event
 * runs that one to its end before the next subscriber of the first is called.
 */
#pragma once
// The game's static event bus: parts that hold no reference to each other signal through it. Each event is
// an EventList with Subscribe and Unsubscribe; its raiser, named after it with "Caller" (a few spelled as the
// game has always spelled them), calls every subscriber at once, in subscription order, before it returns.
// Parts subscribe when enabled and unsubscribe with the same receiver and operation when disabled.
#include <QColor>
#include <QString>
#include <QVector3D>
#include <functional>
#include <vector>

#include "core/event_args.h"
#include "core/event_list.h"
#include "core/shared_enums.h"

// The inline static members give the whole program one list per event, with no instance needed.
// The lists hold plain receiver pointers and do not own the receivers, so a receiver must
// unsubscribe before it is destroyed or the next raise calls into a dead object.
class EventManager {
public:
    // Gates the simulation log's column writes; on from the start, and nothing switches it off.
    static inline bool isRecordingEvents = true;

    // Shared UI animations.
    static inline EventList<const UIGroup&, const UIGroup&, float, float, float, bool>
        FadeinOutAnimationEvent;
    // The colour travels by value and may be kept, but the image is a reference that is sure to be
    // valid only during the raise; an animation that runs on needs its own handle.
    static inline EventList<const UIImage&, QColor, float> GlowAnimationEvent;
    static inline EventList<const UISlider&, float, float> SliderAnimationEvent;
    static inline EventList<const UIRect&, QVector3D, float> ZoomOutAnimationEvent;
    // Names no target, so every subscriber gets the same numbers and has to know for itself what
    // to animate.
    static inline EventList<float, float, bool, float> ShineAnimationEvent;
    // The raiser never calls the callback itself: without a subscriber it does not run, and two
    // subscribers that both call it run it twice. It arrives by reference, so a subscriber that
    // calls it after the raise must copy it first.
    static inline EventList<const SceneObject&, QVector3D, float, float, int, const std::function<void()>&>
        BounceAnimationEvent;
    // UIGroup is only declared here, which is enough for a reference to a vector of it; code that
    // builds or walks the vector needs the full type.
    static inline EventList<const std::vector<UIGroup>&, float, float, bool> FadeUIElementsEvent;
    static inline EventList<const Material&, int, QColor, float> HitOverlayEvent;

    static void FadeInOutAnimationEventCaller(const UIGroup& group1, const UIGroup& group2, float value,
                                              float value2, float value3, bool isLoop) {
        FadeinOutAnimationEvent.Raise(group1, group2, value, value2, value3, isLoop);
    }
    static void GlowAnimationEventCaller(const UIImage& image, QColor value, float value2) {
        GlowAnimationEvent.Raise(image, value, value2);
    }
    static void SliderAnimationEventCaller(const UISlider& slider, float value, float value2) {
        SliderAnimationEvent.Raise(slider, value, value2);
    }
    static void ZoomOutAnimationEventCaller(const UIRect& objToAnimate, QVector3D value, float value2) {
        ZoomOutAnimationEvent.Raise(objToAnimate, value, value2);
    }
    // The list's type shows only float, float, bool, float, so the compiler will not catch swapped
    // numbers; the order is start position, speed, loop, delay.
    static void ShineAnimationEventCaller(float startPos, float speed, bool isLoop, float delay) {
        ShineAnimationEvent.Raise(startPos, speed, isLoop, delay);
    }
    static void BounceAnimationEventCaller(const SceneObject& obj, QVector3D direction, float endPos,
                                           float duration, int loopCount,
                                           const std::function<void()>& callback) {
        BounceAnimationEvent.Raise(obj, direction, endPos, duration, loopCount, callback);
    }
    static void FadeUIElementsEventCaller(const std::vector<UIGroup>& elementsToDFade, float fadeValue,
                                          float duration, bool isActive) {
        FadeUIElementsEvent.Raise(elementsToDFade, fadeValue, duration, isActive);
    }
    // The material is passed as const, so a subscriber that changes its look has to do so through
    // what a const reference allows or through its own handle.
    static void HitOverlayEventCaller(const Material& mat, int loops, QColor hitColor, float duration) {
        HitOverlayEvent.Raise(mat, loops, hitColor, duration);
    }

    // Dice and camera.
    static inline EventList<int> Throw3dDiceEvent;
    static inline EventList<bool> ChangeDiceVisibility;
    // SceneTransform and SceneObject are two names for engine::Node, so the compiler accepts
    // either where the other is meant.
    static inline EventList<const SceneTransform&> ChangeDiceParent;
    static inline EventList<> OnDiceDropEvent;
    static inline EventList<> DiceReRollEvent;
    // Nothing here ties this to DiceReRollEvent. A part that waits for the end must subscribe
    // before the re-roll is raised, because a subscriber may finish, and raise this, within that
    // same call.
    static inline EventList<> DiceReRollAnimationComplete;
    static inline EventList<> DiceResetDiceEvent;
    // Carries duration, strength, vibrato and randomness but not the roll; the raiser tests no
    // value, so deciding when to raise it is the caller's part.
    static inline EventList<float, float, int, float> OnDiceValue6Event;
    static inline EventList<bool> SetInitialCamera;

    // The value comes from the caller and goes out without a range check, so subscribers receive a
    // result already decided.
    static void Throw3dDiceEventCaller(int rollValue) { Throw3dDiceEvent.Raise(rollValue); }
    static void ChangeDiceVisibilityEventCaller(bool isVisible) { ChangeDiceVisibility.Raise(isVisible); }
    static void ChangeDiceParnetEventCaller(const SceneTransform& transform) {
        ChangeDiceParent.Raise(transform);
    }
    static void OnDiceDropEventCaller() { OnDiceDropEvent.Raise(); }
    static void DiceReRollEventCaller() { DiceReRollEvent.Raise(); }
    static void DiceReRollAnimationCompleteEventCaller() { DiceReRollAnimationComplete.Raise(); }
    static void DiceResetDiceEventCaller() { DiceResetDiceEvent.Raise(); }
    static void OnDiceValue6EventCaller(float duration, float strength, int vibrato, float randomness) {
        OnDiceValue6Event.Raise(duration, strength, vibrato, randomness);
    }
    static void SetInitalCameraEventCaller(bool isAnimate) { SetInitialCamera.Raise(isAnimate); }

    // Warriors, indicators and the map.
    static inline EventList<> SetIndicatorPositionEvent;
    static inline EventList<> DisableIndicationEvent;
    static inline EventList<> DissolveInWarriorMesh;
    static inline EventList<> RemoveMapMaterial;

    static void SetIndicatorPositionEventCaller() { SetIndicatorPositionEvent.Raise(); }
    static void DisableIndicationEventCaller() { DisableIndicationEvent.Raise(); }
    static void DissolveInWarriorMeshEventCaller() { DissolveInWarriorMesh.Raise(); }
    static void RemoveMapMaterislEventCaller() { RemoveMapMaterial.Raise(); }

    // Cards, boosters and coins.
    static inline EventList<> PlayerTurnEvent;
    static inline EventList<> CardAnimationBoundryVfxEvent;
    static inline EventList<const Material&> DissolveCardVfxEvent;
    static inline EventList<const Material&> ActivateOrbVfxEvent;
    // The four pointers are forwarded without a null check and without passing ownership, so a
    // subscriber that keeps one must know that its object lives long enough.
    static inline EventList<WarriorController*, PowerupHandler*, PowerSlot*, CellHandler*>
        PowerUpObstacleInitEvent;
    static inline EventList<PowerType, PowerSlot*> PowerUpObstacleCardSelectedEvent;
    // Has no argument, so a subscriber must tell from its own state which selection ended.
    static inline EventList<> SelectionCancelledEvent;
    static inline EventList<int, QVector3D> CoinObstacleCollectedEvent;
    static inline EventList<int> ReloadPreviousCoinValue;

    static void PlayerTurnEventCaller() { PlayerTurnEvent.Raise(); }
    static void CardAnimationBoundryVfxEventCaller() { CardAnimationBoundryVfxEvent.Raise(); }
    static void DissolveCardVfxEventCaller(const Material& material) { DissolveCardVfxEvent.Raise(material); }
    static void ActivateOrbVfxEventCaller(const Material& material) { ActivateOrbVfxEvent.Raise(material); }
    static void PowerUpObstacleInitEventCaller(WarriorController* warrior, PowerupHandler* powerupHandler,
                                               PowerSlot* powerSlot, CellHandler* cell) {
        PowerUpObstacleInitEvent.Raise(warrior, powerupHandler, powerSlot, cell);
    }
    static void PowerUpObstacleCardSelectedEventCaller(PowerType power, PowerSlot* slot) {
        PowerUpObstacleCardSelectedEvent.Raise(power, slot);
    }
    static void SelectionCancelledEventCaller() { SelectionCancelledEvent.Raise(); }
    static void CoinObstacleCollectedEventCaller(int value, QVector3D position) {
        CoinObstacleCollectedEvent.Raise(value, position);
    }
    static void ReloadPreviousCoinValueEventCaller(int value) { ReloadPreviousCoinValue.Raise(value); }

    // Banners, prompts and dialogues.
    static inline EventList<> WordCollisionTextAnimEvent;
    static inline EventList<> GoHeavenTextAnimEvent;
    // The index is not checked here; a subscriber that uses it to pick from a list has to check
    // the range itself.
    static inline EventList<int> TurnTextAnimEvent;
    static inline EventList<> StompEffectTextAnimEvent;
    static inline EventList<PromptType> UserPromptTextAnimEvent;
    // The name is a reference to the caller's string, possibly a temporary one, so a subscriber
    // that shows it after the raise must copy it.
    static inline EventList<DialougeType, const QString&, int> UserdialougeTextAnimEvent;
    // Only the start names the prompt. Restart and stop carry nothing, so a subscriber that needs
    // the prompt later has to remember it from here.
    static inline EventList<PromptType> PlayerReminderTimerStartEvent;
    static inline EventList<> PlayerReminderTimerRestartEvent;
    static inline EventList<> PlayerReminderTimerStopEvent;

    static void WordCollisionTextAnimEventCaller() { WordCollisionTextAnimEvent.Raise(); }
    static void GoHeavenTextAnimEventCaller() { GoHeavenTextAnimEvent.Raise(); }
    static void TurnTextAnimEventCaller(int animIndex) { TurnTextAnimEvent.Raise(animIndex); }
    static void StompEffectTextAnimEventCaller() { StompEffectTextAnimEvent.Raise(); }
    static void UserPromptTextAnimEventCaller(PromptType type) { UserPromptTextAnimEvent.Raise(type); }
    // In the scripted first match, "use a card or the dice" is told as "use the dice".
    static void UserdialougeTextAnimEventCaller(DialougeType dialouge, const QString& name, int steps);
    static void PlayerReminderTimerStartEventCaller(PromptType prompt) {
        PlayerReminderTimerStartEvent.Raise(prompt);
    }
    static void PlayerReminderTimerRestartEventCaller() { PlayerReminderTimerRestartEvent.Raise(); }
    static void PlayerReminderTimerStopEventCaller() { PlayerReminderTimerStopEvent.Raise(); }

    // Menus, story and jigsaw.
    static inline EventList<> InitializeJigsawNoti;
    static inline EventList<> InitializStoryNoti;
    static inline EventList<> MapFtueEvent;
    // Carries the screen by value, so a subscriber can act on it without asking any other part
    // which screen is meant.
    static inline EventList<ScreenNames> OnMainMenuSwiped;
    static inline EventList<> jigsawHintEvent;
    static inline EventList<> storyHintEvent;

    static void InitializeJigsawNotiEventCaller() { InitializeJigsawNoti.Raise(); }
    static void InitializStoryNotiEventCaller() { InitializStoryNoti.Raise(); }
    static void MapFtueEventCaller() { MapFtueEvent.Raise(); }
    static void OnMainMenuSwipedEventCaller(ScreenNames screen) { OnMainMenuSwiped.Raise(screen); }
    static void JigsawHintEventCaller() { jigsawHintEvent.Raise(); }
    static void StoryHintEventCaller() { storyHintEvent.Raise(); }

    // Simulation recording: one cell of the balancing log, written only while recording.
    static inline EventList<int, const QString&, const QString&, bool> SaveDataToSpecificColumnEvent;
    static void SaveDataToSpecificColumnEventCaller(int row, const QString& headerName,
                                                    const QString& newData, bool isSummary) {
        // The check sits in the raiser, so raising the list directly would get past it. The caller
        // has already built both texts by now, so a cleared flag saves the write but not the
        // formatting.
        if (isRecordingEvents) SaveDataToSpecificColumnEvent.Raise(row, headerName, newData, isSummary);
    }
};

// The scripted first match's own bus, of the same form.
class FtueEventManager {
public:
    // Each event owns its list, so raising this one reaches no subscriber of EventManager, and
    // receivers have to unsubscribe from it separately.
    static inline EventList<> StopFingerAnimationEvent;

    static void StopFingerAnimationEventCaller() { StopFingerAnimationEvent.Raise(); }
};
