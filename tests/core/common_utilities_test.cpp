/*
 * Checks what the connection helpers do when the network is there, gone, or declared gone by a
 * test flag. The shell is replaced by functions that write each request into a list of words, so a
 * test can compare both the requests and their order. The match probe decides which situation the
 * helpers see: none for the menus, an ordinary match or a bonus level. The clock, the presenter
 * and the hub show the remaining effects.
 */
#include <gtest/gtest.h>

#include "core/audio_controller.h"
#include "core/common_utilities.h"
#include "core/dev_settings.h"
#include "core/player_link.h"
#include "core/running_match.h"
#include "core/shell_link.h"
#include "engine/core/clock.h"
#include "manager_fixture.h"

namespace {

// The shell's side as a recorder of what core services asked of it.
class Connectivity : public core_test::ManagerTest {
protected:
    // The settings object is attached first because a test changes it through its instance. The
    // shell functions capture the fixture, so they must not stay installed after it is gone.
    void SetUp() override {
        Attach<DevSettings>();
        ShellLink& shell = ShellLink::Get();
        shell.showPopup = [this](ScreenNames popup) {
            asked.push_back("popup " + std::to_string(int(popup)));
            popupOpen = true;
        };
        shell.isTurnTimePassed = [this] { return turnTimePassed; };
        // The answer tells the caller whether there was an open popup to turn. A call with none
        // open returns false and leaves no entry in the list.
        shell.showGameLost = [this] {
            if (popupOpen) asked.emplace_back("game lost");
            return popupOpen;
        };
        shell.rewindIfOpen = [this] {
            asked.emplace_back("rewind");
            return true;
        };
    }
    // Shell, probe, player link and clock are shared by the whole process. Without this a frozen
    // clock or a function pointing into a destroyed fixture would reach the next test.
    void TearDown() override {
        ShellLink::Get() = {};
        SetMatchProbe({});
        PlayerLink::Install({}, {});
        engine::clock().SetTimeScale(1);
    }
    platform::HeadlessPresenter& presenter() { return services->headlessPresenter(); }

    std::vector<std::string> asked;
    bool turnTimePassed = false;
    bool popupOpen = false;  // a connection popup, whose face the absence check can turn
};

TEST_F(Connectivity, OfflineTheMenusSoundAndShowTheToast) {
    engine::OpenAudioOutput(engine::AudioOutput::Silent);
    const AudioController* hub = Attach<AudioController>();
    ShellLink::Get().offlineSound = [] { return QString("sound/rewards/coins"); };
    EXPECT_TRUE(CommonUtilities::CheckInternetConnection());
    EXPECT_TRUE(presenter().toasts.empty());
    EXPECT_FALSE(hub->AnimalAudioSource.Clip());
    // The same call was just made online, with no toast and no clip, so both effects below come
    // from the lost network alone.
    services->SetReachable(false);
    EXPECT_FALSE(CommonUtilities::CheckInternetConnection());
    EXPECT_EQ(presenter().toasts, (std::vector<QString>{"Internet Required"}));
    ASSERT_TRUE(hub->AnimalAudioSource.Clip());
    EXPECT_EQ(hub->AnimalAudioSource.Clip()->Address(), "sound/rewards/coins");
}

TEST_F(Connectivity, InAMatchOfflineFreezesTheGameBehindTheConnectionPopup) {
    SetMatchProbe([] { return std::optional(RunningMatch{}); });
    services->SetReachable(false);
    CommonUtilities::CheckInternetConnectionInGame();
    EXPECT_EQ(asked, (std::vector<std::string>{"popup 61"}));
    EXPECT_EQ(engine::clock().TimeScale(), 0.0f);
}

TEST_F(Connectivity, TheTestFlagTakesTheOfflineBranchOnAnyNetwork) {
    SetMatchProbe([] { return std::optional(RunningMatch{}); });
    // The services still report a network here, so the popup can come from this flag only.
    DevSettings::instance()->isInternetAvailable = false;
    CommonUtilities::CheckInternetConnectionInGame();
    EXPECT_EQ(asked, (std::vector<std::string>{"popup 61"}));
}

TEST_F(Connectivity, ABonusLevelIsNeverChecked) {
    SetMatchProbe([] { return std::optional(RunningMatch{.bonusLevel = true}); });
    services->SetReachable(false);
    CommonUtilities::CheckInternetConnectionInGame();
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(engine::clock().TimeScale(), 1.0f);
}

TEST_F(Connectivity, OnlineTheAbsenceCheckLosesALongAbsenceAndOtherwiseRewinds) {
    SetMatchProbe([] { return std::optional(RunningMatch{}); });
    CommonUtilities::CheckInternetConnectionInGame();
    EXPECT_EQ(asked, (std::vector<std::string>{"rewind"}));
    asked.clear();
    turnTimePassed = true;
    CommonUtilities::CheckInternetConnectionInGame();
    // A loss is recorded only while the popup is open, so this order also shows that the popup
    // came first. It stays open when the list is cleared, which is why the next call finds it and
    // opens no second one.
    EXPECT_EQ(asked, (std::vector<std::string>{"popup 61", "game lost"}));
    asked.clear();
    CommonUtilities::CheckInternetConnectionInGame();
    EXPECT_EQ(asked, (std::vector<std::string>{"game lost"})) << "the popup open turns, and no second opens";
}

TEST_F(Connectivity, TheDeviceVibratesOnlyWhileVibrationIsOn) {
    CommonUtilities::VibrateDevice();
    // Settings are read whole, changed in one field and written back, so the others keep their
    // values.
    CorePlayerSettings settings = PlayerLink::Read();
    settings.isVibrationActive = false;
    PlayerLink::Write(settings);
    CommonUtilities::VibrateDevice();
    // Two calls were made, and the one after the switch went off added nothing.
    EXPECT_EQ(presenter().vibrations.size(), 1u);
}

}  // namespace
