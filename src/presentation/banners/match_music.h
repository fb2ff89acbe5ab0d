#pragma once
// The match's music: the match rotation starts five frames after the match's overlays, so as not to add its
// start to the frames that set the match up and save it, and the menus' theme comes back when they go,
// through the audio hub.
#include <cstdint>

#include "engine/runtime/behaviour.h"

class MatchMusic : public engine::Behaviour {
protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    int64_t playFrame = 0;  // the frame in which the music starts, until it has
};
