#pragma once
// The home screen's developer keys, while the key setting is on: C adds 1000 coins, P flips whether the
// daily reward is claimed and R whether the roulette is, each saved at once.
#include "engine/runtime/behaviour.h"

class HomeDeveloperKeys : public engine::Behaviour {
protected:
    void Update() override;
};
