// The hazards and pick-ups on a set-up Thar board, before the first turn: a warrior of the human's seat is
// landed on a cell of its route and the cell's kind takes the move over.
#include <gtest/gtest.h>

#include <QColor>
#include <utility>

#include "core/event_manager.h"
#include "engine/runtime/node.h"
#include "match/board/cell_handler.h"
#include "match/board/cell_obstacles.h"
#include "match/board/cells_manager.h"
#include "match/match_fixture.h"
#include "match/player_data.h"
#include "obstacles/obstacle_kinds.h"
#include "warriors/warrior_controller.h"

namespace {

constexpr int kLanding = 10;  // the route index a warrior lands on

class Hazards : public testing::Test {
protected:
    Hazards() : match({.arena = "Thar", .seed = 4}) {
        for (PlayerController* each : match.driver().players) ObstacleKinds::Shared().Install(each->cells);
        seat = match.human();
        seat->OnPlayerTurnComplete = [this](PlayerController*) { ++turnsOver; };
        warrior = seat->warriorControllers.at(0);
        for (CellHandler* cell : warrior->currentPath) Dress(cell, SpecialCellType::NA);
    }
    CellHandler* At(int index) const { return warrior->currentPath.at(size_t(index)); }
    static void Dress(CellHandler* cell, SpecialCellType kind) {
        if (cell->type != CellType::NORMAL) return;
        cell->specialCellType = kind;
        if (CellObstacles* obstacle = cell->ApplicableObstacle()) obstacle->InitObstacle(*cell);
    }
    // The warrior arrives on the cell as the end of a forward move leaves it.
    void Land(WarriorController* w, int index) {
        w->currentCell->RemoveWarriorFromCell(w, false);
        w->state = WarriorState::Active;
        w->warCurrentIndex = index - 1;
        w->currentCell = At(index);
        seat->moveCompleteCalls = 0;
        At(index)->AddWarriorToCell(w, false);
    }
    bool MoveEnded() const { return seat->moveCompleteCalls == 1; }
    QVariant Model(CellHandler* cell, const char* property) const {
        return engine::Node3D(cell->node().Find("obstacleModel")).Get(property);
    }

