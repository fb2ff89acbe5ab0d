// A seat's set-up on the shipped boards: its cells named by the seat, a warrior raised on each base cell at
// its place in the fort, and the home run dressed in the seat's colour (the human's on a bonus level, where
// only the human's home run holds coins).
#include <gtest/gtest.h>

#include <set>

#include "match/board/cell_handler.h"
#include "match/match_fixture.h"
#include "match/player_controller.h"
#include "match/player_data.h"
#include "warriors/warrior_controller.h"

namespace {

QColor HomeColour(const CellHandler* cell) {
    return engine::Node3D(cell->node()).Get("homeColor").value<QColor>();
}

struct SetUpCase {
    const char* arena;
    bool bonusLevel;
    size_t warriors;  // raised per playing seat
};

class SeatSetUp : public testing::TestWithParam<SetUpCase> {};

TEST_P(SeatSetUp, NamesItsCellsRaisesAWarriorPerBaseAndDressesItsHomeRun) {
    const SetUpCase& c = GetParam();
    test::MatchStage match({.arena = c.arena, .seed = 5, .bonusLevel = c.bonusLevel});
    const std::vector<PlayerController*> seats = match.driver().ActiveSeats();
    ASSERT_FALSE(seats.empty());
    const PlayerController* human = match.human();
    const bool sharedArm = seats.size() > 1 && seats[0]->cellHolder.node() == seats[1]->cellHolder.node();
    std::set<int> coinIndexes;
    for (const PlayerController* seat : seats) {
        SCOPED_TRACE(seat->userId.toStdString());
        // A shared arm is named by the last seat to take it, and dressed again by the first.
        const PlayerController* namer = sharedArm ? seats.back() : seat;
        for (size_t i = 0; i < seat->cells.size(); ++i)
            EXPECT_EQ(seat->cells[i]->cellId, QString("%1_%2").arg(namer->userId).arg(i));
        // On a bonus level the bots raise no warriors: the human collects alone.
        const size_t warriors = c.bonusLevel && seat != human ? 0 : c.warriors;
        ASSERT_EQ(seat->warriorControllers.size(), warriors);
        for (size_t i = 0; i < warriors; ++i) {
            const WarriorController* w = seat->warriorControllers[i];
            EXPECT_EQ(w->currentCell, seat->baseCells[i]);
            EXPECT_TRUE(w->warriorId.endsWith(QString("W_%1").arg(i))) << w->warriorId.toStdString();
        }
        const PlayerController* dresser = c.bonusLevel ? human : sharedArm ? seats.front() : seat;
        ASSERT_FALSE(seat->homeSafeCells.empty());
        for (const CellHandler* home : seat->homeSafeCells) {
            EXPECT_EQ(HomeColour(home), dresser->playerData->homeCellsColor) << home->cellId.toStdString();
            if (!c.bonusLevel) continue;
            if (seat == human) {
                EXPECT_EQ(home->specialCellType, SpecialCellType::Coin) << home->cellId.toStdString();
                EXPECT_GT(home->obstacleCellIndex, 101);
                EXPECT_TRUE(coinIndexes.insert(home->obstacleCellIndex).second) << home->cellId.toStdString();
            } else {
                EXPECT_EQ(home->specialCellType, SpecialCellType::NA) << home->cellId.toStdString();
            }
        }
    }
}

// Thar's seats have three bases, of which its bonus level uses two; Dwarka's seats share one arm.
INSTANTIATE_TEST_SUITE_P(Boards, SeatSetUp,
                         testing::Values(SetUpCase{"Thar", false, 3}, SetUpCase{"Thar", true, 2},
                                         SetUpCase{"Dwarka", false, 2}, SetUpCase{"Ziruri", false, 2}),
                         [](const auto& info) {
                             return std::string(info.param.arena) + (info.param.bonusLevel ? "Bonus" : "");
                         });

}  // namespace
