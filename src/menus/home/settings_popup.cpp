/*
 * Connects the popup's switches and buttons to the player model, the games sign-in and the hub's
 * other popups. A toggle's change calls its handler, which writes the stored setting and then
 * redraws the switches from the model, so the model and not the widget decides what is shown. The
 * drawing flag keeps that redraw from counting as another press. Awake wires most of the
 * listeners, OnEnable redraws the switches, and Start picks between the login and logout buttons.
 */
#include "menus/home/settings_popup.h"

#include "core/audio_controller.h"
#include "core/common_utilities.h"
#include "core/engagement_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/time/delay.h"
#include "engine/time/tween.h"
#include "menus/home/home_screen.h"
#include "menus/home/sound_switches.h"
#include "platform/services.h"
#include "shell/screen_shot.h"
#include "shell/signin/shine.h"
#include "shell/user_interface.h"

ENGINE_BEHAVIOUR(SettingPopUp);

namespace {

const PlayerSaveData& Model() {
    return *UserInterface::instance()->runTimeData();
}

// The claimed rewards' sleep marks on the map would show through the popup.
void ShowMapSleepMarks(bool shown, const void* by) {
    // Without a home screen this does nothing. Awake hides the marks and OnDestroy shows them
    // again, both passing this popup as `by`.
    if (auto* home = engine::FindFirst<HomeScreen>()) home->ShowSleepMarks(shown, by);
}

}  // namespace

void SettingPopUp::Awake() {
    BaseScreen::Awake();
    ShowMapSleepMarks(false, this);
    backButton.AddListener([this] { ClosePopup(); }, watch());
    // The popup goes first, so the picture shows the map; the hub runs the share, which outlives the popup.
    shareButton.AddListener(
        [this] {
            // Offline the press ends here with the popup still open, because the check comes
            // before ClosePopup.
            if (!CommonUtilities::CheckInternetConnection()) return;
            ClosePopup();
            auto* hub = UserInterface::instance();
            engine::Delay(1, [hub] { hub->StartRoutine(hub->TakeScreenshotAndShare()); },
                          {.owner = hub->watch()});
        },
        watch());
    mailButton.AddListener(
        [] {
            UserInterface::instance()->_ShowAndroidToastMessage("Mail: " +
                                                                platform::services().settings().supportEmail);
        },
        watch());
    rateButton.AddListener([] { UserInterface::instance()->ShowPopup(ScreenNames::RateUS, {}, true); },
                           watch());
    // The social pages, each with its analytics name.
    const std::pair<const engine::Button*, std::pair<const char*, QString platform::PublisherLinks::*>>
        socials[] = {{&facebookButton, {"fb_pressed", &platform::PublisherLinks::facebook}},
                     {&instagramButton, {"insta_pressed", &platform::PublisherLinks::instagram}},
                     {&discordButton, {"discord_pressed", &platform::PublisherLinks::discord}},
                     {&twitterButton, {"twtr_pressed", &platform::PublisherLinks::twitter}}};
    // Each listener copies the event name and the member pointer, so nothing refers to the local
    // array once Awake returns. The link itself is read from the settings at the moment of the
    // press.
    for (const auto& [button, social] : socials)
        button->AddListener(
            [event = social.first, link = social.second] {
                if (auto* engagement = EngagementManager::instance()) engagement->LogFirebaseAnalytics(event);
                platform::services().links().Open(platform::services().settings().links.*link);
            },
            watch());
    sfxToggle.AddListener(
        [this](bool) {
            // While DrawSwitches sets the toggles, drawing is true and a change is ignored;
            // otherwise a redraw could flip the very setting it is showing. The other four toggles
            // do likewise.
            if (!drawing) MuteSound();
        },
        watch());
    musicToggle.AddListener(
        [this](bool) {
            if (!drawing) MuteMusic();
        },
        watch());
    vibrationToggle.AddListener(
        [this](bool) {
            if (!drawing) ToggleVibration();
        },
        watch());
    fpsToggle.AddListener(
        [this](bool) {
            if (!drawing) DisplayFps();
        },
        watch());
    qualityToggle.AddListener(
        [this](bool) {
            if (!drawing) ChangeQualitySettings();
        },
        watch());
}

void SettingPopUp::OnDestroy() {
    ShowMapSleepMarks(true, this);
}

