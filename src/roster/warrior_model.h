#pragma once
// One warrior card of the roster strip. The screen sets its state; a press of the card picks the warrior,
// a press of its level button opens the level popup.
#include <functional>

#include "core/shared_enums.h"
#include "engine/runtime/behaviour.h"
#include "engine/runtime/controls.h"
#include "engine/runtime/fields.h"
#include "shell/model/player_save_data.h"

class WarriorModel : public engine::Behaviour {
public:
    WarriorType warriorType = WarriorType::NA;
    bool isUnlocked = false;
    bool isAvaiable = true;
    std::function<void()> onPressed, onLevelPressed;

    // Portrait, name and colour of the warrior.
    void Dress(WarriorType type, const QString& name, const QString& portrait, const QColor& tone);
    void ShowPicked(bool picked) const;
    void ShowBadge(bool badge) const;
    void ShowLocked() const;
    void ShowResting(bool resting) const;
    void SetupLevelButton(const PlayerSaveData& model);
    void SetInteractable(bool on) const;

    engine::Widget root() const { return engine::Widget(node()); }
    // The floating "Zzz" of a resting warrior.
    engine::Widget sleepParticles() const { return sleepVfx; }
    engine::Label nameDisplay{this, "nameDisplay"};
    engine::Button levelButton{this, "levelButton"};
    engine::ShaderValues selectionShine{this, "selectionShine"};

protected:
    void Awake() override;

private:
    engine::Button button{this, "button"};
    engine::Picture warriorImage{this, "warriorImage"};
    engine::Picture StatusImage{this, "statusImage"};
    engine::Widget tickImage{this, "tickImage"};
    engine::Widget sleepVfx{this, "sleepVfx"};
    engine::Tuned<float> levelButtonAnimValue{this, "levelButtonAnimValue", 1.12f};
    engine::Tuned<float> levelButtonAnimDuration{this, "levelButtonAnimDuration", 0.5f};
    engine::ShaderValues levelButtonShineMat{this, "levelButtonShineMat"};
};
