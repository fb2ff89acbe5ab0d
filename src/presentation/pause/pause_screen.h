#pragma once
// The pause menu of a match: it slides in from the left over a blurred backdrop with the match settings
// (sound effects, music, vibration, frame-rate display, graphics level) and a way to quit. While it is open
// the match goes on at time scale 1 and only the board stops taking taps; leaving restores the match speed,
// and confirming the quit ends the match as QUIT (a level without a match is left for the menus). Opened with
// the parameter true it shows the quit panel.
#include "engine/runtime/controls.h"
#include "shell/base_screen.h"

class PauseScreen : public BaseScreen {
public:
    void QuitButton();
    void BackToOptions();
    void BackButton();
    void YesQuitButton();
    bool quitPanelShown() const { return quitShown; }

protected:
    void Start() override;

private:
    void UpdateButtons();
    void InAnim();
    void OutAnim(const std::function<void()>& callback, bool isQuit);
    void SwitchPannel(bool showQuitMennu, float delayDisapper);
    void AnimateButton(const engine::Toggle& toggle, const engine::Label& label, bool isOn,
                       const QString& text);
    void GoBackFromPause();
    void QuitGame();
    void Click(const QString& clip) const;
    void MuteSound();
    void MuteMusic();
    void ToggleVibration();
    void DisplayFps();
    void ChangeQualitySettings();

    engine::Toggle sfxToggle{this, "sfxToggle"}, musicToggle{this, "musicToggle"},
        vibrationToggle{this, "vibrationToggle"}, fpsToggle{this, "fpsToggle"},
        qualityToggle{this, "qualityToggle"};
    engine::Label sfxText{this, "sfxText"}, musicText{this, "musicText"},
        VibrationText{this, "vibrationText"}, fpsText{this, "fpsText"}, qualityText{this, "qualityText"};
    engine::Group optionsPanel{this, "optionsPanel"}, quitPanel{this, "quitPanel"};
    engine::Widget root{this, "root"};
    engine::Widget _blurBackGround{this, "blurBackGround"};
    engine::Widget vuvuvavShine{this, "vuvuvavShine"};
    engine::Button quitButton{this, "quitButton"}, backToOptionsButton{this, "backToOptionsButton"},
        backButton{this, "backButton"}, yesQuitButton{this, "yesQuitButton"};
    engine::Tuned<float> vuvuvavShineDuration{this, "vuvuvavShineDuration", 7.5f};
    engine::Tuned<QString> pauseScreenCloseClip{this, "pauseScreenCloseClip", QString("sound/ui/slide")};
    engine::Tuned<QString> commonClickClip{this, "commonClickClip", QString("sound/ui/tap")};
    engine::Tuned<QString> clickClipAudio{this, "clickClipAudio", QString("sound/ui/toggle")};
    bool quitShown = false;
    bool drawing = false;
};

// The screen of a running match: the match itself is the level scene's; its one action leaves for the menus.
class GameScreen : public BaseScreen {
public:
    void QuitGame();
    // Back in a match is the HUD's: see PauseHud::OnBackKey.
    bool OnBackKey() override;
};
