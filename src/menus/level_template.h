#pragma once
// One level button of the road. The template draws the three looks (completed, current, locked) from the
// `look`, `stars` and `bonus` properties this sets; only the current level opens the warrior choice, and a
// press on any other shakes the button and plays the lock sound.
#include "core/level_details.h"
#include "engine/runtime/behaviour.h"
#include "engine/runtime/controls.h"
#include "engine/runtime/fields.h"
#include "menus/level_road_rules.h"

class LevelTemplate : public engine::Behaviour {
public:
    // Numbers the button (its place on the road) and gives it its level.
    void InitLevel(int index, int count, LevelDetails details, const QString& difficulty);

    void SetupLevelCompletedUI(int starsAchived);
    void SetupLevelActiveUI();
    void SetupLevelLockedUI();
    // The first-visit hint: the pointing finger pulses over this level, above the tint.
    void PlayFingerAnim();

    void OnLevelButtonPressed();
    void ShowLockedAnim();

    const LevelDetails& leveldetails() const { return details; }
    LevelLook look() const { return shown; }
    engine::Widget rectTransform() const { return engine::Widget(node()); }
    const engine::Button& button() const { return levelButton; }

private:
    void Bind(void (LevelTemplate::*action)());
    void ShowLook(LevelLook look, int stars);

    engine::Button levelButton{this, "levelButton"};
    engine::Label levelDiffcultyText{this, "levelDiffcultyText"};
    engine::Widget backGroundImage{this, "backGroundImage"};
    engine::Widget fingerRectTransform{this, "fingerRectTransform"};
    engine::Tuned<QString> lockedClip{this, "lockedClip", "sound/ui/locked"};
    engine::Tuned<float> glowEndValue{this, "glowEndValue", 0.35f};
    engine::Tuned<float> glowAnimDuration{this, "glowAnimDuration", 0.8f};

    LevelDetails details;
    LevelLook shown = LevelLook::Locked;
    bool pressed = false;
};
