#pragma once
// The narrator's break in the middle of a match: one line from a rotating list (the place in it is kept in
// the player model, so the lines go on in order across runs) and two ways to continue, both through the
// mid-match advertisement. The match stands still while the advertisement plays.
#include "engine/runtime/controls.h"
#include "engine/runtime/fields.h"
#include "shell/base_screen.h"

class MidGameAdPopup : public BaseScreen {
public:
    void ShowAd();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Button continueButton{this, "continueButton"};
    engine::Button contiuButton2{this, "contiuButton2"};
    engine::Label dialogueText{this, "dialogueText"};
    engine::Tuned<QStringList> vuvuvavDialogues{this, "vuvuvavDialogues", {}};
    engine::ShaderValues tipShine{this, "tipShine"};
    engine::Tuned<float> _shineAnimDuration{this, "_shineAnimDuration", 1.2f};
    bool continued = false;
};
