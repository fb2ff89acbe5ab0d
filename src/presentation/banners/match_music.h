#pragma once
// The match's music: the match rotation starts with the match's overlays and the menus' theme comes back
// when they go, through the audio hub.
#include "engine/runtime/behaviour.h"

class MatchMusic : public engine::Behaviour {
protected:
    void Start() override;
    void OnDestroy() override;
};
