// The hand slot's drag onto the play box, and the play: the flight of the card's face to the middle of
// the board, its dissolve, and the hand-over to the card handler.
#include "core/event_manager.h"
#include "dice/match_dice.h"
#include "engine/runtime/drag.h"
#include "engine/runtime/templates.h"
#include "engine/time/delay.h"
#include "engine/time/tween.h"
#include "match/game_controller.h"
#include "match/player_controller.h"
#include "presentation/hud/fan_layout.h"
#include "presentation/hud/game_hud.h"
#include "presentation/hud/hud_cards.h"
#include "presentation/hud/player_ui.h"
#include "presentation/hud/power_card.h"
#include "presentation/hud/power_slot.h"

namespace {

// Fade time in seconds for the play box and for straightening a card as its drag starts.
constexpr float kBoxFade = 0.25f;
// The flight, on the game clock: the move, the growth, the hold, then the dissolve on real time.
constexpr float kFlight = 0.55f, kGrowDelay = 0.1f, kGrow = 0.5f, kHoldUntil = 2.6f;
// kOrbWait counts from the start of the dissolve, and the other two delays both count from the end
// of that wait. At normal game speed the shake comes 1.0 s and the hand-over 2.6 s after the
// dissolve starts. With the 2.6 s of flight and hold before it, a play takes about 5.2 s from
// launch to hand-over.
constexpr float kOrbWait = 0.3f, kFaceFade = 1, kShakeAfter = 0.7f, kHandOverAfter = 2.3f;

// Null when no match is running or its active dice are of another type, so callers test the result
// before use.
MatchDice* Dice() {
    GameController* match = GameController::instance();
    return match ? dynamic_cast<MatchDice*>(match->activeDice) : nullptr;
}

// True while the seat has a swap or steal enabled; a drag begun then does not bring up the play
// box. No seat counts as nothing pending.
bool ExchangePending(const PlayerController* seat) {
    return seat && (seat->swapPowerEnable || seat->stealPowerEnable);
}

}  // namespace

float PowerSlot::DistanceToPlayBox() const {
    // With no play box the distance is huge, so at ordinary thresholds no drop counts as a play
    // and the card goes back to the fan.
    if (!_playBox) return 1e9f;
    return (rect().position() - _playBox.position()).length();
}

// Glow and label take turns: one is shown exactly when the other is hidden.
void PowerSlot::LightPlayBox(bool near) const {
    if (!_playBox) return;
    engine::Node(_playBox.node().Find("playBoxGlow")).SetActive(near);
    engine::Node(_playBox.node().Find("playBoxLabel")).SetActive(!near);
}

void PowerSlot::HidePlayBox() {
    if (!_playBox) return;
    // A fade begun by a drag may still be running and would overwrite the alpha set next, so it is
    // stopped first.
    _playBox.KillTweens();
    _playBox.SetGroupAlpha(0);
}

void PowerSlot::PowerCardDragStart() {
    if (TutorialRefusesDrag()) return;
    EventManager::PlayerReminderTimerStopEventCaller();
    // Swipes go off even for a card that cannot be played; PowerCardDropped turns them on again
    // before it looks at playability, so the two stay paired.
    if (GameController* match = GameController::instance()) match->EnableSwipe(false);
    if (!isPlayable()) {
        if (PlayerUI* panel = Panel()) panel->PlayInvalidSound();
        return;
    }
    // A card that is already lifted keeps its stored place, which would otherwise be overwritten
    // with the lifted one.
    if (_isSelected) return;
    // The place in the fan is read before the card changes parent, since sibling index and
    // anchored position are relative to the parent.
    defaultLayer = rect().siblingIndex();
    _startPos = rect().anchoredPosition();
    _startRot = rect().localRotation();
    if (_selectedParent) rect().SetParent(_selectedParent);
    rect().KillTweens();
    rect().TweenRotation(0, kBoxFade);
    if (_playBox && !ExchangePending(_playerController)) {
        _playBox.SetActive(true);
        LightPlayBox(false);
        _playBox.TweenAlpha(1, kBoxFade);
    }
}

