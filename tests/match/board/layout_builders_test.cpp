/*
 * Checks the paths that the grid maps of several board layouts hand out, by comparing them as
 * lists of cell ids. Each test lays out a board from a description or loads one by name, wraps it
 * in BuiltBoard, which builds it on a stage and sets up its seats, and then asks the map for paths
 * by cell or by seat. Ids turns the answers into text, so a mismatch prints readable ids. Calls
 * that a layout does not offer are expected to throw NotImplemented.
 */
#include <gtest/gtest.h>

#include "board_fixture.h"
#include "engine/data/random.h"
#include "match/board/board_check.h"
#include "match/board/cell_handler.h"
#include "match/board/layout_builders.h"

// Paths print as their cell ids.
static void PrintTo(const QStringList& ids, std::ostream* out) {
    *out << ids.join(' ').toStdString();
}

namespace {

QStringList Ids(const CellPath& path) {
    QStringList ids;
    for (CellHandler* cell : path) ids << cell->cellId;
    return ids;
}
// An absent path becomes one marker entry, so it cannot be mistaken for an empty path, which gives
// an empty list.
QStringList Ids(const std::optional<CellPath>& path) {
    return path ? Ids(*path) : QStringList{"(no list)"};
}
// Both ends are included: Range("Red", 10, 11) gives Red_10 and Red_11.
QStringList Range(const QString& seat, int from, int to) {
    QStringList ids;
    for (int i = from; i <= to; ++i) ids << QString("%1_%2").arg(seat).arg(i);
    return ids;
}

// Two arms of three cells on either side of a centre, and a lone cell at a given distance from it.
BoardLayoutData SmallY(float loneDistance) {
    BoardDescription d;
    d.arena = "SmallY";
    d.layout = "YLayout";
    d.mode = "TwoPlayer";
    d.seats.resize(4);
    // Ids count on through a seat's runs, so the centre takes Red_0 and the arm takes Red_1 to
    // Red_3. Green has no centre of its own, which puts its START at Green_2.
    d.seats[0].runs = {{{0, 0}, {0, 0}, "C", true, 0}, {{0, -0.55f}, {0, -0.55f}, "N N S", true, 0}};
    // The lone cell lies at right angles to the arms, so only the centre can come within reach: at
    // 0.62 from the centre it is still about 0.83 from the nearest arm cell.
    d.seats[1].runs = {{{loneDistance, 0}, {0, 0}, "N", true, 0}};
    d.seats[2].runs = {{{0, 0.55f}, {0, 0.55f}, "N N S", true, 0}};
    return LayOut(d);
}

// Member order matters: the stage must exist before it builds the board, and the board before
// SetUpForCheck reads it.
struct BuiltBoard {
    test::BoardStage stage;
    LevelBoard* board = nullptr;
    CheckedBoard checked;
    explicit BuiltBoard(BoardLayoutData data)
        : board(&stage.Build(std::move(data))), checked(SetUpForCheck(*board)) {}
    BaseGridMap& map() { return *board->gridMap(); }
    // Counts the seats that play, not the board's seats: on SmallY seat(1) is Green, which the
    // description holds at index 2.
    BoardSeatView& seat(size_t i) { return checked.seat(i); }
};

// Seats 0 and 2 play; Red_0 is the centre, Red_1..3 run outwards to Red's START, Green's likewise.
TEST(YLayoutTree, PathsRunThroughTheCentreWithBothEnds) {
    BuiltBoard y(SmallY(2));
    CellHandler* a1 = y.seat(0).start;
    CellHandler* b1 = y.seat(1).start;
    EXPECT_EQ(Ids(y.map().GetPathToTarget(a1, b1)),
              (QStringList{"Red_3", "Red_2", "Red_1", "Red_0", "Green_0", "Green_1", "Green_2"}));
    // The flag decides whether the centre itself closes the path; with false it stops one cell
    // short, at Red_1.
    EXPECT_EQ(Ids(y.map().PathFromCenter(a1, true)), (QStringList{"Red_3", "Red_2", "Red_1", "Red_0"}));
    EXPECT_EQ(Ids(y.map().PathFromCenter(a1, false)), (QStringList{"Red_3", "Red_2", "Red_1"}));
    CellHandler* center = FirstOfType(y.seat(0).cells, CellType::CENTER);
    EXPECT_EQ(Ids(y.map().GetPathToTarget(center, b1)).front(), "Red_0");
    // With the same cell at both ends the path still runs in to the centre and back out, and names
    // the centre once.
    EXPECT_EQ(Ids(y.map().GetPathToTarget(a1, a1)),
              (QStringList{"Red_3", "Red_2", "Red_1", "Red_0", "Red_1", "Red_2", "Red_3"}));
    EXPECT_FALSE(y.map().GetPathToTarget(y.seat(0)).has_value());
    EXPECT_THROW(y.map().GetAllPossiblePaths(y.seat(0)), NotImplemented);
}

TEST(YLayoutTree, NeighboursAreCloserThanTheReach) {
    // The limit itself is excluded: a cell at exactly 0.62 is no neighbour, one at 0.6199 is.
    for (auto [distance, linked] : {std::pair{0.62f, false}, std::pair{0.6199f, true}}) {
        // The lone cell belongs to a seat that does not play; give the tree every cell to see the reach.
        BuiltBoard y(SmallY(distance));
        CellPath all = y.checked.boardCells;
        CellHandler* lone = y.board->holderCells(1)[0];
        // The search among the root's children goes by id, so the lone cell needs one before the
        // tree is built again.
        lone->cellId = "Bue_0";
        all.push_back(lone);
        y.map().Init(all);
        auto& tree = static_cast<GridMapController&>(y.map());
        const auto& children = tree.root->childernNode;
        EXPECT_EQ(std::ranges::find(children, QString("Bue_0")) != children.end(), linked) << distance;
    }
}

// Warriors' routes on Thar: own track, the opponent's castle and track, then home from lane child 10 on.
TEST(CircuitLoop, TwoPlayersRaidTheOpponentThenRunHome) {
    BuiltBoard thar(LoadBoard("Thar"));
    QStringList want = Range("Red", 0, 9) + QStringList{"Bue_12"} + Range("Bue", 0, 9) + Range("Red", 10, 11);
    EXPECT_EQ(Ids(thar.map().GetPathToTarget(thar.seat(0))), want);
    // This layout answers the first call with no path and throws on the second, so callers must
    // tell the two apart.
    EXPECT_FALSE(thar.map().PathFromCenter(thar.seat(0).start, true).has_value());
    EXPECT_THROW(thar.map().GetPathFromCenterToTolvane(0, thar.seat(0)), NotImplemented);
}

TEST(CircuitLoop, ShortLanesGiveNoHomeCellsToTwoPlayers) {
    BoardDescription d = test::ShippedDescription("Thar");
    // The lane's nine cells take ids 0 to 8: START 0, plain cells 1 to 5, home cells 6 and 7, END
    // 8. The castle then gets 9. The route expected below therefore leaves out 6 and 7 and jumps
    // from Bue_5 straight to Red_8.
    for (auto& seat : d.seats)
        seat.runs = {{{0, seat.runs[0].from[1]}, {0.55f, 0}, "S N N N N N H H E", true, 0},
                     {{0, seat.runs[0].from[1] * 1.5f}, {0, 0}, "T:safe", false, 0},
                     {{2, seat.runs[0].from[1] * 1.5f}, {0.55f, 0}, "B B B", false, 0}};
    BuiltBoard small(LayOut(d));
    QStringList want = Range("Red", 0, 5) + QStringList{"Bue_9"} + Range("Bue", 0, 5) + QStringList{"Red_8"};
    EXPECT_EQ(Ids(small.map().GetPathToTarget(small.seat(0))), want);
}

// The last seat of the three-seat order raids the first seat, then the second.
TEST(CircuitLoop, ThreePlayersRaidTheNextSeatsInTurn) {
    BuiltBoard k(LoadBoard("Kurukshetra"));
    // The raid order wraps round from the last seat to the first. Each raided seat contributes its
    // cells 8 and 9 before its track 0 to 4, and Green passes its own 8 before 5 to 7, 23 cells in
    // all.
    QStringList want = Range("Green", 0, 4) + QStringList{"Red_8", "Red_9"} + Range("Red", 0, 4) +
                       QStringList{"Bue_8", "Bue_9"} + Range("Bue", 0, 4) + QStringList{"Green_8"} +
                       Range("Green", 5, 7);
    EXPECT_EQ(Ids(k.map().GetPathToTarget(k.seat(2))), want);
}

TEST(SprintPaths, TwoPlayersRunTheLaneWhateverTheDirection) {
    BuiltBoard dwarka(LoadBoard("Dwarka"));
    QStringList lane = Ids(dwarka.map().GetPathToTarget(dwarka.seat(0)));
    dwarka.seat(0).direction = 1;
    EXPECT_EQ(Ids(dwarka.map().GetPathToTarget(dwarka.seat(0))), lane);
    EXPECT_EQ(lane.size(), 25);
}

TEST(SprintPaths, DevurodFollowsTheChosenDirectionOrDrawsOne) {
    BuiltBoard devurod(LoadBoard("Devurod"));
    auto& sprint = static_cast<SprintMapBuilder&>(devurod.map());
    BoardSeatView& seat = devurod.seat(0);
    seat.direction = 0;
    EXPECT_EQ(Ids(sprint.GetPathToTarget(seat)), Ids(sprint.leftDirectionPath));
    seat.direction = 1;
    EXPECT_EQ(Ids(sprint.GetPathToTarget(seat)), Ids(sprint.rightDirectionPath));
    seat.direction = -1;
    std::set<QStringList> drawn;
    // With even odds, 40 draws would miss one of the two sides about once in 550 billion runs.
    for (int i = 0; i < 40; ++i) drawn.insert(Ids(sprint.GetPathToTarget(seat)));
    EXPECT_EQ(drawn, (std::set<QStringList>{Ids(sprint.leftDirectionPath), Ids(sprint.rightDirectionPath)}));
    // The drawn side is not written back to the seat, so a seat without a choice draws again at
    // the next call.
    EXPECT_EQ(seat.direction, -1);
    EXPECT_EQ(sprint.GetAllPossiblePaths(seat).size(), 4u);
}

TEST(CollisionPaths, NoDirectionTakesTheLeftAndBotsTheirOwnFamily) {
    BuiltBoard h(LoadBoard("Himalaya"));
    auto& collision = static_cast<CollisionLayoutBuilder&>(h.map());
    BoardSeatView &human = h.seat(0), &bot = h.seat(1);
    EXPECT_EQ(Ids(collision.GetPathToTarget(human)), Ids(collision.leftDirectionPath));
    EXPECT_EQ(Ids(collision.GetPathToTarget(bot)), Ids(collision.BotLeftDirectionPath));
    bot.direction = 1;
    EXPECT_EQ(Ids(collision.GetPathToTarget(bot)), Ids(collision.BotRightDirectionPath));
    // In a test run a bot seat that the rule-testing bot plays walks the player's family.
    h.checked.match.testRun = true;
    bot.botForAI = false;
    // The bot's direction is still 1 here, yet the first path is a left one: the list of possible
    // paths keeps its order whatever the seat has chosen.
    EXPECT_EQ(Ids(collision.GetAllPossiblePaths(bot)[0]), Ids(collision.leftDirectionPath));
    bot.botForAI = true;
    EXPECT_EQ(Ids(collision.GetAllPossiblePaths(bot)[0]), Ids(collision.BotLeftDirectionPath));
    EXPECT_THROW(collision.PathFromCenter(human.start, true), NotImplemented);
}

TEST(DashPaths, TheLaneWithoutBasesEndsAtTheCastle) {
    BuiltBoard dash(test::FixtureBoard("DashFixture"));
    // value() throws if there is no path, so the checks below never run on a missing one.
    CellPath path = dash.map().GetPathToTarget(dash.seat(1)).value();
    EXPECT_EQ(path.size(), 25u);
    EXPECT_EQ(path.back(), dash.seat(1).castle);
    EXPECT_EQ(dash.seat(0).castle, dash.seat(1).castle);  // one shared arm: one castle
    EXPECT_THROW(dash.map().CreateNaigationTree(path.front()), NotImplemented);
    EXPECT_THROW(dash.map().GetPathToTarget(path.front(), path.back()), NotImplemented);
}

}  // namespace
