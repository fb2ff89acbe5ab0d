// The home screen's feature buttons down the right-hand side (daily missions, achievements, the
// leaderboard and the drawer of the game's social pages), and the experience strip under the badge.
#include "core/audio_controller.h"
#include "core/common_utilities.h"
#include "core/engagement_manager.h"
#include "engine/audio/audio_clip.h"
#include "liveops/live_features.h"
#include "menus/home/home_screen.h"
#include "menus/home/leaderboard_entry.h"
#include "menus/home/sound_switches.h"
#include "platform/services.h"
#include "shell/profile/profile_tables.h"
#include "shell/user_interface.h"

namespace {

// Needs a live UserInterface. Callers fetch the model afresh after a setting changes instead of
// holding on to an older reference.
const PlayerSaveData& Model() {
    return *UserInterface::instance()->runTimeData();
}

// Without an engagement manager the event is dropped, so handlers can log unconditionally.
void Log(const char* event) {
    if (auto* engagement = EngagementManager::instance()) engagement->LogFirebaseAnalytics(event);
}

void Play(const QString& clip) {
    if (auto* audio = AudioController::con()) audio->PlayUISFX(engine::LoadClip(clip.toStdString()), false);
}

}  // namespace

// Each listener is added with the screen's watch(), as the handlers reach back into this screen
// through the captured pointer.
void HomeScreen::BindFeatureButtons() {
    dailyMissionsButton.AddListener([this] { OnDailyMissionsButtonPressed(); }, watch());
    achivementButton.AddListener([this] { OnAchivementsButtonPressed(); }, watch());
    _leaderboardButton.AddListener([this] { LeaderboardClick(); }, watch());
    socialButton.AddListener([this] { SocialClicked(); }, watch());
    mailButton.AddListener([this] { ShowAndroidToastMessage(); }, watch());
    soundButton.AddListener([this] { MuteSound(); }, watch());
    musicButton.AddListener([this] { MuteMusic(); }, watch());
    rateButton.AddListener([] { UserInterface::instance()->ShowPopup(ScreenNames::RateUS, {}, true); },
                           watch());
}

// "Lv. 3: XP left 110" over a bar filled by the points of this level.
void HomeScreen::ShowExperience() {
    const PlayerSaveData& model = Model();
    playerLevel.SetText(QString::number(model._levelNumber));
    const int required = profile::Levels().GetRequiredXP(model._levelNumber);
    // The points left are those the level requires minus those held: 150 required and 40 held
    // shows 110, with the bar at about 0.27.
    requiredXP.SetText("Lv. " + QString::number(model._levelNumber) + ": " +
                       QString("XP left {0}").replace("{0}", QString::number(required - model._xpScore)));
    // A level that requires no points shows a full bar, which also avoids dividing by zero. The
    // clamp keeps the bar within 0 and 1 when the score passes the requirement.
    xpSlider.Set("value",
                 required > 0 ? std::clamp(float(model._xpScore) / float(required), 0.0f, 1.0f) : 1.0f);
}

void HomeScreen::ShowFeatureButtons() {
    const PlayerSaveData& model = Model();
    leaderboardRect.SetActive(model.totalWins >= 1);
    // With an additionalWinRequirement of 2 the missions button appears at the third win; with 0
    // it appears together with the leaderboard at the first.
    const bool missions = model.totalWins >= model.additionalWinRequirement + 1;
    dailyMissionsButton.SetActive(missions);
    auto* live = LiveFeatures::instance();
    // While missions are locked or the live features are absent, the mission text and the
    // notification mark keep what they last showed.
    if (!missions || !live) return;
    // The missions are updated before they are counted, so the "done/total" text and the unclaimed
    // mark describe the same state.
    live->UpdateMissions();
    const auto done = std::ranges::count_if(live->dailyMissionSOs, &DailyMissionSO::IsComplete);
    dailyMissionText.SetText("Daily Missions<br>" + QString::number(done) + "/" +
                             QString::number(live->dailyMissionSOs.size()));
    missionNotificationImg.SetActive(live->GetUnClaimedMissions() != 0);
}

void HomeScreen::OnAchivementsButtonPressed() {
    Play(missionSfx);
    UserInterface::instance()->SwitchScreen(ScreenNames::AchivementScreen);
    Log("MissionGoldCup_ButtonPressed");
}

void HomeScreen::OnDailyMissionsButtonPressed() {
    Log("DM_mainmenuicon_click");
    // The click is logged before this test, so offline presses are counted too. Offline, the
    // snooze sound is the only response; online, a signed-in player gets the missions screen and
    // others the sign-in popup.
    if (!CommonUtilities::CheckInternetConnection()) return Play(snoozeClip);
    if (SignedIn()) {
        Play(missionSfx);
        UserInterface::instance()->SwitchScreen(ScreenNames::DailyMissions);
    } else if (CommonUtilities::CheckInternetConnection()) {
        UserInterface::instance()->ShowPopup(ScreenNames::MissionsSignInPopup, {}, true);
    }
}

void HomeScreen::LeaderboardClick() {
    // A false result from OpenLeaderboard is answered with the same snooze sound as an offline
    // missions press.
    if (!menus::OpenLeaderboard()) Play(snoozeClip);
}

void HomeScreen::SocialClicked() {
    socialMenuOpened = !socialMenuOpened;
    Play(closeDrawer);
    socialMenu.Set("trigger", socialMenuOpened ? "OPEN" : "CLOSE");
    // Closing needs only the trigger. Opening also refreshes the sound switches, then starts the
    // drawer at alpha 0 so that it fades in from nothing each time.
    if (!socialMenuOpened) return;
    ShowSoundSwitches();
    drawer.SetAlpha(0);
    drawer.TweenAlpha(1, 0.2f).RealTime();
}

void HomeScreen::MuteSound() {
    menus::FlipSetting(&AudioController::SFXToggle, &PlayerSaveData::sfxMuted);
    ShowSoundSwitches();
    // The model is read after the flip, so the event goes out only when the press has turned the
    // sound back on. MuteMusic follows the same order.
    if (!Model().sfxMuted) Log("menu_sound_offbutton_pressed");
}

void HomeScreen::MuteMusic() {
    menus::FlipSetting(&AudioController::MusicToggle, &PlayerSaveData::musicMuted);
    ShowSoundSwitches();
    if (!Model().musicMuted) Log("menu_music_offbutton_pressed");
}

// The switches are drawn from the saved settings rather than from the press itself, so they also
// come out right when the drawer opens.
void HomeScreen::ShowSoundSwitches() {
    soundButton.Set("off", Model().sfxMuted);
    musicButton.Set("off", Model().musicMuted);
}

void HomeScreen::ShowAndroidToastMessage() {
    UserInterface::instance()->_ShowAndroidToastMessage("Mail us at " +
                                                        platform::services().settings().supportEmail + " ");
}
