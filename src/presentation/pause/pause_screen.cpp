/*
 * Runs the pause menu: the settings switches, the confirmation before quitting, and the slides
 * that lead back to the match or end it. The sound, music, vibration and FPS handlers change the
 * setting first and then redraw their switch from the save data read anew; the quality handler
 * works out the new level itself. Redraws raise `drawing`, which keeps the switches' handlers
 * quiet. Opening sets the clock to scale 1, and `OutAnim` restores the match speed before the
 * screen slides away. The small game screen at the end hands Back to the hamburger menu.
 */
#include "presentation/pause/pause_screen.h"

#include "presentation/hud/game_hud.h"

#include "core/audio_controller.h"
#include "core/constant_vars.h"
#include "core/engagement_manager.h"
#include "core/event_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/clock.h"
#include "engine/time/tween.h"
#include "match/game_controller.h"
#include "obstacles/resume/rewind_data.h"
#include "presentation/effects/graphics_quality.h"
#include "presentation/pause/pause_hud.h"
#include "shell/user_interface.h"

ENGINE_BEHAVIOUR(PauseScreen);
ENGINE_BEHAVIOUR(GameScreen);

namespace {

constexpr float kSlide = 0.3f, kHiddenX = -1800;

void SetTimeScale(float scale) {
    engine::clock().SetTimeScale(scale);
}

// Returned by value, so a model taken before a toggle does not show the change; the handlers call
// this again afterwards. Without a hub the default settings are used.
PlayerSaveData Model() {
    auto* hub = UserInterface::instance();
    return hub ? hub->playerSaveData() : PlayerSaveData{};
}

void LogSetting(const char* event, bool on) {
    if (auto* analytics = EngagementManager::instance())
        analytics->LogFirebaseAnalyticsParams(event, "Value", on);
}

}  // namespace

void PauseScreen::Click(const QString& clip) const {
    if (auto* audio = AudioController::con()) audio->PlayUISFX(engine::LoadClip(clip.toStdString()), false);
}

void PauseScreen::Start() {
    const PlayerSaveData model = Model();
    drawing = true;
    musicToggle.SetIsOn(!model.musicMuted, false);
    sfxToggle.SetIsOn(!model.sfxMuted, false);
    vibrationToggle.SetIsOn(model.isVibrationActive, false);
    drawing = false;
    // Attached only now, so that the values above run no handler.
    const auto attach = [this](const engine::Toggle& toggle, void (PauseScreen::*handler)()) {
        // The FPS and quality switches get their first values in `UpdateButtons`, after this
        // point. The check of `drawing` keeps that from toggling the settings themselves.
        toggle.AddListener(
            [this, handler](bool) {
                if (!drawing) (this->*handler)();
            },
            watch());
    };
    attach(sfxToggle, &PauseScreen::MuteSound);
    attach(musicToggle, &PauseScreen::MuteMusic);
    attach(vibrationToggle, &PauseScreen::ToggleVibration);
    attach(fpsToggle, &PauseScreen::DisplayFps);
    attach(qualityToggle, &PauseScreen::ChangeQualitySettings);
    quitButton.AddListener([this] { QuitButton(); }, watch());
    backToOptionsButton.AddListener([this] { BackToOptions(); }, watch());
    backButton.AddListener([this] { BackButton(); }, watch());
    yesQuitButton.AddListener([this] { YesQuitButton(); }, watch());

    // Both panels start transparent, so the one that is chosen fades in from nothing.
    quitPanel.SetGroupAlpha(0);
    optionsPanel.SetGroupAlpha(0);
    UpdateButtons();
    InAnim();
    // The hamburger's quit opens the screen on its confirmation; a screen opened without a HUD reads its
    // argument instead.
    GameHUD* hud = GameHUD::instance;
    // Must follow `InAnim`, which itself switches to the options; the later call decides which
    // panel `quitShown` names.
    if (hud ? hud->isQuit : screenParams().toBool()) SwitchPannel(true, 0);
    // Used up here, so that the next ordinary opening starts on the options.
    if (hud) hud->isQuit = false;
}

