/*
 * Hands core services a small copy of the player model's settings and writes their changes back
 * through the save store. Installing sets a read and a write callback that both hold a reference
 * to the saves; removing installs empty ones in their place.
 */
#include "shell/model/core_settings_link.h"

CorePlayerSettings CoreSettingsOf(const PlayerSaveData& model) {
    return {.musicMuted = model.musicMuted,
            .sfxMuted = model.sfxMuted,
            .isVibrationActive = model.isVibrationActive,
            .previousMusic1 = model.previousMusic1,
            .previousMusic2 = model.previousMusic2,
            .totalWins = model.totalWins};
}

void ApplyCoreSettings(PlayerSaveData& model, const CorePlayerSettings& settings) {
    model.musicMuted = settings.musicMuted;
    model.sfxMuted = settings.sfxMuted;
    model.isVibrationActive = settings.isVibrationActive;
    model.previousMusic1 = settings.previousMusic1;
    model.previousMusic2 = settings.previousMusic2;
}

void InstallCoreSettingsLink(SaveStore& saves) {
    PlayerLink::Install([&saves] { return CoreSettingsOf(*saves.Current()); },
                        [&saves](const CorePlayerSettings& settings) {
                            // Starts from the whole stored model, so that fields outside the
                            // settings keep their values when it is written.
                            PlayerSaveData model = saves.ReadPlayer();
                            ApplyCoreSettings(model, settings);
                            saves.WritePlayer(model);
                        });
}

void RemoveCoreSettingsLink() {
    PlayerLink::Install({}, {});
}
