/*
 * Checks the board rules from both sides: boards as they ship must give no faults, and boards
 * spoiled on purpose must give a fault that says where. A spoiled case edits a BoardDescription,
 * lays it out with LayOut, builds it through BoardStage and passes the built LevelBoard to
 * CheckBoard, so the rules see real cells and routes. The expected text is searched for among the
 * joined faults, so one edit may break further rules without failing the test. The closing tests
 * cover a level template that builds its own board and a board whose file is missing.
 */
#include <gtest/gtest.h>

#include <functional>

#include "board_fixture.h"
#include "engine/runtime/templates.h"
#include "match/board/base_grid_map.h"
#include "match/board/board_check.h"
#include "match/board/cells_manager.h"

namespace {

// Gives an empty string when there are no faults. The text serves both as the failure message and
// as the text to search.
QString Faults(const std::vector<BoardFault>& faults) {
    QStringList lines;
    for (const BoardFault& fault : faults) lines << fault.Text();
    return lines.join('\n');
}

// Every shipped board, and the Dash board that no arena uses, obeys every rule.
TEST(BoardCheck, EveryShippedBoardAndTheDashFixturePass) {
    test::BoardStage stage;
    for (const QString& name : ShippedBoards()) {
        LevelBoard& board = stage.Build(name);
        std::vector<BoardFault> faults = CheckBoard(board);
        EXPECT_TRUE(faults.empty()) << Faults(faults).toStdString();
    }
    std::vector<BoardFault> faults = CheckBoard(stage.Build(test::FixtureBoard("DashFixture")));
    EXPECT_TRUE(faults.empty()) << Faults(faults).toStdString();
}

// A board that breaks one rule: the checker names the board and the cell.
struct Broken {
    const char* board;
    // Edits the description before it is laid out, so positions, numbering and base lists all
    // follow from the change.
    std::function<void(BoardDescription&)> breakIt;
    // Matched as a part of the fault text, which is why some rows leave out the board's name.
    const char* fault;
};

// Returns a reference, so that an edit reaches the description itself. `at` throws when the seat
// or run does not exist, so a row that no longer fits its board fails instead of writing
// elsewhere.
CellRun& Run(BoardDescription& d, size_t seat, size_t run) {
    return d.seats.at(seat).runs.at(run);
}

const Broken kBroken[] = {
    {"Thar", [](BoardDescription& d) { Run(d, 0, 4).cells = "T"; },
     "Thar: cell Red_12: is a castle but not safe"},
    {"Thar", [](BoardDescription& d) { Run(d, 1, 0).indexFrom = 9; },
     "Thar: cell Bue_1: repeats the obstacle index 9"},
    {"Thar", [](BoardDescription& d) { d.maxTurns = 3; }, "Thar: a round limit of 3 turns is not about 10"},
    {"Dandak", [](BoardDescription& d) { d.maxTurns = 7; },
     "Dandak: a round limit of 7 turns is not about 10"},
    {"Ziruri", [](BoardDescription& d) { d.maxTurns = 6; },
     "Ziruri: a round limit of 6 turns is not about 10"},
    {"Thar", [](BoardDescription& d) { Run(d, 0, 5).cells = "B B"; }, "Thar: Red has 2 base cells"},
    {"Thar",
     [](BoardDescription& d) {
         // Cells are placed by steps from the run's start, so moving `from` shifts the whole run
         // and opens a gap before its first cell.
         Run(d, 0, 2).from = {-1.4f, 3.75f};
     },
     "Thar: cell Red_8: route 0 of Red's warrior 0 hops here from the far cell Red_7"},
    {"Thar",
     [](BoardDescription& d) {
         Run(d, 1, 5).from = {0.7f, 2.625f};
     },
     "Thar: cell Bue_13: overlaps Bue_0"},
    {"Dandak",
     [](BoardDescription& d) {
         Run(d, 0, 2).from = {0.45f, -0.35f};
     },
     "Dandak: cell Red_3: is within reach of Red_0 but not next to it on a route"},
    {"Dakkhan", [](BoardDescription& d) { Run(d, 0, 0).cells = "S N< N N N"; },
     "Dakkhan: cell Green_1: Red's leftDirectionPath marks a cell off the branches"},
    {"Himalaya", [](BoardDescription& d) { d.paths.BotLeftDirectionPath = d.paths.leftDirectionPath; },
     "route 0 of Bue's warrior 0 misses Red's castle"},
    {"Dwarka", [](BoardDescription& d) { d.sharedHolder = false; },
     "Dwarka: the seats of this layout must share one arm"},
    {"Kurukshetra",
     [](BoardDescription& d) {
         // The loop must come first. It sets the first run of every seat to 0, and the next line
         // then gives seat 0 a start of 1, which the loop would otherwise wipe out.
         for (auto& seat : d.seats) seat.runs[0].indexFrom = 0;
         Run(d, 0, 0).indexFrom = 1;
     },
     "leaves no booster candidate"},
};

TEST(BoardCheck, NamesTheBoardAndCellThatBreaksARule) {
    test::BoardStage stage;
    for (const Broken& broken : kBroken) {
        // A fresh copy for each row, so one row's damage does not carry over into the next.
        BoardDescription d = test::ShippedDescription(broken.board);
        broken.breakIt(d);
        QString faults = Faults(CheckBoard(stage.Build(LayOut(d))));
        EXPECT_TRUE(faults.contains(broken.fault)) << broken.fault << "\n got:\n" << faults.toStdString();
    }
}

TEST(BoardCheck, TheDashFixtureRefusesForksOnItsLane) {
    test::BoardStage stage;
    BoardLayoutData dash = test::FixtureBoard("DashFixture");
    // Of these 13 tokens, the C at position 6, counted from 0, is the fork that the fault names.
    // The description must be laid out again afterwards, because the cells already in `dash` came
    // from the old text.
    dash.description.seats[0].runs[0].cells = "S N N N N N C N N N N N N";
    QString faults = Faults(CheckBoard(stage.Build(LayOut(dash.description))));
    EXPECT_TRUE(faults.contains("DashFixture: cell Bue_6: route 0 of Red's warrior 0 holds a fork cell"))
        << faults.toStdString();
}

// Other parts of the match add their own rules, such as the hazard chains, and see the board set up.
TEST(BoardCheck, AddedRulesRunOnEveryCheck) {
    test::BoardStage stage;
    AddBoardRule([](const CheckedBoard& board, BoardFaults& faults) {
        // An added rule also runs for other boards, so it has to leave at once when the name is
        // not its own.
        if (board.name != "HazardFixture") return;
        for (const WarriorRoutes& w : board.warriors)
            faults.Add(w.routes.front().back(), QString("ends route %1").arg(w.routes.size()));
    });
    BoardDescription d = test::ShippedDescription("Thar");
    // The arena gives the board its name, both for the guard in the rule and for the start of the
    // fault text.
    d.arena = "HazardFixture";
    QString faults = Faults(CheckBoard(stage.Build(LayOut(d))));
    EXPECT_TRUE(faults.contains("HazardFixture: cell Red_11: ends route 1")) << faults.toStdString();
}

}  // namespace