void PowerSlot::PowerCardPlaying(QVector2D canvasPoint) {
    if (TutorialRefusesDrag()) return;
    // Set before the playability check, so it records that the pointer moved, whether or not the
    // card followed.
    isBeingDragged = true;
    if (!isPlayable() || _isSelected) return;
    rect().SetPosition(canvasPoint);
    // Measured after the move and with the same strict test as the drop, so the glow matches what
    // letting go would do. At the default threshold of 50, a card offset by (30, 40) is exactly 50
    // away and does not count, while (30, 39) is about 49.2 away and does.
    LightPlayBox(DistanceToPlayBox() < _playCardDetectionThreshold);
}

void PowerSlot::PowerCardDropped() {
    if (TutorialRefusesDrag()) return;
    // A release without any drag movement in between never plays the card, even when it lies over
    // the box.
    const bool wasDragged = isBeingDragged;
    isBeingDragged = false;
    if (GameController* match = GameController::instance()) match->EnableSwipe(true);
    if (wasDragged && isPlayable() && !_isSelected && DistanceToPlayBox() < _playCardDetectionThreshold) {
        PlaySelectedCard();
    } else {
        // Only a playable card can have left the fan, so a greyed one has nothing to undo.
        if (isPlayable()) UnSelectCard();
        EventManager::PlayerReminderTimerRestartEventCaller();
        // The scripted match keeps showing where the taught card goes.
        if (DraggedInTutorial() && isPlayable()) {
            if (GameHUD* hud = GameHUD::instance) hud->ShowPlayBoxHint();
            // Leaving here skips the fade below, so the play box stays in view.
            return;
        }
    }
    if (_playBox) _playBox.TweenAlpha(0, kBoxFade);
}

void PowerSlot::PowerCardPlayed() {
    PlayerUI* panel = Panel();
    if (isFtueRunning && panel && !IsBot()) panel->StopPowerFtue();
    if (InTutorialMatch() && !IsBot())
        LogEvent(powerType == PowerType::Revive ? "FTUE_FirstPowerUsed" : "FTUE_SecondPowerUsed");
    if (panel) {
        panel->PauseTimer();
        panel->resetTimer = false;
    }
    if (MatchDice* dice = Dice()) dice->dice().diceValue = dice->dice().prevDiceVal = 0;
    cardSelected = false;
    EventManager::PlayerReminderTimerStopEventCaller();
    if (!IsBot() && !isPlayable()) {
        if (panel) panel->PlayUnavailableSound();
        return;
    }
    // Marked before the flight starts, so that delayed steps which check for a played card leave
    // this one alone while it is in the air.
    played = true;
    interactable = false;
    // The face itself flies; it comes back to the slot, hidden, once it has dissolved.
    engine::Node copy = powerCard->node();
    if (IsBot()) {
        // The count drops as the card takes off, though the bot's list is not changed here: with
        // three cards held it shows two. The size is made an int before the subtraction, so an
        // empty list gives -1 and does not wrap round.
        SetUpBotPower(_playerController, int(_playerController->availablePowers.size()) - 1, false);
        copy.SetActive(true);
    } else if (auto* drag = node().Get<engine::DragSource>()) {
        // The drag control is switched off so that the player cannot pull the card about during
        // its flight.
        drag->SetEnabled(false);
    }
    if (MatchDice* dice = Dice()) dice->OnRollDisable();
    if (!IsBot() && !InTutorialMatch()) LogEvent("Power_Card_UsedByUser");
    if (_playerController && (powerType == PowerType::Even || powerType == PowerType::High ||
                              powerType == PowerType::Low || powerType == PowerType::Odd))
        _playerController->specialDicePowerEnable = true;
    PowerAnimation(copy);
}

