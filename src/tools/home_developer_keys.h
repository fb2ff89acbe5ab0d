#pragma once
// The home screen's developer keys, while the key setting is on: C adds 1000 coins, P flips whether the
// daily reward is claimed and R whether the roulette is, each saved at once; with the prize wheel open, a
// digit spins it onto its reward (8 spin again, 2 XP, 7, 4 and 1 the three coin slots, 3 re-roll, 6 re-card,
// 5 rewind).
#include "engine/runtime/behaviour.h"

class HomeDeveloperKeys : public engine::Behaviour {
protected:
    void Update() override;
};
