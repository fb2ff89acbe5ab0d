#pragma once
// The settings over the map: sound, music, vibration, the frame-rate display and the graphics quality,
// each stored in the player model the moment it is switched; signing in or out of the games account;
// sharing the game; and the support address.
#include "core/audio_controller.h"
#include "engine/runtime/controls.h"
#include "engine/runtime/fields.h"
#include "shell/base_screen.h"
#include "shell/model/player_save_data.h"

class SettingPopUp : public BaseScreen {
public:
    void MuteSound();
    void MuteMusic();
    void ToggleVibration();
    void DisplayFps();
    void ChangeQualitySettings();
    void CheckLoginState();
    void EnableLogutButton();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void DrawSwitches();
    void FlipSetting(void (AudioController::*flip)(), bool PlayerSaveData::*field);
    void Click();
    void LogSwitch(const char* event, bool nowOn) const;

    engine::Toggle sfxToggle{this, "sfxToggle"}, musicToggle{this, "musicToggle"},
        vibrationToggle{this, "vibrationToggle"}, fpsToggle{this, "fpsToggle"},
        qualityToggle{this, "qualityToggle"};
    engine::Label qualityText{this, "qualityText"};
    engine::ShaderValues _shineMaterial{this, "_shineMaterial"};
    engine::Tuned<float> shineDuration{this, "shineDuration", 1.2f};
    engine::Button backButton{this, "backButton"}, loginButton{this, "loginButton"},
        logoutButton{this, "logoutButton"}, shareButton{this, "shareButton"}, mailButton{this, "mailButton"},
        rateButton{this, "rateButton"};
    engine::Button facebookButton{this, "facebookButton"}, instagramButton{this, "instagramButton"},
        discordButton{this, "discordButton"}, twitterButton{this, "twitterButton"};
    engine::Tuned<QString> clickClipAudio{this, "clickClipAudio", "sound/ui/toggle"};
    bool drawing = false;
};
