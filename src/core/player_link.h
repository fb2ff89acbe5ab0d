#pragma once
// The few values of the player model that core services read and change: the sound and vibration switches,
// the match-music rotation and the win count. The UI shell owns the model; its hub installs the link when it
// wakes, so every read is a fresh copy of the stored model and every write saves it. Until then an in-memory
// copy serves, so tools and tests run without the shell.
#include <functional>

struct CorePlayerSettings {
    bool musicMuted = false;
    bool sfxMuted = false;
    bool isVibrationActive = true;
    int previousMusic1 = 0;  // next track of the first match-music rotation
    int previousMusic2 = 0;  // next track of the second
    int totalWins = 0;       // read only: writes leave it alone
};

namespace PlayerLink {
CorePlayerSettings Read();
void Write(const CorePlayerSettings& settings);
// The shell's reader and writer; empty functions go back to the in-memory copy, reset to the defaults.
void Install(std::function<CorePlayerSettings()> reader,
             std::function<void(const CorePlayerSettings&)> writer);
}  // namespace PlayerLink
