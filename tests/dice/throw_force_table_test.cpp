// The table of throws: a malformed one stops the start with its file, line and reason.
#include <gtest/gtest.h>

#include "dice/dice_throw_force.h"
#include "engine/data/table.h"

namespace {

constexpr const char* kHeader =
    "name,probability,velocityX,velocityY,velocityZ,angularDrag,mass,friction,"
    "spinMinX,spinMinY,spinMinZ,spinMaxX,spinMaxY,spinMaxZ\n";

TEST(ThrowForceTable, TheShippedTableReadsAndEveryDrawFindsAThrow) {
    const auto forces = Dice3D::ForceValuesSO::Load();
    ASSERT_FALSE(forces._DiceForceList.empty());
    // Probabilities must not fall from row to row, so the last row holds the highest and checking
    // it covers the whole table.
    EXPECT_GE(forces._DiceForceList.back().probability, 9);
}

TEST(ThrowForceTable, AMalformedTableNamesItsLineAndReason) {
    struct Case {
        const char* rows;
        int line;
        const char* reason;
    };
    const Case cases[] = {
        {"a,5,1,-1,0,0.3,1,0.6,-1,-1,-1,1,1,1\nb,3,1,-1,0,0.3,1,0.6,-1,-1,-1,1,1,1\n", 3, "must not fall"},
        {"a,9,1,-1,0,0.3,0,0.6,-1,-1,-1,1,1,1\n", 2, "positive mass"},
        {"a,9,1,-1,0,0.3,1,0.6,2,-1,-1,1,1,1\n", 2, "spin bound"},
        {"a,8,1,-1,0,0.3,1,0.6,-1,-1,-1,1,1,1\n", 0, "at least 9"},
        {"a,9,fast,-1,0,0.3,1,0.6,-1,-1,-1,1,1,1\n", 2, ""},
    };
    for (const Case& c : cases) {
        try {
            Dice3D::ForceValuesSO::Parse(std::string(kHeader) + c.rows, "dice/throw_forces.csv");
            // Reached only if Parse accepts the rows. The failure is not fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << "read: " << c.rows;
        } catch (const engine::TableError& e) {
            EXPECT_EQ(e.File(), "dice/throw_forces.csv");
            EXPECT_EQ(e.Line(), c.line) << e.what();
            EXPECT_NE(e.Reason().find(c.reason), std::string::npos) << e.what();
        }
    }
}

}  // namespace
