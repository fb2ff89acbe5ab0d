#pragma once
// The hamburger of the match's HUD: a tap turns it and slides the two menu buttons in over a dark tint; a
// second tap, or a tap on the tint, slides them back. The menu buttons open the pause menu and the help
// screen; before a screen opens the hamburger is put back closed at once.
#include "engine/runtime/behaviour.h"
#include "engine/runtime/controls.h"
#include "engine/runtime/fields.h"

class PauseHud : public engine::Behaviour {
public:
    void OnHamburgerPressed();
    void OnHamburgerResetAnim(bool playAudio);
    void OnHamburgerReset();
    bool isOpen() const { return open; }

    // The menu buttons' handlers: each stops the idle reminder, closes the menu and opens its screen.
    void OpenPauseScreen(bool atQuit);
    // The Back key in a match: a lifted card is put down by its close button and an open menu is shut by
    // the hamburger, each tapped as the player would; otherwise the pause menu opens, as from the menu,
    // whenever the hamburger could be tapped. False when Back does nothing.
    bool OnBackKey();
    void OpenHelpScreen();

    // The help button's tip: the menu opens above the tips' tint with only Help in reach, and a finger
    // pulses on it (tween id "helpFtue"); opening the help screen ends it. False when there is no menu.
    bool StartHelpButtonFtue();
    void EndHelpButtonFtue();
    // The tutorial's lessons dim the menu to half and keep it shut (false), or bring it back (true); the
    // fade takes `seconds`, and the menu answers again once it has ended.
    void EnableForTutorial(bool active, float seconds);
    static constexpr const char* kHelpTipId = "helpFtue";

protected:
    void Start() override;

private:
    void Turn(float degrees);
    void Slide(const engine::Widget& button, float x, float delay, float seconds, engine::Ease ease);
    void SetHamburgerAction(bool opens);

    engine::List<engine::Widget> buttons{this, "buttons"};
    engine::Button blackTint{this, "blackTint"};
    engine::Button hamburgerButton{this, "hamburgerButton"};
    engine::Button pauseButton{this, "pauseButton"};
    engine::Button helpButton{this, "helpButton"};
    engine::Widget helpFinger{this, "helpFinger", engine::optional};
    engine::Tuned<float> inXPos{this, "inXPos"};
    engine::Tuned<float> inAnimDuraion{this, "inAnimDuraion"};
    engine::Tuned<float> inFirstButtonDelay{this, "inFirstButtonDelay"};
    engine::Tuned<float> inSecondButtonDelay{this, "inSecondButtonDelay"};
    engine::Tuned<float> outXPos{this, "outXPos"};
    engine::Tuned<float> outAnimDuraion{this, "outAnimDuraion"};
    engine::Tuned<float> outSecondButtonDelay{this, "outSecondButtonDelay"};
    engine::Tuned<float> outThirdButtonDelay{this, "outThirdButtonDelay"};
    engine::Tuned<float> rotateValue{this, "rotateValue"};
    engine::Tuned<QString> buttonSfx{this, "buttonSfx"};
    engine::Ease inAnimEase = engine::Ease::OutBack;
    engine::Ease outAnimEase = engine::Ease::InQuad;
    engine::Widget hamburgerRectTransform;
    bool open = false;
    bool helpTipRunning = false;
};
