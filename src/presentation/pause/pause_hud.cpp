/*
 * Drives the hamburger menu of a match: it opens, closes with an animation or at once, and leads
 * to the pause and help screens. The hamburger carries one of two listeners, swapped whenever the
 * menu changes state, while `open` records that state. The turn and the slides share one tween id,
 * so a new movement first ends the earlier one. While the help button's tip runs, `helpTipRunning`
 * blocks the animated close and the pause screen; opening the help screen ends the tip.
 */
#include "presentation/pause/pause_hud.h"

#include "presentation/hud/game_hud.h"

#include "core/audio_controller.h"
#include "core/event_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/runtime/control_reach.h"
#include "engine/time/tween.h"
#include "match/user_data.h"
#include "presentation/hud/power_slot.h"
#include "shell/user_interface.h"

#include <utility>

ENGINE_BEHAVIOUR(PauseHud);

namespace {
constexpr const char* kHamAnim = "HamAnim";
constexpr const char* kDimId = "tutorialMenuDim";
// Over the tips' canvas, which the level draws at 100.
constexpr int kAboveTips = 150;
constexpr float kFingerPulse = 0.5f, kFingerScale = 1.2f, kDimmed = 0.5f;
}  // namespace

void PauseHud::Start() {
    // The same control under a second handle, so turning this one turns the button.
    hamburgerRectTransform = hamburgerButton;
    // `EndHelpButtonFtue` shows it again once the tip has happened.
    if (GameHUD::MenuButtonsHidden()) hamburgerButton.SetActive(false);
    SetHamburgerAction(true);
    blackTint.AddListener([this] { OnHamburgerResetAnim(false); }, watch());
    pauseButton.AddListener([this] { OpenPauseScreen(false); }, watch());
    helpButton.AddListener([this] { OpenHelpScreen(); }, watch());
}

void PauseHud::SetHamburgerAction(bool opens) {
    // Without this, a tap would run the old handler as well as the new one. Listeners added from
    // elsewhere would go too.
    hamburgerButton.RemoveAllListeners();
    if (opens)
        hamburgerButton.AddListener([this] { OnHamburgerPressed(); }, watch());
    else
        hamburgerButton.AddListener([this] { OnHamburgerResetAnim(true); }, watch());
}

// The turn is relative to the current angle: with a value of 90, opening goes from 0 to 90 and
// closing by -90 back to 0. The button takes no taps meanwhile, since a turn begun halfway would
// end at the wrong angle.
void PauseHud::Turn(float degrees) {
    const engine::Button ham = hamburgerButton;
    ham.SetInteractable(false);
    hamburgerRectTransform.TweenRotation(hamburgerRectTransform.localRotation() + degrees, inAnimDuraion)
        .Id(kHamAnim)
        .OnComplete([ham] { ham.SetInteractable(true); });
}

void PauseHud::Slide(const engine::Widget& button, float x, float delay, float seconds, engine::Ease ease) {
    const QVector2D to(x, button.anchoredPosition().y());
    button.TweenAnchoredPosition(to, seconds).Ease(ease).Delay(delay).RealTime().Id(kHamAnim);
}

void PauseHud::OnHamburgerPressed() {
    engine::PauseTweens(kHamAnim);
    engine::KillTweens(kHamAnim);
    Turn(rotateValue);
    // With fewer than two buttons nothing slides, but the hamburger and the tint still work.
    if (buttons.size() > 1) {
        Slide(buttons[0], inXPos, inFirstButtonDelay, inAnimDuraion, inAnimEase);
        Slide(buttons[1], inXPos, inSecondButtonDelay, inAnimDuraion, inAnimEase);
    }
    SetHamburgerAction(false);
    const engine::Button tint = blackTint;
    tint.SetActive(true);
    // The tint answers only after its fade of 0.25 s, so a hasty second tap on it does not shut
    // the menu that is just opening.
    tint.TweenAlpha(0.75f, 0.25f).OnComplete([tint] { tint.SetInteractable(true); });
    if (auto* audio = AudioController::con())
        audio->PlayUISFX(engine::LoadClip(buttonSfx->toStdString()), false);
    open = true;
}

void PauseHud::OnHamburgerResetAnim(bool playAudio) {
    if (helpTipRunning) return;  // the help button's tip keeps the menu open
    engine::PauseTweens(kHamAnim);
    engine::KillTweens(kHamAnim);
    Turn(-rotateValue);
    if (buttons.size() > 1) {
        Slide(buttons[1], outXPos, outSecondButtonDelay, outAnimDuraion, outAnimEase);
        Slide(buttons[0], outXPos, outThirdButtonDelay, outAnimDuraion, outAnimEase);
    }
    SetHamburgerAction(true);
    // Ends the fade in, whose completion would make the hidden tint answer taps again.
    blackTint.KillTweens();
    blackTint.SetAlpha(0);
    blackTint.SetActive(false);
    blackTint.SetInteractable(false);
    if (playAudio)
        if (auto* audio = AudioController::con())
            audio->PlayUISFX(engine::LoadClip(buttonSfx->toStdString()), false);
    open = false;
}