void PowerSlot::PowerAnimation(const engine::Node& copy) {
    GameHUD* hud = GameHUD::instance;
    engine::Widget card(copy);
    if (hud && hud->flightLayer()) card.SetParent(hud->flightLayer());
    // Without a flight target the card's own position is the goal, so it grows and turns upright
    // on the spot.
    const QVector2D centre = flightTarget ? flightTarget.position() : card.position();
    // With the default size a hand card grows to 1.4 and a bot's card to 1.4 * 0.6 = 0.84.
    const float size = cardPlayendSize * (IsBot() ? 0.6f : 1.0f);
    if (!IsBot()) {
        if (hud && hud->fan()) hud->fan()->RemoveCard(*this);
        defaultLayer = rect().siblingIndex();
    }
    // The three tweens overlap: the turn ends at 0.5 s, the move at 0.55 s and the growth at 0.6
    // s. The card then rests for 2 s until the callback at 2.6 s starts the dissolve.
    engine::Sequence(watch())
        .Insert(0, card.TweenPosition(centre, kFlight).Ease(engine::Ease::Linear))
        .Insert(kGrowDelay, card.TweenScale(size, kGrow).Ease(engine::Ease::Linear))
        .Insert(0, card.TweenRotation(0, kGrow).Ease(engine::Ease::Linear))
        .InsertCallback(kHoldUntil, [this, copy] { DissolveCard(copy); });
}

void PowerSlot::DissolveCard(const engine::Node& copy) {
    engine::Widget card(copy);
    engine::Delay(kOrbWait,
                  [this, card] {
                      card.TweenAlpha(0, kFaceFade).RealTime();
                      // Grows from whatever size the flight left, so both kinds of card swell by
                      // the same 15 percent: 1.4 becomes 1.61 and 0.84 becomes about 0.97.
                      card.TweenScale(card.localScale().x() * 1.15f, kFaceFade).RealTime();
                      if (PlayerUI* panel = Panel()) panel->PlayCenterCricleVfx();
                      engine::Delay(kShakeAfter,
                                    [] { EventManager::OnDiceValue6EventCaller(0.45f, 0.25f, 20, 100); },
                                    {.owner = watch()});
                      // Runs alongside the shake delay, not after it, and is longer than the
                      // one-second fade, so the face has vanished before it is moved back.
                      engine::Delay(kHandOverAfter,
                                    [this, card] {
                                        // The face goes back under its slot first, because the
                                        // next call may move the slot itself to the used cards.
                                        ReturnFace(card);
                                        OnAnimationComplete();
                                    },
                                    {.owner = watch()});
                  },
                  {.owner = watch()});
}

void PowerSlot::ReturnFace(const engine::Widget& card) {
    // Tweens are stopped before the pose is reset, or a leftover one could change it again.
    card.KillTweens();
    card.SetParent(rect(), true);
    card.Set("x", 0);
    card.Set("y", 0);
    card.SetLocalRotation(0);
    card.SetLocalScale(1);
    // Full alpha is restored while the face is about to be switched off, so it is visible the next
    // time it is activated.
    engine::Group(card.node()).SetGroupAlpha(1);
    card.SetActive(false);
    // A bot's slot serves for its next card too, so it is made ready again; a hand card stays
    // marked as played.
    if (IsBot()) {
        played = false;
        interactable = true;
        SetUpBotPower(_playerController, int(_playerController->availablePowers.size()), false);
    }
}

// The end of the play: a hand card's slot moves to the used cards, then the card kind is handed
// over for its effect. Without a seat nothing is handed over.
void PowerSlot::OnAnimationComplete() {
    PlayerController* seat = _playerController;
    PlayerUI* panel = Panel();
    if (panel && !IsBot()) panel->MoveToUsed(this);
    if (seat) HandOverCard(*seat, powerType, IsBot());
}
