#pragma once
// The first two scenes: the start-up scene moves straight on to the splash; the splash shows the maker's
// picture, the version and a title picture, checks the cloud services and loads the main scene behind a bar.
#include <QString>

#include "engine/runtime/behaviour.h"
#include "engine/runtime/controls.h"
#include "engine/runtime/scene.h"
#include "engine/time/routine.h"

class BootStrapScene : public engine::Behaviour {
protected:
    void Start() override;
};

class SplashScreenAnimation : public engine::Behaviour {
public:
    // Chooses the title picture for this launch (0, 0, 1, 0, 1, ...) and starts the cross-fade.
    void PlayStartAnimations();
    int shownTitle() const { return shown; }

private:
    engine::List<engine::Group> titleSprites{this, "titleSprites"};
    engine::Group group2{this, "group2"};
    engine::Tuned<float> delayBeforeFadingComp1{this, "delayBeforeFadingComp1", 1.2f};
    engine::Tuned<float> delayBeforeFadingComp2{this, "delayBeforeFadingComp2", 0.6f};
    engine::Tuned<float> delayAfterFading{this, "delayAfterFading", 0.2f};
    engine::Tuned<bool> isLoop{this, "isLoop", true};
    int shown = -1;
};

class SplashManager : public engine::Behaviour {
public:
    // The load routine; the scene it loads is always the main scene.
    engine::Routine StartLoadAsyncOperation(int levelIndex);
    void EnableFirstImage();

protected:
    void Start() override;

private:
    engine::Slider loadingBar{this, "loadingBar"};
    engine::Picture loadingImage{this, "loadingImage"};
    engine::Widget companyImage{this, "companyImage"};
    engine::Label versionText{this, "versionText"};
    engine::Ref<SplashScreenAnimation> screenAnimation{this, "screenAnimation"};
    engine::Tuned<float> sceneLoadWaitTime{this, "sceneloadWaitTime", 0.5f};
    engine::Tuned<float> asyncValueDiv{this, "asyncValueDiv", 0.9f};
    bool asyncStarted = false;
};
