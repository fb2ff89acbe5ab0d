#pragma once
// The tip canvas: a dialogue box over a dimming tint, with a pointing finger, a continue button, the
// auto-close bar and a turning shine behind the box. It places the box in the middle or at the bottom of the
// screen. The boosters and the HUD lift their own controls above the tint by re-parenting them under it.
#include <QString>

#include "engine/runtime/behaviour.h"
#include "engine/runtime/controls.h"
#include "engine/runtime/fields.h"

class FtueCanvasController : public engine::Behaviour {
public:
    void ShowDialogue(const QString& dialogue, bool showTint);
    void ShowNonInteractableDialogue(const QString& dialogue, bool doFade);
    // Fades the box; with fadeTinit also the tint, and the canvas stops taking touches.
    void FadeFtue(bool fadeTinit);
    void MoveDialogueToMiddle();
    void MoveDialogueToBottom();
    void ShowFinger();
    void HideFinger();
    void ShowFingerOnDice();
    // The box's text fades over to another line (the pages of a tip).
    void CrossFadeText(const QString& dialogue);

    engine::Group ftueCanvasGroup{this, "ftueCanvasGroup"};
    engine::Group dialogueCanvasGroup{this, "dialogueCanvasGroup"};
    engine::Label dialogueText{this, "dialogueText"};
    engine::Group tintImage{this, "tintImage"};
    engine::Widget fingertransform{this, "fingertransform"};
    engine::Button continueButton{this, "continueButton"};
    engine::Button screenButton{this, "screenButton"};
    engine::Slider timerSlider{this, "timerSlider"};
    engine::Widget box{this, "box"};
    engine::Widget vuvuvavShine{this, "vuvuvavShine"};

    // Whether a turn is running behind the canvas: its timer pauses while a dialogue shows.
    bool inMatch = false;

protected:
    void Awake() override;

private:
    engine::Tuned<std::vector<float>> defaultPos{this, "defaultPos", {0, 0}};
    engine::Tuned<std::vector<float>> defaultPosDice{this, "defaultPosDice", {0, 0}};
    engine::Tuned<float> vuvuvavShineDuration{this, "vuvuvavShineDuration", 7.5f};
    engine::Tuned<QString> audioClip{this, "audioClip", QString("sound/story/dialogue")};

    void PulseFinger(const std::vector<float>& at);
    void SetTintTarget(bool target);
};