    test::MatchStage match;
    PlayerController* seat = nullptr;
    WarriorController* warrior = nullptr;
    int turnsOver = 0;
};

// Where each hazard leaves a warrior, and that the move then ends.
struct Landing {
    SpecialCellType kind;
    int endsAt;  // route index
    bool imprisoned;
};
const Landing kLandings[] = {
    {SpecialCellType::SPIKE, kLanding - 3, false},
    {SpecialCellType::CAUGHT, kLanding - 6, false},
    {SpecialCellType::SPRING, kLanding + 3, false},
    {SpecialCellType::IMPRISION, kLanding, true},
};

TEST_F(Hazards, EachHazardSendsTheWarriorOnAndEndsTheMove) {
    for (const Landing& landing : kLandings) {
        for (CellHandler* cell : warrior->currentPath) Dress(cell, SpecialCellType::NA);
        Dress(At(kLanding), landing.kind);
        Land(warrior, kLanding);
        EXPECT_TRUE(match.game().StepUntil([&] { return MoveEnded(); }, 10)) << int(landing.kind);
        EXPECT_EQ(warrior->currentCell, At(landing.endsAt)) << int(landing.kind);
        EXPECT_EQ(warrior->isImprisoned, landing.imprisoned) << int(landing.kind);
        if (landing.imprisoned) {
            EXPECT_EQ(warrior->turnsAfterImprision, seat->numberOfTurnsPlayed);
        }
        match.game().Step(3);
        warrior->isImprisoned = false;
        warrior->warriorTransform.SetLocalScale(warrior->originalScale);
    }
}

// The spikes ask for the hit flash of the warrior's figure in its seat's colour and count.
TEST_F(Hazards, TheSpikesFlashTheWarriorInItsSeatsHitColour) {
    std::vector<std::pair<QObject*, int>> flashes;
    int tag = 0;
    EventManager::HitOverlayEvent.Subscribe(&tag, &tag,
                                            [&](const engine::Material& mat, int loops, QColor c, float) {
                                                flashes.emplace_back(mat.object(), loops);
                                                EXPECT_EQ(c, seat->playerData->hitColor);
                                            });
    Dress(At(kLanding), SpecialCellType::SPIKE);
    Land(warrior, kLanding);
    EXPECT_TRUE(match.game().StepUntil([&] { return MoveEnded(); }, 10));
    EventManager::HitOverlayEvent.Unsubscribe(&tag, &tag);
    ASSERT_EQ(flashes.size(), 1u);
    EXPECT_EQ(flashes[0].first, warrior->warriorMesh.object());
    EXPECT_EQ(flashes[0].second, seat->playerData->hitLoops);
}

// A Bulldoze charge that ends on a spring hops on as a plain move; a jail where the hop lands ends that
// move, and with it the charge.
TEST_F(Hazards, AChargesSpringHopIntoAJailEndsItsMove) {
    Dress(At(kLanding), SpecialCellType::IMPRISION);
    seat->isBulldoze = seat->isBulldozeSpring = true;
    Land(warrior, kLanding);
    EXPECT_TRUE(match.game().StepUntil([&] { return MoveEnded(); }, 10));
    EXPECT_TRUE(warrior->isImprisoned);
    EXPECT_FALSE(seat->isBulldoze);
}

// A warrior thrown back onto a rival captures it, and the victim's return ends the move.
class ThrowBack : public Hazards, public testing::WithParamInterface<Landing> {};

TEST_P(ThrowBack, OntoARivalCapturesItAndEndsTheMove) {
    const Landing landing = GetParam();
    PlayerController* other = nullptr;
    for (PlayerController* each : match.driver().ActiveSeats())
        if (each != seat) other = each;
    ASSERT_NE(other, nullptr);
    Dress(At(kLanding), landing.kind);
    WarriorController* victim = other->warriorControllers.at(0);
    victim->state = WarriorState::Active;
    victim->currentCell->RemoveWarriorFromCell(victim, false);
    victim->currentCell = At(landing.endsAt);
    At(landing.endsAt)->AddWarriorToCell(victim, false);
    Land(warrior, kLanding);
    EXPECT_TRUE(match.game().StepUntil([&] { return MoveEnded(); }, 20));
    EXPECT_EQ(warrior->currentCell->cellId, At(landing.endsAt)->cellId);
    EXPECT_EQ(victim->state, WarriorState::None) << "the rival went back to its base";
}

INSTANTIATE_TEST_SUITE_P(SpikeAndBoulder, ThrowBack, testing::Values(kLandings[0], kLandings[1]));

// A hazard that throws a warrior onto another hazard leaves the move to the last of the chain: the move ends
// once, where the chain ends, and no late end reaches the turn after it.
struct Chain {
    SpecialCellType first, second;
    int secondAt, endsAt;  // route indexes
};
const Chain kChains[] = {
    {SpecialCellType::SPIKE, SpecialCellType::SPIKE, kLanding - 3, kLanding - 6},
    {SpecialCellType::SPIKE, SpecialCellType::CAUGHT, kLanding - 3, kLanding - 9},
    {SpecialCellType::CAUGHT, SpecialCellType::SPIKE, kLanding - 6, kLanding - 9},
    {SpecialCellType::CAUGHT, SpecialCellType::SPRING, kLanding - 6, kLanding - 3},
};

class HazardChain : public Hazards, public testing::WithParamInterface<Chain> {};

TEST_P(HazardChain, EndsTheMoveOnceWhereItEnds) {
    const Chain chain = GetParam();
    Dress(At(kLanding), chain.first);
    Dress(At(chain.secondAt), chain.second);
    Land(warrior, kLanding);
    ASSERT_TRUE(match.game().StepUntil([&] { return MoveEnded(); }, 20));
    EXPECT_EQ(warrior->currentCell, At(chain.endsAt));
    seat->moveCompleteCalls = 0;  // as the next turn starts
    match.game().Step(10);
    EXPECT_FALSE(MoveEnded()) << "a second end closed the next turn";
}

INSTANTIATE_TEST_SUITE_P(SpikesAndBoulders, HazardChain, testing::ValuesIn(kChains));

// A warrior knocked back onto a spring finds it giving under it before it lands, and the spring stands up
// again once it has sent the warrior on.
TEST_F(Hazards, ASpringGivesUnderAWarriorKnockedBackOntoIt) {
    match.driver().hazards = &ObstacleKinds::Shared();
    CellHandler* spring = At(kLanding - 6);
    Dress(At(kLanding), SpecialCellType::CAUGHT);
    Dress(spring, SpecialCellType::SPRING);
    Land(warrior, kLanding);
    const auto pressed = [&] { return Model(spring, "springPress").toDouble(); };
    ASSERT_TRUE(match.game().StepUntil([&] { return pressed() > 0.5; }, 10));
    EXPECT_NE(warrior->currentCell, spring) << "pressed before the warrior is on it";
    ASSERT_TRUE(match.game().StepUntil([&] { return MoveEnded(); }, 20));
    match.game().Step(3);
    EXPECT_DOUBLE_EQ(pressed(), 0);
}

TEST_F(Hazards, TheBoulderFallsOnceForTwoWarriorsOfOneRunAndFlattensBoth) {
    Dress(At(kLanding), SpecialCellType::CAUGHT);
    WarriorController* second = seat->warriorControllers.at(1);
    Land(warrior, kLanding);
    match.game().Step(0.3);
    EXPECT_TRUE(At(kLanding)->isCaptureActive);
    Land(second, kLanding);
    ASSERT_TRUE(match.game().StepUntil([&] { return second->currentCell != At(kLanding); }, 4));
    EXPECT_TRUE(match.game().StepUntil([&] { return warrior->currentCell == At(kLanding - 6); }, 4));
    EXPECT_EQ(second->currentCell, At(kLanding - 6));
}

TEST_F(Hazards, AnImmuneWarriorIsHeldTwoSecondsAndNothingElseHappens) {
    for (SpecialCellType kind :
         {SpecialCellType::IMPRISION, SpecialCellType::SPIKE, SpecialCellType::CAUGHT}) {
        for (CellHandler* cell : warrior->currentPath) Dress(cell, SpecialCellType::NA);
        Dress(At(kLanding), kind);
        warrior->isImmune = true;
        Land(warrior, kLanding);
        match.game().Step(1.0);
        EXPECT_FALSE(MoveEnded()) << int(kind);
        EXPECT_TRUE(match.game().StepUntil([&] { return MoveEnded(); }, 2)) << int(kind);
        EXPECT_EQ(warrior->currentCell, At(kLanding)) << int(kind);
        EXPECT_FALSE(warrior->isImprisoned);
        EXPECT_FALSE(warrior->isBoulderCapture);
        if (kind == SpecialCellType::SPIKE) {
            EXPECT_DOUBLE_EQ(Model(At(kLanding), "spikeScale").toDouble(), 1.25);
        }
        warrior->isImmune = false;
    }
}

// A restore puts warriors back where the snapshot says: no hazard throws them, no move ends, and a jail
// only shuts its fence over its prisoner.
TEST_F(Hazards, ARestoreMovesNobodyAndTheJailOnlyShowsItsPrisoner) {
    match.driver().isReload = true;
    for (SpecialCellType kind : {SpecialCellType::SPIKE, SpecialCellType::CAUGHT, SpecialCellType::SPRING,
                                 SpecialCellType::IMPRISION}) {
        for (CellHandler* cell : warrior->currentPath) Dress(cell, SpecialCellType::NA);
        Dress(At(kLanding), kind);
        Land(warrior, kLanding);
        match.game().Step(5);
        EXPECT_EQ(warrior->currentCell, At(kLanding)) << int(kind);
        EXPECT_FALSE(MoveEnded()) << int(kind);
        EXPECT_FALSE(warrior->isSprung);
    }
    EXPECT_TRUE(warrior->isImprisoned);
    EXPECT_DOUBLE_EQ(Model(At(kLanding), "fenceClosed").toDouble(), 1.0);
}

TEST_F(Hazards, TheFenceOpensOnlyWhenTheLastPrisonerIsReleased) {
    Dress(At(kLanding), SpecialCellType::IMPRISION);
    WarriorController* second = seat->warriorControllers.at(1);
    Land(warrior, kLanding);
    Land(second, kLanding);
    match.game().Step(3);
    ObstacleKinds::Shared().Release(*warrior, *At(kLanding));
    match.game().Step(1);
    EXPECT_FALSE(warrior->isImprisoned);
    EXPECT_EQ(warrior->turnsAfterImprision, -1);
    EXPECT_DOUBLE_EQ(Model(At(kLanding), "fenceClosed").toDouble(), 1.0) << "one prisoner is left";
    ObstacleKinds::Shared().Release(*second, *At(kLanding));
    match.game().Step(1);
    EXPECT_DOUBLE_EQ(Model(At(kLanding), "fenceClosed").toDouble(), 0.0);
}

TEST_F(Hazards, ACoinIsCountedAtOnceAndTheMoveGoesOnAsOnAPlainCell) {
    CellHandler* cell = At(kLanding);
    cell->obstacleCellIndex = 40;
    Dress(cell, SpecialCellType::Coin);
    Land(warrior, kLanding);
    EXPECT_EQ(cell->specialCellType, SpecialCellType::Coin) << "coins wait until the opening has played";
    match.driver().canCollectCoin = true;
    Land(warrior, kLanding);
    CellsManager& cells = *match.driver().cellsManager;
    EXPECT_EQ(cell->specialCellType, SpecialCellType::NA);
    EXPECT_EQ(cells.totalCoinsCollected, 1);
    EXPECT_EQ(cells.collectedRewardIndexes, std::vector<int>{40});
    EXPECT_FALSE(cell->IsReturn());
}

TEST_F(Hazards, ABoosterPickUpRisesAfterNineSecondsAndIsTakenOnce) {
    CellHandler* cell = At(kLanding);
    cell->obstacleCellIndex = 41;
    Dress(cell, SpecialCellType::Rewind);
    match.game().Step(5);
    EXPECT_FALSE(Model(cell, "shown").toBool());
    match.game().Step(6);
    EXPECT_TRUE(Model(cell, "shown").toBool());
    Land(warrior, kLanding);
    EXPECT_EQ(match.driver().cellsManager->rewindCollected, 1);
    EXPECT_EQ(cell->specialCellType, SpecialCellType::NA);
    EXPECT_FALSE(Model(cell, "shown").toBool());
}

TEST_F(Hazards, APowerUpCellLeavesTheEndOfTheMoveToItsOffer) {
    Dress(At(kLanding), SpecialCellType::POWERUP);
    EXPECT_TRUE(At(kLanding)->IsReturn());
}

}  // namespace
