#pragma once
// The volley of the Arrows card: arrows that rise behind a warrior fly down onto it all at once, each
// taking one of the authored flight times plus a second, and vanish as they strike. Every warrior carries
// one; the volley object shows only while its arrows fly.
#include <functional>
#include <vector>

#include "engine/runtime/behaviour.h"
#include "engine/runtime/fields.h"
#include "engine/runtime/node3d.h"
#include "engine/time/sequence.h"

class ArrowVFX : public engine::Behaviour {
public:
    // Fires the volley; `landed` runs when the slowest arrow has struck, before the volley hides.
    engine::Sequence FireArrow(std::function<void()> landed);

    const std::vector<engine::Node3D>& Arrows() const { return arrows; }
    // Tools and tests may give the flight times another choice.
    void Retime(std::vector<float> seconds) { durations.Set(std::move(seconds)); }

protected:
    void Awake() override;

private:
    void ResetArrow(engine::Node3D& arrow, size_t index);

    engine::List<engine::Node3D> arrows{this, "arrows"};
    engine::Node3D sourcePoistion{this, "sourcePoistion"};  // only its depth is read
    engine::Node3D destination{this, "destination"};
    engine::Tuned<std::vector<float>> durations{this, "durations", std::vector<float>{0.2f, 0.4f}};
    // Where each arrow rests between volleys, so that every volley starts from the authored spread.
    std::vector<QVector3D> rests;
};