void PauseScreen::UpdateButtons() {
    const PlayerSaveData model = Model();
    // Sound and music are stored as "muted", the reverse of the switch: `sfxMuted` false draws as
    // "On". Vibration and FPS are stored the way they are shown.
    AnimateButton(sfxToggle, sfxText, !model.sfxMuted, {});
    AnimateButton(musicToggle, musicText, !model.musicMuted, {});
    AnimateButton(vibrationToggle, VibrationText, model.isVibrationActive, {});
    AnimateButton(fpsToggle, fpsText, model.isFpsDisplayed, {});
    const bool high = model.QualitySettings == GraphicsQuality::kHigh;
    AnimateButton(qualityToggle, qualityText, high, high ? "Hi" : "Lo");
}

void PauseScreen::AnimateButton(const engine::Toggle& toggle, const engine::Label& label, bool isOn,
                                const QString& text) {
    // The kit's switch reports every change of its value; a redraw is not the player's tap.
    drawing = true;
    toggle.SetIsOn(isOn, false);
    drawing = false;
    // An empty text means a plain "On" or "Off"; the quality switch passes its own "Hi" or "Lo".
    label.SetText(text.isEmpty() ? (isOn ? "On" : "Off") : text);
    // A redraw also sets the clock, so calling this outside the menu would change the speed of a
    // running match.
    SetTimeScale(1);
}

void PauseScreen::InAnim() {
    SetTimeScale(1);
    Click(pauseScreenCloseClip);
    _blurBackGround.TweenAlpha(1, kSlide).RealTime();
    root.TweenAnchoredPosition({0, root.anchoredPosition().y()}, kSlide).RealTime();
    SwitchPannel(false, 0);
}

// Fades one panel out and then the other in. Both lose their input at once, and the new one gets
// it back only when fully shown, so a tap cannot land on a panel that is on its way out. With a
// delay of 0.3 the change takes 0.4 s: 0.3 out and 0.1 in.
void PauseScreen::SwitchPannel(bool showQuitMennu, float delayDisapper) {
    optionsPanel.SetInteractable(false);
    quitPanel.SetInteractable(false);
    quitShown = showQuitMennu;
    // The callbacks hold copies of the handles instead of `this`.
    const engine::Group options = optionsPanel, quit = quitPanel;
    if (showQuitMennu) {
        // Ends the spin of an earlier visit, so that showing the confirmation again does not run
        // two.
        vuvuvavShine.KillTweens();
        vuvuvavShine.TweenRotation(-180, vuvuvavShineDuration)
            .Ease(engine::Ease::Linear)
            .Loops(engine::kForever, engine::Loop::Incremental)
            .RealTime()
            .Id(vuvuvavShine.object());
        options.TweenAlpha(0, delayDisapper).RealTime().OnComplete([options, quit] {
            options.SetActive(false);
            quit.SetActive(true);
            quit.TweenAlpha(1, 0.1f).RealTime().OnComplete([quit] { quit.SetInteractable(true); });
        });
    } else {
        quit.TweenAlpha(0, delayDisapper).RealTime().OnComplete([options, quit] {
            options.SetActive(true);
            quit.SetActive(false);
            options.TweenAlpha(1, 0.1f).RealTime().OnComplete([options] { options.SetInteractable(true); });
        });
    }
}

void PauseScreen::OutAnim(const std::function<void()>& callback, bool /*isQuit*/) {
    // The speed is set before the slide because these tweens, unlike those of `InAnim`, are not
    // marked `RealTime`. The callback runs when the slide is over, so the screen is not switched
    // in the middle of it.
    SetTimeScale(ConstantVars::DEFAULT_SPEED());
    Click(pauseScreenCloseClip);
    _blurBackGround.TweenAlpha(0, kSlide);
    root.TweenAnchoredPosition({kHiddenX, root.anchoredPosition().y()}, kSlide).OnComplete([callback] {
        if (callback) callback();
    });
}

void PauseScreen::QuitButton() {
    Click(commonClickClip);
    // The 0.3 s lets the options fade out in view; `Start` passes 0 because nothing is visible
    // yet.
    SwitchPannel(true, 0.3f);
}

