#pragma once
// The jigsaw game's developer key, while the key setting is on: V places every piece that is neither
// locked nor placed yet, as if the player had put each on its cell.
#include "engine/runtime/behaviour.h"

class JigsawGameController;

class JigsawDeveloperKeys : public engine::Behaviour {
public:
    JigsawGameController* game = nullptr;

protected:
    void Update() override;
};
