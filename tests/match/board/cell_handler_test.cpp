/*
 * Exercises the cells of built boards: where warriors are placed, what the obstacle kind is told
 * and when, how effects run on the game clock, and what a cell becomes at start. The Cells tests
 * share one track cell; FakeWarrior gives it a node to place and adopt, and RecordingKind logs the
 * calls that come back. The cell finds its kind by matching specialCellType against its obstacles
 * list, so a test sets both before it sends a warrior. The closing tests turn to the colours of
 * shared destinations and to the CellsManager that gathers them.
 */
#include <gtest/gtest.h>

#include <utility>

#include "board_fixture.h"
#include "core/level_details.h"
#include "match/board/board_check.h"
#include "match/board/cell_handler.h"
#include "match/board/cell_obstacles.h"
#include "match/board/cell_occupant.h"
#include "match/board/cells_manager.h"

namespace {

// A warrior as the cell sees it: a node that it places and adopts, and its seat's node.
class FakeWarrior : public CellOccupant {
public:
    FakeWarrior(engine::Node3D piece, engine::Node3D seat, WarriorType type = WarriorType::Red)
        : piece(std::move(piece)), seat(std::move(seat)), type(type) {}
    WarriorType seatWarriorType() const override { return type; }
    engine::Node3D occupantNode() const override { return piece; }
    engine::Node3D seatNode() const override { return seat; }
    void ShowHealEffect() override { ++heals; }
    // The cell code exercised here gets no WarriorController, only the CellOccupant interface.
    WarriorController* warrior() override { return nullptr; }
    engine::Node3D piece, seat;
    WarriorType type;
    int heals = 0;
};

// An obstacle kind that writes down what the cell hands it, and where the warrior stood at that moment.
class RecordingKind : public CellObstacles {
public:
    // `returns` is what isReturn answers, so a test can choose whether this kind sends warriors
    // back.
    explicit RecordingKind(SpecialCellType type, bool returns = false) : type(type), returns(returns) {}
    SpecialCellType specialCellType() const override { return type; }
    bool isReturn() const override { return returns; }
    void InitObstacle(CellHandler&) override { calls.emplace_back("init"); }
    void InCell(CellOccupant& w, CellHandler& cell) override {
        calls.emplace_back("in");
        // Records the order of steps: true only if the cell had already become the warrior's
        // parent when it called InCell.
        adoptedOnArrival = w.occupantNode().parent().node() == cell.node();
    }
    void RotateCard(CellHandler&) override { calls.emplace_back("turn"); }
    void OnExitCell(CellOccupant& w, CellHandler&) override {
        calls.emplace_back("exit");
        // The cast holds because these tests pass only FakeWarrior objects. The flag is true only
        // if the warrior was back under its seat's node before the kind was told of the exit.
        homeOnExit = w.occupantNode().parent().node() == static_cast<FakeWarrior&>(w).seat.node();
    }
    SpecialCellType type;
    bool returns;
    std::vector<std::string> calls;
    bool adoptedOnArrival = false, homeOnExit = false;
};

class Cells : public testing::Test {
protected:
    // Members are initialised in the order of declaration, so the stage must stay first: the
    // board, the cell and the pieces are all made from it. Each test gets its own set.
    test::BoardStage stage;
    LevelBoard& board = stage.Build(test::FixtureBoard("DashFixture"));
    CellHandler* cell = board.holderCells(0)[3];  // a plain track cell
    engine::Node3D seatNode = stage.Piece();
    FakeWarrior a{stage.Piece(), seatNode}, b{stage.Piece(), seatNode}, c{stage.Piece(), seatNode};

