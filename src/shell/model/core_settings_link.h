#pragma once
// The few model values that core services read and change (sound, vibration, the match-music rotation, the
// win count), served from the saves. The hub installs the link when it wakes and removes it when it goes.
#include "core/player_link.h"
#include "shell/model/save_store.h"

CorePlayerSettings CoreSettingsOf(const PlayerSaveData& model);
// Every setting but the win count, which core services only read.
void ApplyCoreSettings(PlayerSaveData& model, const CorePlayerSettings& settings);

// Reads serve the stored model; writes change a fresh copy and store it. `saves` must outlive the link.
void InstallCoreSettingsLink(SaveStore& saves);
void RemoveCoreSettingsLink();