void PauseScreen::BackToOptions() {
    Click(commonClickClip);
    SwitchPannel(false, 0.3f);
}

void PauseScreen::BackButton() {
    Click(commonClickClip);
    OutAnim([this] { GoBackFromPause(); }, false);
}

void PauseScreen::YesQuitButton() {
    Click(commonClickClip);
    OutAnim([this] { QuitGame(); }, true);
    // The quit match can never be rewound, even before the slide has ended: its snapshots go at once.
    if (auto* hub = UserInterface::instance()) hub->isRewind = false;
    TurnHistory::Instance().entries.clear();
}

void PauseScreen::GoBackFromPause() {
    if (auto* hub = UserInterface::instance()) hub->SwitchScreen(goBackScreen());
    // `OpenPauseScreen` stopped the reminder, and this starts its last prompt with a full count.
    // If no count was ever started, the timer ignores it.
    EventManager::PlayerReminderTimerRestartEventCaller();
}

// A level that set no match up has nothing to end: the quit leaves it for the menus, as the game screen's
// way out does.
void PauseScreen::QuitGame() {
    // `OutAnim` has just set the match speed; what follows the match runs at scale 1 again.
    SetTimeScale(1);
    if (auto* match = GameController::instance())
        match->GameOver(true, false);
    else if (auto* hub = UserInterface::instance())
        hub->SwitchScreen(ScreenNames::Loading, false);
}

void PauseScreen::MuteSound() {
    if (auto* audio = AudioController::con()) audio->SFXToggle();
    // Read after the toggle, so the switch shows what was stored and not what was tapped. Without
    // an audio controller nothing changes, and the redraw puts the tapped switch back.
    const bool on = !Model().sfxMuted;
    AnimateButton(sfxToggle, sfxText, on, {});
    LogSetting("SFX_Set_MainMenu", on);
    Click(clickClipAudio);
}

void PauseScreen::MuteMusic() {
    if (auto* audio = AudioController::con()) audio->MusicToggle();
    const bool on = !Model().musicMuted;
    AnimateButton(musicToggle, musicText, on, {});
    LogSetting("Music_Set_MainMenu", on);
    Click(clickClipAudio);
}

void PauseScreen::ToggleVibration() {
    // The same steps as for sound and music, except that the stored value needs no reversing.
    if (auto* audio = AudioController::con()) audio->ToggleVibration();
    const bool on = Model().isVibrationActive;
    AnimateButton(vibrationToggle, VibrationText, on, {});
    LogSetting("Vibration_Set_MainMenu", on);
    Click(clickClipAudio);
}

void PauseScreen::DisplayFps() {
    // The hub, not the audio controller, owns this setting, and the change is not logged.
    if (auto* hub = UserInterface::instance()) hub->ToggleFpsMeter();
    AnimateButton(fpsToggle, fpsText, Model().isFpsDisplayed, {});
    Click(clickClipAudio);
}

void PauseScreen::ChangeQualitySettings() {
    // Low becomes high, and whatever else is stored becomes low, so an unexpected value ends up on
    // a known level after one tap.
    const int level =
        Model().QualitySettings == GraphicsQuality::kLow ? GraphicsQuality::kHigh : GraphicsQuality::kLow;
    const bool high = level == GraphicsQuality::kHigh;
    // Drawn from the level worked out above and not from the model, since the setting is applied
    // only on the next line.
    AnimateButton(qualityToggle, qualityText, high, high ? "Hi" : "Lo");
    GraphicsQuality::ChangeQualitySetting(level);
    LogSetting("Graphics_Set_MainMenu", high);
    Click(clickClipAudio);
}

bool GameScreen::OnBackKey() {
    // Looked up at each press. With no menu in the scene the answer is false: Back was not used
    // here.
    auto* menu = engine::FindFirst<PauseHud>();
    return menu && menu->OnBackKey();
}

void GameScreen::QuitGame() {
    // Leaves for the loading screen directly, without the `GameOver` call that the pause screen
    // makes for a running match.
    if (auto* hub = UserInterface::instance()) hub->SwitchScreen(ScreenNames::Loading, false);
}
