#pragma once
// The slide-show tutorials: a short book of six pictures turned by previous and next. `MenuTutorial` is
// opened from the home screen's info button and left by the screen's way back; `OnboardingScreen` adds a
// play button on the last slide and a skip button, which both load the tutorial match and show the game
// screen.
// Nothing is saved: each opening starts at slide 1.
#include <QString>

#include "engine/runtime/controls.h"
#include "engine/runtime/fields.h"
#include "engine/time/routine.h"
#include "shell/base_screen.h"

class MenuTutorial : public BaseScreen {
public:
    void OnPrevClicked();
    void OnNextClicked();
    void OnImageClick();

    int currentSlide() const { return currentVal; }
    static constexpr int totalNumberOfSlides = 6;

protected:
    void Start() override;
    // The last slide's extras (the onboarding's play button).
    virtual void OnSlideShown() {}
    bool OnLastSlide() const { return currentVal == totalNumberOfSlides; }

private:
    engine::List<engine::Group> panels{this, "panels"};
    engine::Label currentSlideText{this, "currentSlideText"};
    engine::Group counterGroup{this, "counterGroup"};
    engine::Button leftBtn{this, "leftBtn"};
    engine::Button rightBtn{this, "rightBtn"};
    engine::Button slideImage{this, "slideImage"};
    engine::Button backButton{this, "backButton", engine::optional};
    engine::Tuned<QString> pages_flipping{this, "pages_flipping", QString("sound/story/page")};
    int currentVal = 1;

    void WriteCounter();
    engine::Routine TurnPage();
};

class OnboardingScreen : public MenuTutorial {
public:
    void PlayBtnClicked();
    void SkipBtnClicked();
    engine::Routine GameSceneLoader();

protected:
    void Start() override;
    void OnSlideShown() override;

private:
    engine::Button playBtn{this, "playBtn"};
    engine::Button skipBtn{this, "skipBtn"};
    engine::Tuned<QString> GAMESCENENAME{this, "gameScene", QString("GamePlay_TestScene_FTUE(Short)")};
    bool loading = false;
};
