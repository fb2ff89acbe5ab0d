#pragma once
// The failure popup of both challenges: its way back fades in after a pause while a shine turns behind
// the bolt; the button leads back to the arena map.
#include "engine/runtime/controls.h"
#include "engine/runtime/fields.h"
#include "shell/base_screen.h"

class ChallengeFailPopup : public BaseScreen {
protected:
    void Start() override;

private:
    engine::Button backButton{this, "backButton"};
    engine::Widget vuvuvavShine{this, "vuvuvavShine"};
    engine::Tuned<float> backButtonFadeDelay{this, "backButtonFadeDelay", 1};
};
