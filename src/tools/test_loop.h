#pragma once
// The soak loop for unattended runs on a device: a component a developer places in a scene. When it starts
// it walks through the menus on a fixed, timed script, starts a match with the chosen warrior and pokes at it
// (dice, pause, the warriors' effects). Every wait is in game time. Nothing in the game creates it.
#include "engine/runtime/behaviour.h"
#include "engine/runtime/node.h"
#include "engine/time/routine.h"

class TestLoop : public engine::Behaviour {
protected:
    void Start() override;

private:
    engine::Routine Soak();
    engine::Node warriorScreen;  // remembered between two steps
};
