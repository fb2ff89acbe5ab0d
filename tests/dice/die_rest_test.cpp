// On every shipped board, whoever throws, the die that has come to rest lies clear of every cell, so that
// it hides none of the walk that follows, and still shows the face played.
#include <gtest/gtest.h>

#include <QVector2D>
#include <map>

#include "dice/dice3d_events.h"
#include "dice/match_dice.h"
#include "engine/runtime/node3d.h"
#include "engine/runtime/registry.h"
#include "match/board/cell_handler.h"
#include "match/board/cells_manager.h"
#include "match/match_fixture.h"

namespace {

struct Rest {
    PlayerController* thrower = nullptr;
    QVector3D at;
    int thrown = 0, shown = 0;
};

MatchDice* watchedDice = nullptr;
std::vector<Rest>* rests = nullptr;

// Notes each throw's die once it is laid to rest.
class RestWatcher : public engine::Behaviour {
protected:
    void LateUpdate() override {
        const Dice3dEvents* die = watchedDice ? watchedDice->die() : nullptr;
        if (!die || !die->laidToRest()) {
            noted = false;
            return;
        }
        if (noted) return;
        noted = true;
        rests->push_back({watchedDice->currentPlayer(), die->diceView().position(), die->dicePhysics()->roll,
                          die->FaceShown()});
    }

private:
    bool noted = false;
};
ENGINE_BEHAVIOUR(RestWatcher);

// The die's footprint, a square of its size as it lies squared to the board, over a cell's slab.
bool Covers(QVector3D die, QVector3D cell) {
    constexpr float kReach = 0.35f + 0.25f;  // half the die, half a slab
    return std::abs(die.x() - cell.x()) < kReach && std::abs(die.z() - cell.z()) < kReach;
}

class DieRest : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override { rests = &seen; }
    void TearDown() override {
        rests = nullptr;
        watchedDice = nullptr;
    }
    std::vector<Rest> seen;
};

TEST_P(DieRest, EachSeatsDieRestsClearOfEveryCellShowingTheFacePlayed) {
    for (uint64_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        seen.clear();
        test::MatchStage match({.arena = GetParam(), .seed = seed, .beforeSetUp = [](GameController& driver) {
                                    watchedDice = driver.node().Add<MatchDice>();
                                    driver.activeDice = watchedDice;
                                    driver.node().Add<RestWatcher>();
                                }});
        const std::vector<PlayerController*> seats = match.driver().ActiveSeats();
        const auto restsOf = [this](PlayerController* seat) {
            return std::count_if(seen.begin(), seen.end(),
                                 [seat](const Rest& r) { return r.thrower == seat; });
        };
        ASSERT_TRUE(match.game().StepUntil(
            [&] { return std::all_of(seats.begin(), seats.end(), [&](auto* s) { return restsOf(s) >= 2; }); },
            900))
            << "every seat's die came to rest twice";
        for (const Rest& rest : seen) {
            const std::string who = rest.thrower->node().name().toStdString();
            EXPECT_EQ(rest.shown, rest.thrown) << who;
            for (CellHandler* cell : match.driver().cellsManager->allCells) {
                if (!cell->node().activeInHierarchy()) continue;
                EXPECT_FALSE(Covers(rest.at, cell->GetCellPosition()))
                    << who << "'s die at " << rest.at.x() << ", " << rest.at.z() << " covers "
                    << cell->cellId.toStdString();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryArena, DieRest,
                         testing::Values("Dandak", "Himalaya", "Ziruri", "Dwarka", "Thar", "Dakkhan",
                                         "Kurukshetra", "Devurod"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

}  // namespace
