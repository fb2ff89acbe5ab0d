#pragma once
// The way from the home screen into the scripted tutorial match: the offer (`TutorialPopup`), whose yes
// leads to the start screen (`FtueStartScreen`), which plays the cut-scene and then offers its start button.
// A clip that cannot be played is passed over: the start button comes all the same.
#include <QString>

#include "engine/runtime/controls.h"
#include "engine/runtime/fields.h"
#include "engine/time/routine.h"
#include "shell/base_screen.h"

class TutorialPopup : public BaseScreen {
public:
    void StartFtue();
    void OnBackButtonPressed();

protected:
    void Start() override;

private:
    engine::Button yesButton{this, "yesButton"};
    engine::Button closeButton{this, "closeButton"};
    engine::Button closeButton2{this, "closeButton2"};
    engine::Widget vuvuvavShine{this, "vuvuvavShine"};
    engine::Tuned<float> backButtonFadeDelay{this, "backButtonFadeDelay", 1.5f};
    engine::Tuned<QString> heavy_stone_1{this, "heavy_stone_1", QString("sound/screens/stone")};
};

class FtueStartScreen : public BaseScreen {
public:
    engine::Routine Prepare();
    void OnStartButtonPressed();
    void PlayShineAnimation();
    bool startButtonShown() const { return buttonShown; }
    // Tests retune the clip before it is prepared.
    void clipForTest(const QString& address) { clip.Set(address); }

protected:
    void Start() override;
    void OnApplicationPause(bool paused) override { _videoPlayer.HoldInBackground(paused); }

private:
    engine::VideoView _videoPlayer{this, "_videoPlayer"};
    engine::Button _startButton{this, "_startButton"};
    engine::Group startButtonGroup{this, "startButtonGroup"};
    engine::Group placeHolderImage{this, "placeHolderImage"};
    engine::Widget loadingImage{this, "loadingImage"};
    engine::ShaderValues shineEffect{this, "shineEffect"};
    engine::Tuned<QString> clip{this, "clip", QString("video/tutorial_cutscene")};
    engine::Tuned<float> clipSeconds{this, "clipSeconds", 9};
    // How long the clip may take to start before the screen goes on without it.
    engine::Tuned<float> prepareTimeout{this, "prepareTimeout", 6};
    engine::Tuned<QString> startGameClip{this, "startGameClip", QString("sound/ui/start")};
    bool buttonShown = false;

    void ShowStartButton();
};
