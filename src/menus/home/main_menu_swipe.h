#pragma once
// A sideways swipe on the battle map or the jigsaw list asks the tab bar for the other one of the two.
// It sits beside the screen's swipe detector and names the screen that the swipe asks for.
#include <QString>

#include "engine/runtime/behaviour.h"
#include "engine/runtime/fields.h"

class MainMenuSwipe : public engine::Behaviour {
protected:
    void Awake() override;

private:
    engine::Tuned<QString> raisesText{this, "raises"};
};
