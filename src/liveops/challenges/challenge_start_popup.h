#pragma once
// The offer to start a challenge: a picture of the climb on one face and the rules on the other (the
// switch button turns it), the start button and a way back. It opens when a challenge that is not running
// is asked to start; the arena map may show it itself (`onAutoStart` then tells an automatic offer).
#include <functional>

#include "engine/runtime/behaviour.h"
#include "engine/runtime/controls.h"
#include "engine/runtime/fields.h"
#include "liveops/challenges/challenges.h"

class ChallengeStartPopup : public engine::Behaviour {
public:
    // Shows the popup of a challenge over every layer.
    static ChallengeStartPopup* Open(ChallengeBase& challenge);
    void SwitchPreview(bool reset);
    // Set by the arena map when it offers the challenge by itself.
    bool onAutoStart = false;
    // Runs once when the popup goes, started or not.
    std::function<void()> onClosed;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    ChallengeBase* challenge() const;
    void StartRun();
    void Close();

    engine::Button startBtn{this, "startBtn"};
    engine::Button bgBackBtn{this, "bgBackBtn"};
    engine::Button switchBtn{this, "switchBtn"};
    engine::Widget challengePreviewImage{this, "challengePreviewImage"};
    engine::Widget blackBoardImage{this, "blackBoardImage"};
    engine::Label blackBoardText{this, "blackBoardText"};
    engine::Widget card{this, "card"};
    engine::Widget deselectButton{this, "deselectButton"};
    engine::Tuned<float> backButtonFadeDelay{this, "backButtonFadeDelay", 0.5f};
    engine::ShaderValues shineMat{this, "face"};
    engine::Tuned<float> shineAnimDuration{this, "shineAnimDuration", 0.8f};
    engine::Tuned<float> shineDelay{this, "shineDelay", 2};
    engine::Tuned<QString> levelSelectedAudioClip{this, "levelSelectedAudioClip", "sound/ui/toggle"};
    engine::Tuned<QString> kind{this, "challengeKind", "Rudid"};
    engine::Tuned<QString> internetUnavailable{this, "internetUnavailable", "sound/ui/back"};
    engine::Tuned<QString> popOpen{this, "popOpen", "sound/ui/popup"};
    bool isSwitched = true;
    bool starting = false;
};
