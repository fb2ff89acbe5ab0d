/*
 * Turns a table of throws into the list that DicePhysics draws from. Load and Parse differ in
 * where the text comes from and share Read, so the same checks apply to both. The checks matter
 * because the drawing code uses the values as they are.
 */
#include "dice/dice_throw_force.h"

#include "engine/data/table.h"

namespace Dice3D {
namespace {

ForceValuesSO Read(const engine::Table& table) {
    ForceValuesSO forces;
    for (const auto& row : table) {
        auto Number = [&](std::string_view column) { return row.Float(table.Column(column)); };
        auto Vector = [&](std::string_view prefix) {
            // The prefix "velocity" reads the columns velocityX, velocityY and velocityZ.
            auto axis = [&](char a) { return Number(fmt::format("{}{}", prefix, a)); };
            return QVector3D(axis('X'), axis('Y'), axis('Z'));
        };
        DiceThrowForce f;
        f.name = row.Text("name");
        f.probability = Number("probability");
        f.velocity = Vector("velocity");
        f.angularDrag = Number("angularDrag");
        f.mass = Number("mass");
        f.friction = Number("friction");
        f.angleForceMin = Vector("spinMin");
        f.angleForceMax = Vector("spinMax");
        if (f.mass <= 0) row.Fail("a die needs a positive mass");
        if (f.friction < 0 || f.angularDrag < 0 || f.angularDrag > 1)
            row.Fail("friction or drag out of range");
        for (int axis = 0; axis < 3; ++axis)
            if (f.angleForceMin[axis] > f.angleForceMax[axis]) row.Fail("a spin bound is above its maximum");
        // Equal thresholds pass, but the later of two equal rows is never drawn, since the search
        // stops at the first that fits.
        if (!forces._DiceForceList.empty() && f.probability < forces._DiceForceList.back().probability)
            row.Fail("the thresholds must not fall");
        forces._DiceForceList.push_back(f);
    }
    // The thresholds do not fall, so the last is the highest and checking it alone covers the
    // greatest draw, 9.
    if (forces._DiceForceList.empty() || forces._DiceForceList.back().probability < 9)
        throw engine::TableError(table.File(), 0,
                                 "the last threshold must be at least 9, so that every draw finds a throw");
    return forces;
}

}  // namespace

ForceValuesSO ForceValuesSO::Load(std::string_view file) {
    return Read(engine::Table::Load(file));
}

ForceValuesSO ForceValuesSO::Parse(std::string_view text, std::string file) {
    return Read(engine::Table::Parse(text, std::move(file)));
}

}  // namespace Dice3D