void SettingPopUp::OnEnable() {
    UserInterface::instance()->swipeAllowed = false;
    DrawSwitches();
    shell::ShowFrameRate(Model().isFpsDisplayed);
}

void SettingPopUp::Start() {
    CheckLoginState();
    loginButton.AddListener(
        [] { UserInterface::instance()->ShowPopup(ScreenNames::ProfileLoginScreen, {}, true); }, watch());
    logoutButton.AddListener(
        [] { UserInterface::instance()->ShowPopup(ScreenNames::ProfileLogoutScreen, {}, true); }, watch());
}

// The switches show the stored model; drawing them fires no change.
void SettingPopUp::DrawSwitches() {
    const PlayerSaveData& model = Model();
    drawing = true;
    sfxToggle.SetIsOn(!model.sfxMuted, false);
    musicToggle.SetIsOn(!model.musicMuted, false);
    vibrationToggle.SetIsOn(model.isVibrationActive, false);
    fpsToggle.SetIsOn(model.isFpsDisplayed, false);
    // Only a stored 5 counts as high; any other value shows the switch off and the text Lo.
    qualityToggle.SetIsOn(model.QualitySettings == 5, false);
    qualityText.SetText(model.QualitySettings == 5 ? "Hi" : "Lo");
    drawing = false;
}

void SettingPopUp::Click() {
    if (auto* audio = AudioController::con())
        audio->PlayUISFX(engine::LoadClip(clickClipAudio.get().toStdString()), false);
}

void SettingPopUp::LogSwitch(const char* event, bool nowOn) const {
    if (auto* engagement = EngagementManager::instance())
        engagement->LogFirebaseAnalyticsParams(event, "Value", nowOn ? 1 : 0);
}

// Each switch flips the stored setting (its toggle's new value is not used) and saves it at once.
void SettingPopUp::FlipSetting(void (AudioController::*flip)(), bool PlayerSaveData::*field) {
    menus::FlipSetting(flip, field);
    Click();
    // The toggle has already moved by itself; redrawing from the model brings it back in line if
    // the two disagree.
    DrawSwitches();
}

void SettingPopUp::MuteSound() {
    FlipSetting(&AudioController::SFXToggle, &PlayerSaveData::sfxMuted);
    // Read after the flip and negated: sfxMuted going from true to false is logged as 1, sound on.
    LogSwitch("SFX_Set_MainMenu", !Model().sfxMuted);
}

void SettingPopUp::MuteMusic() {
    FlipSetting(&AudioController::MusicToggle, &PlayerSaveData::musicMuted);
    LogSwitch("Music_Set_MainMenu", !Model().musicMuted);
}

void SettingPopUp::ToggleVibration() {
    FlipSetting(&AudioController::ToggleVibration, &PlayerSaveData::isVibrationActive);
    LogSwitch("Vibration_Set_MainMenu", Model().isVibrationActive);
}

void SettingPopUp::DisplayFps() {
    // This switch goes through the hub's own toggle instead of FlipSetting, and logs no event.
    UserInterface::instance()->ToggleFpsMeter();
    Click();
    DrawSwitches();
}

void SettingPopUp::ChangeQualitySettings() {
    Click();
    PlayerSaveData model = UserInterface::instance()->playerSaveData();
    // Switches between two levels: 5 becomes 4, while 4 or any other stored value becomes 5. The
    // edit is made on a copy, so it takes effect only through SetPlayerSaveData.
    model.QualitySettings = model.QualitySettings == 5 ? 4 : 5;
    UserInterface::instance()->SetPlayerSaveData(model);
    DrawSwitches();
    LogSwitch("Graphics_Set_MainMenu", Model().QualitySettings == 5);
}

void SettingPopUp::CheckLoginState() {
    const bool signedIn = platform::services().games().IsAuthenticated();
    loginButton.SetActive(!signedIn);
    logoutButton.SetActive(signedIn);
    // Ends a shine left by an earlier call and returns it to its start, so calling this again
    // neither stacks two sweeps nor leaves one stopped midway.
    engine::KillTweens("SettingShine");
    _shineMaterial.Set("_ShineLocation", 0.0f);
    if (!signedIn) signin::StartShine(watch(), _shineMaterial, 0, shineDuration, "SettingShine");
}

// Shows the signed-in choice of buttons directly, without asking the games service as
// CheckLoginState does.
void SettingPopUp::EnableLogutButton() {
    loginButton.SetActive(false);
    logoutButton.SetActive(true);
}
