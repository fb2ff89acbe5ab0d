#pragma once
// The face of a power card: the seat's card base, the card's emblem, name and strength stars, and the
// playable look. A card is playable exactly while its `powerCardEnable` toggle is on; the hand slot, the
// drag and the card handler all test this one flag.
#include <QString>

#include "engine/runtime/behaviour.h"
#include "engine/runtime/controls.h"
#include "engine/runtime/fields.h"

class PlayerData;
class PowerBase;

class PowerCard : public engine::Behaviour {
public:
    // Fills the face from the card's definition, in the art of the given seat. Without a definition only
    // the playable flag changes (the count slot of a bot shows its card back this way).
    void Init(const PowerBase* power, bool isCardEnable, const PlayerData* art);
    // The wild-card face: the night-sky base, the wild emblem raised to the middle, no title or stars.
    void InitRandom(const PowerBase* power, bool isCardEnable, const PlayerData* art);
    bool showsWildFace() const { return cardBackground.Get("wild").toBool(); }
    // The playable look on (alpha 1, bright rim) or the greyed one (alpha 0.4) outside the tutorial.
    void ToggleCard(bool state);
    bool isPlayable() const { return powerCardEnable.isOn(); }
    bool emblemGreyed() const { return cardIconImage.Get("grey").toDouble() > 0; }
    int shownStars() const;
    float spacing() const;

    engine::Group cardCanvasGroup() const { return engine::Group(node()); }
    engine::Label title() const { return cardTitle; }

protected:
    void Awake() override;

private:
    void ShowStars(int strength);

    engine::Toggle powerCardEnable{this, "powerCardEnable"};
    engine::Widget cardBackground{this, "cardBackground"};
    engine::Picture cardIconImage{this, "cardIconImage"};
    engine::Label cardTitle{this, "cardTitle"};
    engine::Widget starsRow{this, "starsRow"};
    engine::Tuned<float> defaultSpacing{this, "defaultSpacing", -50};
    engine::Tuned<float> twoStarSpacing{this, "twoStarSpacing", -80};
    engine::Tuned<float> defaultIconPos{this, "defaultIconPos", 36};
    engine::Tuned<float> randomIconPos{this, "randomIconPos", 56};
};
