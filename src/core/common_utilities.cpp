/*
 * Guards network actions and turn starts against a lost connection or a long absence. The shell's
 * screens are reached through ShellLink's optional callbacks, each tested before its call, so a
 * missing one skips its step.
 */
#include "core/common_utilities.h"

#include "core/audio_controller.h"
#include "core/constant_vars.h"
#include "core/dev_settings.h"
#include "core/player_link.h"
#include "core/running_match.h"
#include "core/shell_link.h"
#include "engine/core/clock.h"
#include "platform/services.h"

namespace {

bool DeviceOnline() {
    return platform::services().reachability().IsReachable();
}

// The connection-loss popup over a frozen match.
void ShowConnectionLost() {
    if (const auto& showPopup = ShellLink::Get().showPopup) showPopup(ScreenNames::InternetUnavailable);
    // Runs even without a popup callback; nothing in these helpers sets the time scale back.
    engine::clock().SetTimeScale(0);
}

}  // namespace

bool CommonUtilities::CheckInternetConnection() {
    if (DeviceOnline()) return true;
    AudioController* audio = AudioController::con();
    const auto& offlineSound = ShellLink::Get().offlineSound;
    // The sound is optional; the toast and the false result do not depend on it.
    if (audio && offlineSound)
        audio->PlayClipOnAnimalSource(engine::LoadClip(offlineSound().toStdString()), false);
    platform::services().toast().Show(ConstantVars::STR_NOINTERNET_TOAST);
    return false;
}

void CommonUtilities::CheckInternetConnectionInGame(bool) {
    const auto match = CurrentMatch();
    if (match && match->bonusLevel) return;
    const DevSettings* settings = DevSettings::instance();
    // Missing settings count as offline. The device is asked last, only when the switch is on.
    if (settings && settings->isInternetAvailable && DeviceOnline()) {
        CheckTurnTimePassed();
        return;
    }
    ShowConnectionLost();
}

void CommonUtilities::CheckTurnTimePassed() {
    const ShellLink& shell = ShellLink::Get();
    if (shell.isTurnTimePassed && shell.isTurnTimePassed()) {
        // A connection popup already open turns to its game-lost face; a second one would replace it and
        // come up on its connection face.
        if (shell.showGameLost && shell.showGameLost()) return;
        if (shell.showPopup) shell.showPopup(ScreenNames::InternetUnavailable);
        // The popup opens on its connection face, so this second call, now that it is open, turns
        // it to the game-lost face.
        if (shell.showGameLost) shell.showGameLost();
        return;
    }
    if (shell.rewindIfOpen) shell.rewindIfOpen();
}

void CommonUtilities::VibrateDevice() {
    if (PlayerLink::Read().isVibrationActive) platform::services().vibration().Vibrate();
}
