#pragma once
// The popup of a lost connection in a match. Its four faces: connection lost (reconnect or forfeit),
// matchmaking failed (over the pre-match screen: back to the warrior choice), rewind failed (over the rewind
// offer: give up) and game lost (the turn time has run out: forfeit). Opening it stops game time and makes
// the interrupted match impossible to resume.
#include "engine/runtime/controls.h"
#include "shell/base_screen.h"

class InternetUnavailablePopup : public BaseScreen {
public:
    void TryReconnect();
    void ForfeitGame();
    void GoBackToMenu();
    void ShowGameLost();
    void ShowMatchMakingFailed();
    void ShowRewindFailed();
    void ShowConnectionLost();
    void UpdatePopup(bool enable);
    void StartShineAnimation();
    void ShineRotationAnim();
    // The face shown now.
    const engine::Group& shownFace() const { return face; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void DeleteResumeFiles();
    void PlaySignalAnimation();
    void ShowFace(const engine::Group& shown);
    void PlayGold();
    void SetReconnectCaption(const QString& text);

    engine::Button closeButton{this, "closeButton"};
    engine::Button closeButton2{this, "closeButton2"};
    engine::Button goBackButton{this, "goBackButton"};
    engine::Button goBackButtonRewind{this, "goBackButtonRewind"};
    engine::Button reconnectButton{this, "reconnectButton"};
    engine::List<engine::Widget> siginalImages{this, "siginalImages"};
    engine::Widget exclaimImage{this, "exclaimImage"};
    engine::Group gameLostGroup{this, "gameLostGroup"};
    engine::Group connectionLostGroup{this, "connectionLostGroup"};
    engine::Group matchMakingGroup{this, "matchMakingGroup"};
    engine::Group rewindGroup{this, "rewindGroup"};
    engine::Widget vuvuvavShine{this, "vuvuvavShine"};
    engine::ShaderValues shineMat{this, "shineMat"};
    engine::Tuned<float> shineAnimDuration{this, "shineAnimDuration", 1.5f};
    engine::Tuned<float> signalDelay{this, "signalDelay", 0.3f};
    engine::Tuned<float> exclaimEndSize{this, "exclaimEndSize", 1.2f};
    engine::Tuned<float> exclaimAnimDur{this, "exclaimAnimDur", 1};
    engine::Tuned<float> animRestartDelay{this, "animRestartDelay", 1};
    engine::Group face;
};

// The overlay shown when the game comes back to the foreground: a dimmed background, a pulsing text and a
// button that resumes.
class RefocusScreen : public BaseScreen {
public:
    void OnAppPaused();
    void OnAppRefocus();

protected:
    void Start() override;

private:
    engine::Button resumeButton{this, "resumeButton"};
    engine::Label reloadingText{this, "reloadingText"};
    engine::Group blurBackground{this, "blurBackground"};
};