namespace {

// A level scene names its board; the cells exist when the template wakes and register when they start.
TEST(LevelBoardTemplate, BuildsTheNamedBoardWhenItWakes) {
    test::BoardStage stage;
    engine::Node level = engine::Instantiate("TharBoardFixture", stage.root().Find("stageRoot"));
    auto* board = level.GetInChildren<LevelBoard>();
    ASSERT_NE(board, nullptr);
    size_t cells = board->holderCells(0).size() + board->holderCells(1).size();
    EXPECT_EQ(cells, 32u);
    // The holders already list all 32 cells here, but registration waits for the step below.
    EXPECT_TRUE(board->cellsManager()->allCells.empty());
    stage.game().Step(0.05);
    EXPECT_EQ(board->cellsManager()->allCells.size(), cells);
    EXPECT_EQ(board->gridMap()->Layout, LayoutType::Circuit);
    EXPECT_EQ(board->seats()[1].fortBase.node().childCount(), 3);
}

TEST(LevelBoardTemplate, AMissingBoardStopsWithItsFile) {
    try {
        LoadBoard("Nowhere");
        // Reached only if LoadBoard returns normally. An exception of another type would escape
        // the catch and fail the test as well.
        FAIL() << "a missing board loaded";
    } catch (const BoardError& e) {
        // Only the end of the message is compared, since the folder before it depends on where the
        // content lies.
        EXPECT_TRUE(QString(e.what()).endsWith("boards/Nowhere.json: cannot be read")) << e.what();
    }
}

}  // namespace
