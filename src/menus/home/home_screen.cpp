#include "menus/home/home_screen.h"

#include "core/audio_controller.h"
#include "core/common_utilities.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/clock.h"
#include "liveops/live_features.h"
#include "platform/services.h"
#include "shell/model/coin_queue.h"
#include "shell/model/data_manager.h"
#include "shell/profile/profile_tables.h"
#include "shell/signin/login_manager.h"
#include "shell/user_interface.h"
#include "tools/home_developer_keys.h"

ENGINE_BEHAVIOUR(HomeScreen);

void HomeScreen::Awake() {
    profileButton.AddListener([this] { OpenProfile(); }, watch());
    settingButton.AddListener([this] { SettingClicked(); }, watch());
    tutorialButton.AddListener([this] { Open(ScreenNames::TutorialPopupScreen, true); }, watch());
    infoButton.AddListener([this] { InfoClicked(); }, watch());
    shareButton.AddListener(
        [this] {
            if (CommonUtilities::CheckInternetConnection())
                StartRoutine(UserInterface::instance()->TakeScreenshotAndShare());
        },
        watch());
    BindLiveButtons();
    BindFeatureButtons();
    node().Add<HomeDeveloperKeys>();  // acts only while the developer keys are switched on
    // Experience that could not reach the rewards store waits in the queue; the hub runs one sync at a time.
    if (platform::services().reachability().IsReachable())
        UserInterface::instance()->coins().SyncOfflineTransactions();
}

void HomeScreen::Start() {
    ShowPlayer();
    ShowFeatureButtons();
    // The achievements are measured afresh; reaching a milestone count is logged once.
    if (auto* features = LiveFeatures::instance()) {
        features->InitAchivemnets();
        features->GetCompletedAchivements();
    }
    RunDailyReset();
    RefreshLiveButtons();
    TurnShines();
}

void HomeScreen::ShowPlayer() {
    const auto model = UserInterface::instance()->runTimeData();
    playerAvatar.SetSource(profile::Sprites().GetAvatar(model->_avatarId));
    playerName.SetText(model->_name);
    playerFlag.SetText(profile::Countries().GetFlag(model->_country));
    ShowExperience();
}

// A second tap within a second opens no second popup.
void HomeScreen::SettingClicked() {
    const double now = engine::clock().RealTime();
    if (now - lastSettingsTap < 1) return;
    lastSettingsTap = now;
    UserInterface::instance()->ShowPopup(ScreenNames::SettingPopup, {}, true);
}

void HomeScreen::OpenProfile() {
    UserInterface::instance()->SwitchScreen(ScreenNames::Profile);
}

void HomeScreen::InfoClicked() {
    Open(ScreenNames::MenuTutorial, false);
}

void HomeScreen::Open(ScreenNames screen, bool popup) const {
    auto* hub = UserInterface::instance();
    if (popup)
        hub->ShowPopup(screen, {}, true);
    else
        hub->SwitchScreen(screen);
}