    static float Gap(QVector3D p, QVector3D q) { return p.distanceToPoint(q); }
    // Reads the property on the cell's node, which is what the cell sets to show itself wide.
    bool Widened() const { return engine::Node3D(cell->node()).Get("expanded").toBool(); }
};

TEST_F(Cells, ArrivalsArrangeTheWarriorsAndHandThemToTheKind) {
    RecordingKind jail(SpecialCellType::IMPRISION);
    cell->obstacles = {&jail};
    cell->specialCellType = SpecialCellType::IMPRISION;
    cell->AddWarriorToCell(&a, false);
    // A warrior alone in the cell stands at its centre.
    EXPECT_LT(Gap(a.piece.position(), cell->GetCellPosition()), 1e-4f);
    EXPECT_TRUE(jail.adoptedOnArrival);
    cell->AddWarriorToCell(&b, false);
    // The second arrival moves the first warrior too, from the centre to spread place 0.
    EXPECT_LT(Gap(a.piece.position(), cell->SpreadPosition(0)), 1e-4f);
    EXPECT_LT(Gap(b.piece.position(), cell->SpreadPosition(1)), 1e-4f);
    // With true as the second argument the newcomer takes a capture position instead of a spread
    // one. Its place number is still its position in the list, here 2.
    cell->AddWarriorToCell(&c, true);
    EXPECT_LT(Gap(c.piece.position(), cell->CapturePosition(2)), 1e-4f);
    EXPECT_EQ(jail.calls, (std::vector<std::string>{"in", "in", "in"}));
    ASSERT_EQ(cell->warriorsInCell.size(), 3u);
    EXPECT_EQ(cell->warriorsInCell[2], &c);
}

// Removing a warrior that is not there still re-arranges, re-parents and tells the kind, but does not shrink.
TEST_F(Cells, DepartureOfAnAbsentWarriorStillTellsTheKind) {
    RecordingKind spring(SpecialCellType::SPRING);
    cell->obstacles = {&spring};
    cell->specialCellType = SpecialCellType::SPRING;
    cell->AddWarriorToCell(&a, false);
    cell->AddWarriorToCell(&b, false);
    cell->AnimateCellExpand();
    EXPECT_FALSE(Widened());  // springs and spikes keep their width
    // A spring cell would not widen, so the kind is switched off for one call. This gives the cell
    // a width that the departures below can keep or lose.
    cell->specialCellType = SpecialCellType::NA;
    cell->AnimateCellExpand();
    cell->specialCellType = SpecialCellType::SPRING;
    // `c` never arrived, so the list keeps its two warriors and the cell stays wide, yet `c` is
    // still put under its seat before the kind hears of it.
    cell->RemoveWarriorFromCell(&c, false);
    EXPECT_TRUE(spring.homeOnExit);
    EXPECT_EQ(cell->warriorsInCell.size(), 2u);
    EXPECT_TRUE(Widened());
    // A real departure shrinks the cell and brings the one left behind back to the centre.
    cell->RemoveWarriorFromCell(&b, false);
    EXPECT_FALSE(Widened());
    EXPECT_LT(Gap(a.piece.position(), cell->GetCellPosition()), 1e-4f);
    EXPECT_EQ(spring.calls.back(), "exit");
}

TEST_F(Cells, SafeCellGlowsOnlyWhileEmptyAndHealsArrivals) {
    cell->specialCellType = SpecialCellType::SAFECELL;
    cell->AddWarriorToCell(&a, false);
    cell->AddWarriorToCell(&b, false);
    EXPECT_FALSE(cell->safeEffectShown());
    // One heal for each arrival. If the second arrival also healed the warrior already there, the
    // sum would be 3.
    EXPECT_EQ(a.heals + b.heals, 2);
    cell->RemoveWarriorFromCell(&a, false);
    // One warrior is still in the cell, so the glow must wait for the last to leave.
    EXPECT_FALSE(cell->safeEffectShown());
    cell->RemoveWarriorFromCell(&b, false);
    EXPECT_TRUE(cell->safeEffectShown());
}

// The castle coin hides at any arrival and shows again at any departure, even with a warrior still there.
TEST_F(Cells, CastleCoinFollowsEveryArrivalAndDeparture) {
    CellHandler* castle = board.holderCells(0)[24];
    ASSERT_EQ(castle->type, CellType::END);
    // The cell started as an END cell and is changed afterwards, so these checks rest on the type
    // being read at each arrival and departure.
    castle->type = CellType::TOLVANE;
    castle->specialCellType = SpecialCellType::SAFECELL;
    castle->AddWarriorToCell(&a, false);
    castle->AddWarriorToCell(&b, false);
    EXPECT_FALSE(castle->castleCoinShown());
    castle->RemoveWarriorFromCell(&a, false);
    EXPECT_TRUE(castle->castleCoinShown());
    castle->RemoveWarriorFromCell(&b, false);
    EXPECT_FALSE(castle->safeEffectShown());  // a safe castle is dressed as a plain cell
}

TEST_F(Cells, IsReturnAsksTheKindThatServesTheCurrentKind) {
    RecordingKind spike(SpecialCellType::SPIKE, true), jail(SpecialCellType::IMPRISION, false);
    // The kind that does not match comes first, so picking the first in the list would give the
    // wrong answer.
    cell->obstacles = {&jail, &spike};
    cell->specialCellType = SpecialCellType::SPIKE;
    EXPECT_TRUE(cell->IsReturn());
    cell->specialCellType = SpecialCellType::Coin;  // a pick-up changed the cell; no kind serves it
    EXPECT_FALSE(cell->IsReturn());
    EXPECT_EQ(cell->ApplicableObstacle(), nullptr);
}

// The landing strip glows in the mover's seat colour and ends on its own; seats without a pair glow red.
TEST_F(Cells, PathGlowStepDipAndGroundBlastRunOnTheClock) {
    engine::Node3D top(cell->node());
    FakeWarrior green(stage.Piece(), seatNode, WarriorType::Green),
        teal(stage.Piece(), seatNode, WarriorType::Teal);
    cell->GlowDestinationPathCells(0.5f, green);
    EXPECT_TRUE(cell->glowing());
    EXPECT_EQ(top.Get("glowColor").value<QColor>(), QColor("#2E5E26"));
    // The glow was asked for 0.5 seconds, so a step of 0.6 passes its end with no call to stop it.
    // The node is then left with the other colour of the green pair.
    stage.game().Step(0.6);
    EXPECT_FALSE(cell->glowing());
    EXPECT_EQ(top.Get("glowColor").value<QColor>(), QColor("#4C9A3F"));
    cell->GlowDestinationPathCells(0.5f, teal);
    EXPECT_EQ(top.Get("glowColor").value<QColor>(), QColor("#6E1423"));

    // Taken before the dip, to compare with the height afterwards.
    float rest = top.localPosition().y();
    cell->AnimateCell();
    stage.game().Step(0.2);
    EXPECT_LT(top.localPosition().y(), rest - 0.01f);
    stage.game().Step(0.5);
    // The cell must come back to its old height, or repeated dips would make it drift.
    EXPECT_FLOAT_EQ(top.localPosition().y(), rest);

    cell->PlayGroundBlast();
    EXPECT_TRUE(top.Get("groundBlastShown").toBool());
    // Still shown after 1.9 seconds and gone after 2.1, so the blast ends by itself somewhere
    // between the two.
    stage.game().Step(1.9);
    EXPECT_TRUE(top.Get("groundBlastShown").toBool());
    stage.game().Step(0.2);
    EXPECT_FALSE(top.Get("groundBlastShown").toBool());
}

TEST_F(Cells, OnlyAReCardCellTurnsItsCardEachFrame) {
    RecordingKind recard(SpecialCellType::Recard);
    cell->obstacles = {&recard};
    // The kind is in the list but the cell is not of that kind, so no turn may be heard.
    stage.game().Step(0.05);
    EXPECT_TRUE(recard.calls.empty());
    cell->specialCellType = SpecialCellType::Recard;
    stage.game().Step(0.05);
    auto turns = std::ranges::count(recard.calls, "turn");
    // How many frames one step makes is left open; it is enough that the card turned. The count is
    // then kept to show that turning stops after the pick-up.
    EXPECT_GT(turns, 0);
    cell->specialCellType = SpecialCellType::NA;  // collected
    stage.game().Step(0.05);
    EXPECT_EQ(std::ranges::count(recard.calls, "turn"), turns);
}

TEST(CellEffects, EachSpecialKindCountsForTheBots) {
    using S = SpecialCellType;
    const std::pair<S, CellEffect> table[] = {{S::NA, CellEffect::NA},
                                              {S::SAFECELL, CellEffect::Positive},
                                              {S::IMPRISION, CellEffect::Negative},
                                              {S::SPRING, CellEffect::Positive},
                                              {S::SPIKE, CellEffect::Negative},
                                              {S::CAUGHT, CellEffect::Negative},
                                              {S::POWERUP, CellEffect::NA},
                                              {S::Coin, CellEffect::NA},
                                              {S::Reroll, CellEffect::NA},
                                              {S::Recard, CellEffect::NA},
                                              {S::Rewind, CellEffect::NA}};
    // The kind's number goes into the message, to tell apart rows that share an effect.
    for (auto [special, effect] : table) EXPECT_EQ(EffectOf(special), effect) << int(special);
}

// At start a numbered cell takes the level's obstacle; on a bonus level every numbered cell and every castle
// holds a coin; the scripted first match keeps the authored kinds.
TEST(CellStart, TakesWhatTheLevelPutsOnItsIndex) {
    test::BoardStage stage;
    LevelDetails level("Thar 3");
    level.obstaclesData = {{3, SpecialCellType::SPIKE}};
    // Gives the first cell in holder 0 with that index, or null. The callers use the result
    // without a check, so they may ask only for indexes that the board has.
    auto cellOf = [](LevelBoard& b, int index) {
        for (CellHandler* cell : b.holderCells(0))
            if (cell->obstacleCellIndex == index) return cell;
        return static_cast<CellHandler*>(nullptr);
    };
    auto prepare = [&](bool bonus, bool tutorial) {
        // The two flags are captured by value because they are parameters of the outer lambda and
        // are gone when the callback runs. The level and `cellOf` live on in the test, so
        // references do for them.
        return [&, bonus, tutorial](LevelBoard& b) {
            // The three builds share one level, so the flag is set again for each of them.
            level.isBonusLevel = bonus;
            b.cellsManager()->levelDetails = &level;
            b.cellsManager()->tutorialMatch = tutorial;
            cellOf(b, 4)->specialCellType =
                SpecialCellType::SPRING;  // authored, but the level lists no index 4
        };
    };
    LevelBoard& normal = stage.Build(LoadBoard("Thar"), prepare(false, false));
    EXPECT_EQ(cellOf(normal, 3)->specialCellType, SpecialCellType::SPIKE);
    // The level's list decides for numbered cells: index 4 is not on it, so the authored spring is
    // cleared.
    EXPECT_EQ(cellOf(normal, 4)->specialCellType, SpecialCellType::NA);
    EXPECT_EQ(normal.cellsManager()->allCells.size(),
              normal.holderCells(0).size() + normal.holderCells(1).size());

    LevelBoard& tutorial = stage.Build(LoadBoard("Thar"), prepare(false, true));
    EXPECT_EQ(cellOf(tutorial, 4)->specialCellType, SpecialCellType::SPRING);

    LevelBoard& bonus = stage.Build(LoadBoard("Thar"), prepare(true, false));
    // On the bonus level the coin takes the place of the spike that the list puts on index 3.
    EXPECT_EQ(cellOf(bonus, 3)->specialCellType, SpecialCellType::Coin);
    CellHandler* castle = FirstOfType(bonus.holderCells(0), CellType::TOLVANE);
    EXPECT_EQ(castle->specialCellType, SpecialCellType::Coin);
    EXPECT_EQ(castle->obstacleCellIndex, 102);  // the first castle to start draws the first special index
    EXPECT_EQ(bonus.cellsManager()->GetSpecialIndexForObstacle(), 104);  // the second castle took 103
    EXPECT_FALSE(castle->castleCoinShown());

    // UpdateCoins looks the cell's index up in the collected list, so a reward taken earlier loses
    // its coin.
    bonus.cellsManager()->collectedRewardIndexes = {3};
    cellOf(bonus, 3)->UpdateCoins();
    EXPECT_EQ(cellOf(bonus, 3)->specialCellType, SpecialCellType::NA);
}

TEST(DestinationColours, WarriorsSharingADestinationShareSlotZero) {
    using Ids = std::vector<QString>;
    struct Case {
        std::vector<Ids> destinations;
        std::vector<int> slots;
    };
    const Ids x{"R_1"}, y{"R_2"}, z{"R_3"};
    const Ids xy{"R_1", "R_2"}, yz{"R_2", "R_3"};
    // The letters name the pairs that share: A is the first and second warrior, B the first and
    // third, C the second and third. One common id is enough. The sharing pair gets slot 0 and the
    // other warrior slot 1, even when that one comes first, as in the C row. When two pairs share,
    // A or B goes before C: with xy, yz, z the third gets 1 although it shares R_3 with the
    // second.
    const Case cases[] = {
        {{x, y, z}, {0, 1, 2}},               // none
        {{x, x, z}, {0, 0, 1}},               // A
        {{x, y, x}, {0, 1, 0}},               // B
        {{x, y, y}, {1, 0, 0}},               // C
        {{xy, yz, z}, {0, 0, 1}},             // A and C
        {{x, y, {"R_1", "R_2"}}, {0, 1, 0}},  // B and C
        {{x, x, x}, {0, 0, 0}},               // all three
        {{x, y}, {0, 1}},
        {{x, x}, {0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(DestinationColourSlots(c.destinations), c.slots);
}

TEST(DestinationColours, WaitForEveryWarriorStillInTheGame) {
    CellsManager manager;
    // The last argument is the number of warriors to wait for. The first report returns nothing;
    // the second completes the two, and as both name R_1, both get slot 0.
    EXPECT_TRUE(manager.UpdateIndicatorMaterial(nullptr, {"R_1"}, 2).empty());
    EXPECT_EQ(manager.UpdateIndicatorMaterial(nullptr, {"R_1"}, 2), (std::vector<int>{0, 0}));
    // Drops the reports gathered so far, so that the next call starts a new round.
    manager.Reset();
    EXPECT_TRUE(
        manager.UpdateIndicatorMaterial(nullptr, {"R_1"}, 1).empty());  // a lone warrior needs no colours
}

}  // namespace
