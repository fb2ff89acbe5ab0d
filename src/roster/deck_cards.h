#pragma once
// The cards of a warrior's deck on the warrior choice: a card view (PowerCardCharacter) shows one kind;
// a custom slot (CustomCard) takes the pick of a different kind of the same strength, which becomes the
// second card of its own kind in the deck.
#include <functional>

#include "core/shared_enums.h"
#include "engine/runtime/behaviour.h"
#include "engine/runtime/controls.h"
#include "engine/runtime/fields.h"

class PlayerData;

class PowerCardCharacter : public engine::Behaviour {
public:
    // Fills the card: the kind's emblem, name and strength, and 1x or 2x by the warrior's stored deck.
    void SetupCard(PowerType kind, const PlayerData& playerData, const QColor& tone);
    void ChangeEnableDisableState(bool isEnable, bool locked);
    // The mandala behind the emblem turns while the card is lifted, one turn after another; every lifted
    // card's spin shares one id, which the return stops.
    void SpinMandala();
    static void StopMandalas();
    PowerType powerType = PowerType::NA;
    bool isLocked = false;
    std::function<void(PowerCardCharacter&)> onTapped;

protected:
    void Awake() override;

private:
    engine::Widget powerCardEnable{this, "powerCardEnable"};
    engine::Picture cardIconImage{this, "cardIconImage"};
    engine::Label cardTitle{this, "cardTitle"};
    engine::Label countText{this, "countText"};
    engine::Button _selectButton{this, "_selectButton"};
    engine::Widget cardMandalaRect{this, "cardMandalaRect"};
    engine::Tuned<QVector3D> rotationDirection{this, "rotationDirection", QVector3D(0, 0, -1)};
    engine::Tuned<float> spinDuration{this, "spinDuration", 6};
};

class CustomCard : public engine::Behaviour {
public:
    // The kind the slot stands for and the warrior whose deck it edits.
    void SetCardParams(PowerType type, WarriorType warriorType);
    // Puts the picked kind in the deck in place of the previous pick.
    void Pick(PowerType kind, PlayerData& deck);

    int strength = 0;
    PowerType type = PowerType::NA;
    WarriorType warriorType = WarriorType::NA;
    PowerType lastSelectedType = PowerType::NA;
    bool isCardSelected = false;
    std::function<void(CustomCard&)> onOpen;
    engine::Widget pickedHolder{this, "pickedHolder"};

protected:
    void Awake() override;

private:
    engine::Widget emptyFrame{this, "emptyFrame"};
    engine::Button plusButton{this, "plusButton"};
    engine::Button changeButton{this, "changeButton"};
    engine::Tuned<float> plusButtonAnimValue{this, "plusButtonAnimValue", 1.15f};
    engine::Tuned<float> plusButtonAnimDuration{this, "plusButtonAnimDuration", 0.6f};
    engine::ShaderValues plusButtonShineMat{this, "plusButtonShineMat"};
    engine::Tuned<float> plusButtonShineDelay{this, "plusButtonShineDelay", 1.2f};
    engine::Tuned<float> plusButtonShineDuration{this, "plusButtonShineDuration", 0.8f};
};

// A kind's strength, 1 to 3, from its card definition.
int StrengthOf(PowerType type);
