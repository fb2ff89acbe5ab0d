#pragma once
// The hand of cards as a fan at the bottom of the match HUD. Every direct child of the fan's panel is one
// card slot: the cards stand at equal steps across the panel, tilt from +R on the left to -R on the right,
// and the inner ones rise so that their lower edges follow an arc. The fan lays itself out again on every
// `PlayerTurnEvent`, when it starts, and when a card is taken out of it. Its children that are not card
// slots (a repeater) take no place.
#include <QVector2D>
#include <vector>

#include "engine/runtime/behaviour.h"
#include "engine/runtime/fields.h"
#include "engine/runtime/widget.h"

class PowerSlot;

// Where the cards of a fan go: anchored positions (x from the panel's left edge, y from its middle) and
// tilts in degrees, counter-clockwise. W is the panel's width, P the inset per card, R the outer tilt.
struct FanPlaces {
    std::vector<QVector2D> positions;
    std::vector<float> tilts;
};
FanPlaces LayOutFan(float W, int n, float P, float R);

class FanLayoutGroup : public engine::Behaviour {
public:
    // Collects the panel's children, in sibling order and shown or not, and moves them to their places.
    void CheckCards();
    // Takes the card out of the fan (it keeps its place on screen) and lays the others out again.
    void RemoveCard(PowerSlot& cardUsed);

    engine::Widget panel() const { return panelSize; }
    float paddingX() const { return _paddingX; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    engine::Widget panelSize{this, "panelSize"};
    engine::Tuned<float> _layoutRotation{this, "layoutRotation", 0};
    engine::Tuned<float> _paddingXOverride{this, "paddingXOverride", 0};
    engine::Tuned<float> firstPaddingX{this, "paddingX", 0};
    engine::Tuned<float> _animationSpeed{this, "animationSpeed", 0};
    // The inset of the next layout: the one computed for the previous number of cards.
    float _paddingX = 0;
    FanPlaces places;
};
