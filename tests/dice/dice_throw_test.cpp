// The pre-simulated throw: whatever force is drawn and whatever face the rehearsal shows, the live replay
// lands on the face played, comes to rest within the throw's steps and stays inside the tray.
#include <gtest/gtest.h>

#include "dice/dice_physics.h"

namespace {

using namespace Dice3D;

ForceValuesSO OnlyForce(const DiceThrowForce& force) {
    ForceValuesSO one;
    one._DiceForceList.push_back(force);
    one._DiceForceList.back().probability = 9;
    return one;
}

TEST(DiceRotationTable, EveryEntryIsACubeTurnThatMovesTheWantedFace) {
    EXPECT_EQ(CubeSymmetries().size(), 24u);
    const auto table = DiceRotationValues::FromCubeSymmetries();
    for (int wanted = 0; wanted < kFaceCount; ++wanted)
        for (int landed = 0; landed < kFaceCount; ++landed) {
            const QQuaternion turn = table.faceRelativeRotation[size_t(wanted)].rotation[size_t(landed)];
            EXPECT_LT((turn.rotatedVector(FaceAxis(wanted)) - FaceAxis(landed)).length(), 1e-4f);
            // A turn of the cube: each axis goes to an axis.
            for (int face = 0; face < kFaceCount; ++face) {
                const QVector3D to = turn.rotatedVector(FaceAxis(face));
                EXPECT_NEAR(std::abs(to.x()) + std::abs(to.y()) + std::abs(to.z()), 1, 1e-4f);
            }
        }
}

TEST(DiceThrow, LandsOnTheFacePlayedForEveryForceAndFace) {
    const auto forces = ForceValuesSO::Load();
    int throws = 0, flat = 0;
    std::array<int, 6> rehearsed{};
    for (const DiceThrowForce& force : forces._DiceForceList) {
        engine::Random random(11);
        DicePhysics die(DiceRotationValues::FromCubeSymmetries(), OnlyForce(force), {}, random);
        for (int seed = 0; seed < 40; ++seed)
            for (int wanted = 0; wanted < kFaceCount; ++wanted) {
                die.SetStartPosition({0, 0, 0}, 1);
                die.OnDiceThrow(wanted);
                ++rehearsed[size_t(die.PreRollValue)];
                die.LiveWorld()->SetAutoSimulation(false);
                die.LiveWorld()->Step(DicePhysics::DICE_SIM_LENGTH);
                ++throws;
                ASSERT_EQ(FaceUp(die.Rotation()), wanted) << force.name << " seed " << seed;
                const QVector3D p = die.Position();
                const float inside = die.Tray().halfWidth - die.Tray().dieHalfSize;
                EXPECT_LE(std::max(std::abs(p.x()), std::abs(p.z())), inside) << force.name;
                EXPECT_LT(p.y(), -die.Tray().floorDepth + 2 * die.Tray().dieHalfSize) << force.name;
                // Flat on the floor. A die the engine puts to sleep while it tips over stays cocked (it
                // still shows the face played); that must stay rare.
                flat += die.Rotation().rotatedVector(FaceAxis(wanted)).y() > 0.999f;
                die.CheckStopped();
                EXPECT_TRUE(die._isDiceStopped)
                    << force.name << " still moving at " << die.Velocity().length();
            }
    }
    EXPECT_EQ(throws, int(forces._DiceForceList.size()) * 40 * 6);
    EXPECT_GE(flat, throws * 995 / 1000);
    // The rehearsals came up on every face, so every column of the table was used.
    for (int count : rehearsed) EXPECT_GT(count, throws / 20);
}

}  // namespace