// The instant close, for when a screen is about to open. It sets absolute values, angle 0 and the
// outer x, so it is right from any point of a running animation.
void PauseHud::OnHamburgerReset() {
    engine::KillTweens(kHamAnim);
    hamburgerRectTransform.SetLocalRotation(0);
    // The turn that was just ended would have done this on completion; without it the button could
    // stay dead.
    hamburgerButton.SetInteractable(true);
    for (size_t i = 0; i < 2 && i < buttons.size(); ++i)
        buttons[i].SetAnchoredPosition({outXPos, buttons[i].anchoredPosition().y()});
    SetHamburgerAction(true);
    blackTint.KillTweens();
    blackTint.SetAlpha(0);
    blackTint.SetActive(false);
    open = false;
}

void PauseHud::EnableForTutorial(bool active, float seconds) {
    if (!active && open) OnHamburgerResetAnim(false);
    const engine::Button ham = hamburgerButton;
    // An id of its own, so the dimming and the menu's movement do not end each other, and a newer
    // fade replaces an older one.
    engine::KillTweens(kDimId);
    ham.TweenAlpha(active ? 1 : kDimmed, seconds).Id(kDimId).OnComplete([ham, active] {
        ham.SetInteractable(active);
    });
}

namespace {
// Once the match has ended its results lead on; a menu opened under them would return to a dead match.
bool MatchOver() {
    return UserData::gamestate != UserData::GameState::NA;
}
}  // namespace

void PauseHud::OpenPauseScreen(bool atQuit) {
    if (helpTipRunning || MatchOver()) return;
    EventManager::PlayerReminderTimerStopEventCaller();
    OnHamburgerReset();
    // Set before the switch, because the pause screen reads it in its `Start`. The same value goes
    // along as the screen's argument for the case without a HUD.
    if (GameHUD* hud = GameHUD::instance) hud->isQuit = atQuit;
    if (auto* hub = UserInterface::instance()) hub->SwitchScreen(ScreenNames::PauseScreen, atQuit);
}

bool PauseHud::OnBackKey() {
    // A lifted card comes before the menu, and the result of the tap is returned as it is: if it
    // fails, the steps below are not tried.
    if (GameHUD* hud = GameHUD::instance; hud && hud->selectedSlot)
        return engine::TapControl(hud->selectedSlot->closeButton());
    if (open) return engine::TapControl(hamburgerButton);
    if (!engine::CanReach(hamburgerButton)) return false;
    OpenPauseScreen(false);
    return true;
}

bool PauseHud::StartHelpButtonFtue() {
    if (!helpButton) return false;
    helpTipRunning = true;
    // An open menu is left alone, since the relative turn would rotate the hamburger a second
    // time.
    if (!open) OnHamburgerPressed();
    // The tip's own tint dims the board; the menu's would darken it twice over.
    blackTint.KillTweens();
    blackTint.SetAlpha(0);
    blackTint.SetActive(false);
    engine::Widget(node()).Set("z", kAboveTips);
    // Only Help answers: the menu stays open and the settings wait.
    pauseButton.SetInteractable(false);
    engine::KillTweens(kHelpTipId);
    if (helpFinger) {
        helpFinger.SetActive(true);
        helpFinger.SetLocalScale(1);
        // Starting from 1, the finger grows to 1.2 in 0.5 s and shrinks back in another 0.5 s.
        helpFinger.TweenScale(kFingerScale, kFingerPulse)
            .Ease(engine::Ease::Linear)
            .Loops(engine::kForever, engine::Loop::Yoyo)
            .RealTime()
            .Id(kHelpTipId);
    }
    return true;
}

void PauseHud::EndHelpButtonFtue() {
    // Reads and clears the flag in one step. A second call, or help opened without the tip, stops
    // here and does not reveal menu buttons that are still meant to be hidden.
    if (!std::exchange(helpTipRunning, false)) return;
    engine::KillTweens(kHelpTipId);
    if (helpFinger) helpFinger.SetActive(false);
    engine::Widget(node()).Set("z", 0);
    pauseButton.SetInteractable(true);
    // The tip has happened: the menu and the view switch are the player's from now on, in this match too.
    if (hamburgerButton) hamburgerButton.SetActive(true);
    if (GameHUD* hud = GameHUD::instance) hud->ShowMenuButtons();
}

void PauseHud::OpenHelpScreen() {
    if (MatchOver()) return;
    // There is no check of `helpTipRunning` before this, as tapping Help is just what the tip
    // waits for.
    EndHelpButtonFtue();
    EventManager::PlayerReminderTimerStopEventCaller();
    OnHamburgerReset();
    if (auto* hub = UserInterface::instance()) hub->SwitchScreen(ScreenNames::HelpScreen);
}
