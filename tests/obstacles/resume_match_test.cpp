// Snapshots in a played match: a match closed at some round and opened again from its files has what its last
// snapshot records and plays to its end; a rewind restores the snapshot five entries back and cuts the rest.
#include <gtest/gtest.h>

#include <QFile>

#include "app/scenes.h"
#include "match/board/cell_handler.h"
#include "match/board/cell_obstacles.h"
#include "match/board/cells_manager.h"
#include "match/match_fixture.h"
#include "obstacles/resume/rewind_controller.h"
#include "obstacles/resume/save_data_manager.h"
#include "platform/services.h"
#include "platform/store/preferences.h"
#include "powers/power_cards.h"
#include "warriors/warrior_controller.h"

namespace {

// The bytes of both resume files, held in memory so that they outlive the match that wrote them
// and can be put back for a later one.
struct Files {
    QByteArray turns, level;
};

// A file that cannot be opened gives empty bytes, which the readers refuse, so the failure shows
// up at the caller's ASSERT on the read.
QByteArray Read(const char* file) {
    QFile f(resume_files::PathOf(file));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
// The ASSERT needs a void function and leaves only this one, so the caller goes on after a failed
// open. The file is flushed and closed when f goes out of scope.
void Write(const char* file, const QByteArray& text) {
    QFile f(resume_files::PathOf(file));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// Plays a new Thar match with snapshots until it has taken `snapshots` of them, and returns its files.
Files PlayUntil(int snapshots, uint64_t seed) {
    // The history is a single shared object that outlives a match. Without this, snapshots of an
    // earlier test would count towards the total.
    TurnHistory::Instance().entries.clear();
    // The controller is attached before set-up, so the start of the match is already recorded when
    // the constructor returns.
    test::MatchStage match({.arena = "Thar", .seed = seed, .beforeSetUp = [](GameController& driver) {
                                driver.node().Add<ReWindController>()->Attach(driver);
                            }});
    EXPECT_EQ(TurnHistory::Instance().entries.size(), 1u) << "a new match records its start";
    // The files are written shortly after the set-up frame, not during it, hence the short wait.
    EXPECT_TRUE(match.game().StepUntil([] { return resume_files::Exists(resume_files::kLevelFile); }, 0.1));
    EXPECT_TRUE(match.game().StepUntil(
        [&] {
            // Also stops when the match ends early, instead of using up the whole time limit. The
            // exact count checked afterwards tells the two outcomes apart.
            return int(TurnHistory::Instance().entries.size()) >= snapshots ||
                   !GameController::isGameRunning();
        },
        900));
    EXPECT_EQ(int(TurnHistory::Instance().entries.size()), snapshots);
    // Read as soon as the wanted count is reached, so the last entry in the file is the newest
    // snapshot.
    return {Read(resume_files::kTurnFile), Read(resume_files::kLevelFile)};
}

// The warriors of every seat stand where the snapshot puts them.
void ExpectSnapshotOnBoard(const ReWindData& snapshot, const GameController& driver,
                           bool firstSeatOnly = false) {
    // Seats are matched by user id and warriors by their index in the seat's list, the same order
    // in which the snapshot tables are filled.
    for (PlayerController* seat : driver.ActiveSeats()) {
        // A bonus level's snapshot holds the first seat only, so looking up the others would fail.
        if (firstSeatOnly && seat != driver.ActiveSeats().front()) continue;
        const auto* cells = snapshot.rewindWarrirorCells.Find(seat->userId);
        // Find gives a null pointer for a seat that was not recorded. The ASSERT leaves this
        // helper only; the calling test carries on.
        ASSERT_NE(cells, nullptr) << seat->userId.toStdString();
        // Checked before the loop, because the loop indexes the seat's warriors by the size of the
        // snapshot's list.
        ASSERT_EQ(seat->warriorControllers.size(), cells->size());
        for (size_t i = 0; i < cells->size(); ++i) {
            const WarriorController* w = seat->warriorControllers[i];
            EXPECT_EQ(w->currentCell->cellId, cells->at(i)) << w->warriorId.toStdString();
            EXPECT_EQ(w->state, snapshot.rewindWarrirorState.Find(seat->userId)->at(i));
            EXPECT_EQ(w->turnsAfterImprision, snapshot.imprisonTurn.Find(seat->userId)->at(i));
        }
        // The whole hand is compared, order included.
        EXPECT_EQ(seat->availablePowers, *snapshot.rewindPowers.Find(seat->userId));
    }
}

TEST(ResumeMatch, AMatchClosedAndReopenedHasItsLastSnapshotAndPlaysToItsEnd) {
    RegisterScenes();
    // Four snapshots: the start and one for each of the three rounds after it.
    const Files files = PlayUntil(4, 11);
    std::optional<std::vector<ReWindData>> saved = resume_files::ReadTurnData(files.turns);
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->size(), 4u) << "the file holds the whole history";
    // With the memory emptied, the four entries expected below can only come from the file.
    TurnHistory::Instance().entries.clear();  // a fresh start of the application

    // Another seed than the first match had, so matching positions cannot come from the same
    // random rolls happening again.
    test::MatchStage resumed({.arena = "Thar", .seed = 12, .beforeSetUp = [&](GameController& driver) {
                                  // Both files are put in place and isReload is set before the
                                  // controller attaches, so the restore happens within set-up and
                                  // the board can be checked straight afterwards.
                                  Write(resume_files::kTurnFile, files.turns);
                                  Write(resume_files::kLevelFile, files.level);
                                  driver.isReload = true;
                                  driver.node().Add<ReWindController>()->Attach(driver);
                              }});
    ExpectSnapshotOnBoard(saved->back(), resumed.driver());
    // The first snapshot is taken at turn 0, so the fourth one stands at 4 - 1 = 3 turns played.
    for (PlayerController* seat : resumed.driver().ActiveSeats()) EXPECT_EQ(seat->numberOfTurnsPlayed, 3);
    // The resume loads the old history and does not add a snapshot of its own during set-up.
    EXPECT_EQ(TurnHistory::Instance().entries.size(), 4u);
    EXPECT_TRUE(resumed.PlayToEnd()) << resumed.failure.toStdString();
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(resumed.inconsistencies.empty()) << resumed.inconsistencies.front().toStdString();
}

// A history of several snapshots damaged in one place is refused whole: neither the good entries before
// the damage nor the last one are used, and the level starts as a new match whose first snapshot replaces
// the damaged file.
struct HistoryDamage {
    const char* what;
    // A plain function pointer is enough, since the lambdas in the table capture nothing.
    QByteArray (*damage)(const QByteArray& whole);
};

const HistoryDamage kHistoryDamages[] = {
    {"one bad entry among good ones",
     [](const QByteArray& whole) {
         // The input is the sound file of a played match, so the read is expected to succeed and
         // is dereferenced directly.
         std::vector<ReWindData> history = *resume_files::ReadTurnData(whole);
         const QString seat = history[1].SeatIds().front();
         history[1].dirSelected[seat].pop_back();  // one warrior list a warrior short
         // Entries 0, 2 and 3 stay good and the text is well formed, so only a check of every
         // entry finds the damage; looking at the last one alone would miss it.
         return resume_files::TurnDataText(history);
     }},
    {"a truncation inside an entry",
     [](const QByteArray& whole) {
         qsizetype third = -1;
         // Each entry begins with this key. Starting from -1, the first pass searches from 0 and
         // each later pass from one past the last hit, so three passes end at the third entry.
         for (int entry = 0; entry < 3; ++entry) third = whole.indexOf("\"rewindPos\"", third + 1);
         return whole.left(third + 400);  // inside the third of the four entries
     }},
};

TEST(ResumeMatch, ADamagedHistoryStartsTheLevelAfresh) {
    RegisterScenes();
    const Files files = PlayUntil(4, 13);
    const ReWindData last = resume_files::ReadTurnData(files.turns)->back();
    // A precondition for the checks below: if every warrior were still at home in the last
    // snapshot, a wrongly accepted resume would look like a new match.
    bool someOut = false;
    for (const auto& [seat, states] : last.rewindWarrirorState.entries())
        someOut =
            someOut || std::ranges::any_of(states, [](WarriorState s) { return s != WarriorState::None; });
    ASSERT_TRUE(someOut) << "a resume would have put a warrior on the track";
    for (const HistoryDamage& damage : kHistoryDamages) {
        SCOPED_TRACE(damage.what);
        const QByteArray damaged = damage.damage(files.turns);
        // Confirms that the reader refuses this text, so what follows does test the fallback.
        ASSERT_FALSE(resume_files::ReadTurnData(damaged));
        TurnHistory::Instance().entries.clear();
        // Set up exactly like a resume, apart from the damaged history.
        test::MatchStage match({.arena = "Thar", .seed = 14, .beforeSetUp = [&](GameController& driver) {
                                    Write(resume_files::kTurnFile, damaged);
                                    driver.isReload = true;
                                    driver.node().Add<ReWindController>()->Attach(driver);
                                }});
        // The refusal clears the flag, so the rest of the game treats this as a new match.
        EXPECT_FALSE(match.driver().isReload);
        // One entry also shows that the good snapshots before the damage were not kept.
        EXPECT_EQ(TurnHistory::Instance().entries.size(), 1u) << "the new match's first snapshot";
        for (PlayerController* seat : match.driver().ActiveSeats()) {
            EXPECT_EQ(seat->numberOfTurnsPlayed, 0);
            for (const WarriorController* w : seat->warriorControllers) {
                EXPECT_EQ(w->state, WarriorState::None);
                EXPECT_EQ(w->currentCell->type, CellType::BASE);
            }
        }
        match.game().Step(0.05);  // the set-up's saves follow it by two frames
        // Reads from the disk this time, not from the history in memory.
        std::optional<std::vector<ReWindData>> file = resume_files::LoadTurnData();
        ASSERT_TRUE(file) << "the damaged file is replaced";
        EXPECT_EQ(file->size(), 1u);
    }
}

TEST(ResumeMatch, ARewindRestoresTheFifthSnapshotFromTheEndAndDropsTheRest) {
    RegisterScenes();
    PlayUntil(7, 21);
    // A copy, because the rewind cuts the shared history that it is compared with.
    const std::vector<ReWindData> before = TurnHistory::Instance().entries;
    // The history is left in memory and no file is written here: unlike a resume, a rewind works
    // from the entries of the running application.
    test::MatchStage rewound({.arena = "Thar", .seed = 22, .beforeSetUp = [](GameController& driver) {
                                  driver.isRewind = true;
                                  driver.node().Add<ReWindController>()->Attach(driver);
                              }});
    // Seven entries, five back from the end: 7 - 5 = 2, the third snapshot.
    ExpectSnapshotOnBoard(before[2], rewound.driver());
    EXPECT_EQ(TurnHistory::Instance().entries.size(), 3u) << "entries 4 to 7 are gone";
    // The third snapshot was taken after two turns, the first being at turn 0.
    for (PlayerController* seat : rewound.driver().ActiveSeats()) EXPECT_EQ(seat->numberOfTurnsPlayed, 2);
    // No frame is stepped before this read, so the shortened history is already on disk when
    // set-up ends.
    std::optional<std::vector<ReWindData>> file = resume_files::LoadTurnData();
    ASSERT_TRUE(file);
    EXPECT_EQ(file->size(), 3u);
    EXPECT_TRUE(rewound.PlayToEnd()) << rewound.failure.toStdString();
}

}  // namespace

namespace {

// A bonus level records the human's seat only, and a resume puts its pick-ups and coins back.
TEST(ResumeMatch, ABonusLevelResumesWithItsPickUpsAndCoins) {
    RegisterScenes();
    TurnHistory::Instance().entries.clear();
    Files files;
    std::vector<int> boosters;
    {
        // The inner scope ends the first match before the second is built; files and boosters are
        // declared outside to survive it.
        test::MatchStage match(
            {.arena = "Thar", .seed = 31, .bonusLevel = true, .beforeSetUp = [](GameController& driver) {
                 driver.node().Add<ReWindController>()->Attach(driver);
             }});
        ASSERT_TRUE(match.game().StepUntil([] { return TurnHistory::Instance().entries.size() >= 3; }, 600));
        // Each snapshot must hold exactly one seat, which is why the board check at the end is
        // limited to the first.
        for (const ReWindData& d : TurnHistory::Instance().entries) EXPECT_EQ(d.SeatIds().size(), 1u);
        // Copied from the live board, so that both the snapshot and the resumed board can be
        // compared with where the pick-ups really were.
        boosters = match.driver().cellsManager->rewardIndexes;
        files = {Read(resume_files::kTurnFile), Read(resume_files::kLevelFile)};
    }
    const ReWindData last = resume_files::ReadTurnData(files.turns)->back();
    EXPECT_EQ(last.rewardIndexes, boosters);
    test::MatchStage resumed(
        {.arena = "Thar", .seed = 32, .bonusLevel = true, .beforeSetUp = [&](GameController& driver) {
             Write(resume_files::kTurnFile, files.turns);
             driver.isReload = true;
             driver.node().Add<ReWindController>()->Attach(driver);
         }});
    resumed.game().Step(0.2);
    const CellsManager& cells = *resumed.driver().cellsManager;
    EXPECT_EQ(cells.rewardIndexes, boosters);
    // Coins and collected indexes are compared with the last snapshot, not with the closed match's
    // board.
    EXPECT_EQ(cells.totalCoinsCollected, last.totalCollectedCoin);
    EXPECT_EQ(cells.collectedRewardIndexes, last.collectedRewardIndex);
    for (const CellHandler* cell : cells.allCells) {
        // A cell counts as taken when its index is in the snapshot's collected list.
        const bool taken = std::ranges::find(last.collectedRewardIndex, cell->obstacleCellIndex) !=
                           last.collectedRewardIndex.end();
        // Reads as "taken implies empty": a collected pick-up must be gone from its cell, while
        // cells that were not collected are left unchecked here.
        EXPECT_TRUE(!taken || cell->specialCellType == SpecialCellType::NA) << cell->cellId.toStdString();
    }
    // The other seats have no entry in a bonus level's snapshot, hence the last argument.
    ExpectSnapshotOnBoard(last, resumed.driver(), true);
}

}  // namespace

#include "match/board/board_description.h"
#include "menus/level_table.h"
#include "obstacles/obstacle_kinds.h"

namespace {

// The arena's hardest level puts its hazards on the board, as a level of the road does.
void DressWithLevel(test::MatchStage& match, const LevelDetails& level) {
    // The shared level details are changed along with the cells, so both agree on the same
    // hazards. The stage must already be set up, since its cells are needed here.
    UserData::leveldetails->obstaclesData = level.obstaclesData;
    for (CellHandler* cell : match.driver().cellsManager->allCells) {
        // Every cell gets the list of kinds, including those skipped by the next line.
        cell->obstacles = ObstacleKinds::Shared().all();
        // Cells with index 0 and TOLVANE cells keep the special type they already have.
        if (cell->obstacleCellIndex == 0 || cell->type == CellType::TOLVANE) continue;
        // Cleared first, so a cell that the level does not list ends up without a hazard from an
        // earlier state.
        cell->specialCellType = SpecialCellType::NA;
        for (const auto& entry : level.obstaclesData)
            if (entry.indexNumber == cell->obstacleCellIndex) {
                // The first entry for an index wins; a later duplicate is ignored.
                cell->specialCellType = entry.specialCell;
                break;
            }
        // Runs after the special type is set. A null result means that no kind applies to the
        // cell, and nothing is initialised.
        if (CellObstacles* kind = cell->ApplicableObstacle()) kind->InitObstacle(*cell);
    }
}

// In every arena, with its hazards: a match closed at its third snapshot and opened again from its files has
// what that snapshot records, and plays to its end with every turn consistent.
TEST(ResumeMatch, EveryArenaWithItsHazardsResumesAndPlaysToItsEnd) {
    RegisterScenes();
    // Raised before each stage, so the first arena uses 41 and 42 and no two stages share a seed.
    uint64_t seed = 40;
    size_t resumedArenas = 0;
    for (const QString& arena : ShippedBoards()) {
        SCOPED_TRACE(arena.toStdString());
        // The arena's name is turned into its Battlefield value, which selects the level table.
        const std::vector<LevelDetails> levels =
            LoadLevelTable(FromName(kBattlefieldNames, arena.toStdString(), Battlefield::NA));
        // Levels are taken as ordered by difficulty. When the last is a bonus level, the one
        // before it is used: with ten levels, index 8 in place of 9.
        const LevelDetails& hardest = levels.back().isBonusLevel ? levels[levels.size() - 2] : levels.back();
        TurnHistory::Instance().entries.clear();
        Files files;
        {
            test::MatchStage first(
                {.arena = arena, .seed = ++seed, .beforeSetUp = [](GameController& driver) {
                     driver.node().Add<ReWindController>()->Attach(driver);
                 }});
            DressWithLevel(first, hardest);
            ASSERT_TRUE(first.game().StepUntil(
                [] {
                    // Either condition ends the wait; the check after it sorts out which one it
                    // was.
                    return TurnHistory::Instance().entries.size() >= 3 || !GameController::isGameRunning();
                },
                900));
            // Leaving here skips the count below, so the final comparison still reports the arena
            // instead of passing over it silently.
            if (!GameController::isGameRunning()) continue;  // over before its third round
            EXPECT_TRUE(first.inconsistencies.empty()) << first.inconsistencies.front().toStdString();
            files = {Read(resume_files::kTurnFile), Read(resume_files::kLevelFile)};
        }
        std::optional<std::vector<ReWindData>> saved = resume_files::ReadTurnData(files.turns);
        ASSERT_TRUE(saved);
        TurnHistory::Instance().entries.clear();
        test::MatchStage resumed({.arena = arena, .seed = ++seed, .beforeSetUp = [&](GameController& driver) {
                                      Write(resume_files::kTurnFile, files.turns);
                                      driver.isReload = true;
                                      driver.node().Add<ReWindController>()->Attach(driver);
                                  }});
        // Compared before the hazards are put on the board, so nothing but the restore has touched
        // the warriors.
        ExpectSnapshotOnBoard(saved->back(), resumed.driver());
        ++resumedArenas;
        // The resumed stage has a board of its own and needs the same hazards again before it
        // plays on.
        DressWithLevel(resumed, hardest);
        EXPECT_TRUE(resumed.PlayToEnd()) << resumed.failure.toStdString();
        EXPECT_TRUE(resumed.inconsistencies.empty()) << resumed.inconsistencies.front().toStdString();
    }
    // Equal counts prove that no arena was skipped, without which the loop could pass having
    // resumed none.
    EXPECT_EQ(resumedArenas, ShippedBoards().size()) << "every arena reached its third snapshot";
}

}  // namespace

namespace {

// In every arena, with its hazards: a match rewound after its sixth snapshot restores the second one, drops
// the rest, and plays to its end.
TEST(ResumeMatch, EveryArenaRewindsToTheSnapshotFiveBackAndPlaysToItsEnd) {
    RegisterScenes();
    uint64_t seed = 70;
    size_t rewound = 0;
    for (const QString& arena : ShippedBoards()) {
        SCOPED_TRACE(arena.toStdString());
        const std::vector<LevelDetails> levels =
            LoadLevelTable(FromName(kBattlefieldNames, arena.toStdString(), Battlefield::NA));
        // The middle of the table, for instance index 5 of ten levels, where the resume test takes
        // the hardest.
        const LevelDetails& level = levels[levels.size() / 2];
        TurnHistory::Instance().entries.clear();
        {
            test::MatchStage first(
                {.arena = arena, .seed = ++seed, .beforeSetUp = [](GameController& driver) {
                     driver.node().Add<ReWindController>()->Attach(driver);
                 }});
            DressWithLevel(first, level);
            ASSERT_TRUE(first.game().StepUntil(
                [] {
                    return TurnHistory::Instance().entries.size() >= 6 || !GameController::isGameRunning();
                },
                900));
            // Tests the count and not the running state, so a match that ends just as it takes its
            // sixth snapshot is still used.
            if (TurnHistory::Instance().entries.size() < 6) continue;  // over before its sixth round
        }
        // Index 6 - 5 = 1. It is copied before the rewind changes the history.
        const ReWindData restored = TurnHistory::Instance().entries[1];
        // The history is not cleared between the two stages, because the rewind takes its snapshot
        // from there.
        test::MatchStage again({.arena = arena, .seed = ++seed, .beforeSetUp = [](GameController& driver) {
                                    driver.isRewind = true;
                                    driver.node().Add<ReWindController>()->Attach(driver);
                                }});
        ++rewound;
        ExpectSnapshotOnBoard(restored, again.driver());
        // Entries 0 and 1 remain: the restored snapshot is now the newest.
        EXPECT_EQ(TurnHistory::Instance().entries.size(), 2u);
        // The second snapshot follows one played turn.
        for (PlayerController* seat : again.driver().ActiveSeats()) EXPECT_EQ(seat->numberOfTurnsPlayed, 1);
        DressWithLevel(again, level);
        EXPECT_TRUE(again.PlayToEnd()) << again.failure.toStdString();
        EXPECT_TRUE(again.inconsistencies.empty()) << again.inconsistencies.front().toStdString();
    }
    // Catches arenas that were left out because their match was over too early.
    EXPECT_EQ(rewound, ShippedBoards().size()) << "every arena reached its sixth snapshot";
}

}  // namespace

namespace {

// Freeze takes warriors in their base too, so the game writes snapshots with a frozen warrior at home. A
// resume from one keeps it frozen and in its base until its ice melts by the usual rule.
TEST(ResumeMatch, AWarriorFrozenInItsBaseStaysThereUntilItsIceMelts) {
    RegisterScenes();
    TurnHistory::Instance().entries.clear();
    // These three outlive the first match. The seat is remembered by its id, because its objects
    // are gone once that stage ends.
    QByteArray turns;
    QString seatId;
    int frozenTurn = 0;
    {
        test::MatchStage first({.arena = "Thar", .seed = 51, .beforeSetUp = [](GameController& driver) {
                                    driver.node().Add<ReWindController>()->Attach(driver);
                                }});
        // At the start a bot's warrior in its base is frozen as the card freezes it, and the next snapshot
        // records it.
        PlayerController* bot = first.driver().GetOtherPlayers(first.human()->userId).front();
        WarriorController* atHome = nullptr;
        // Keeps the first warrior found at home; later matches are ignored.
        for (WarriorController* w : bot->warriorControllers)
            if (w->state == WarriorState::None && !atHome) atHome = w;
        ASSERT_NE(atHome, nullptr);
        // Freezing takes all three: the power on the warrior, the flag, and the turn from which
        // the ice is counted.
        atHome->AddPower(PowerType::Freeze);
        atHome->isFrozen = true;
        // The same turn number is kept in a local, to be compared with what the resume restores.
        atHome->freezeTurns = frozenTurn = bot->numberOfTurnsPlayed;
        seatId = bot->userId;
        // The start snapshot was taken before the freeze, so the test waits for one more than
        // there are now.
        const size_t before = TurnHistory::Instance().entries.size();
        ASSERT_TRUE(
            first.game().StepUntil([&] { return TurnHistory::Instance().entries.size() > before; }, 300));
        const ReWindData& last = TurnHistory::Instance().entries.back();
        // Without this, a warrior that thawed before the snapshot would leave the resume nothing
        // to restore.
        ASSERT_TRUE(std::ranges::any_of(*last.warriorsFrozen.Find(seatId), [](bool f) { return f; }))
            << "still frozen when the snapshot is taken";
        turns = Read(resume_files::kTurnFile);
    }
    TurnHistory::Instance().entries.clear();
    // Declared before the stage, so it is destroyed after it and the driver's pointer stays valid
    // for the whole match.
    PowerCards cards;  // the cards' effects, the melting of the ice among them
    test::MatchStage resumed({.arena = "Thar", .seed = 52, .beforeSetUp = [&](GameController& driver) {
                                  // Set before set-up, like the files and the flag, so the card
                                  // effects are available from the first turn.
                                  driver.powerupHandle = &cards;
                                  Write(resume_files::kTurnFile, turns);
                                  driver.isReload = true;
                                  driver.node().Add<ReWindController>()->Attach(driver);
                              }});
    PlayerController* bot = nullptr;
    // The resumed match has new seat objects, so the bot is looked up again by its id.
    for (PlayerController* seat : resumed.driver().ActiveSeats())
        if (seat->userId == seatId) bot = seat;
    ASSERT_NE(bot, nullptr);
    WarriorController* frozen = nullptr;
    for (WarriorController* w : bot->warriorControllers)
        if (w->isFrozen) frozen = w;
    ASSERT_NE(frozen, nullptr) << "the restore freezes it again";
    // The original turn must come back as well. If it restarted at the resume, the ice would last
    // longer than it should.
    EXPECT_EQ(frozen->freezeTurns, frozenTurn);
    // Until it melts it never leaves its base, whatever its seat rolls.
    const CellHandler* base = frozen->currentCell;
    ASSERT_EQ(base->type, CellType::BASE);
    bool leftFrozen = false;
    // The result is not checked, since the wait has several ways to end; the expectations below
    // decide which one was right.
    resumed.game().StepUntil(
        [&] {
            // Only a move made while frozen counts. The flag stays set once raised, so a brief
            // departure is not lost when the warrior returns.
            if (frozen->isFrozen && (frozen->currentCell != base || frozen->state != WarriorState::None))
                leftFrozen = true;
            return leftFrozen || !frozen->isFrozen || !GameController::isGameRunning();
        },
        600);
    EXPECT_FALSE(leftFrozen) << "a frozen warrior left its base";
    EXPECT_FALSE(frozen->isFrozen) << "the ice melts by the usual rule";
    // The ice lasts at least two of the seat's own turns: frozen at turn 0, it may melt at turn 2
    // but not at turn 1.
    EXPECT_GE(bot->numberOfTurnsPlayed - frozenTurn, 2);
}

}  // namespace

// The set-up frame does not wait on the disk: the new match's resume files and then its mark land a frame or
// two later; a match that ends before then is left with nothing to resume.
TEST(ResumeMatch, TheSetUpsFilesAndMarkLandInOrderJustAfterItsFrame) {
    RegisterScenes();
    // The same start is run twice, once played on and once ended before any further frame, to show
    // that the pending save is dropped with the match.
    for (const bool endedAtOnce : {false, true}) {
        SCOPED_TRACE(endedAtOnce ? "ended at once" : "played on");
        TurnHistory::Instance().entries.clear();
        test::MatchStage match({.arena = "Thar", .seed = 3, .beforeSetUp = [](GameController& driver) {
                                    driver.node().Add<ReWindController>()->Attach(driver);
                                }});
        platform::Preferences& preferences = platform::services().preferences();
        // Checked before any frame is stepped: neither file may exist yet, and the mark must still
        // be 0.
        EXPECT_FALSE(resume_files::Exists(resume_files::kTurnFile) ||
                     resume_files::Exists(resume_files::kLevelFile));
        EXPECT_EQ(preferences.GetInt(resume_files::kReloadKey), 0);
        // Ends the match while its files and mark are still outstanding.
        if (endedAtOnce) match.driver().GameOver(true, false);
        // Stepping one frame at a time shows the order. A single longer step would reveal only the
        // final state, with files and mark both present.
        for (int frame = 0; frame < 4; ++frame) {
            match.game().Step(1.0 / 60);
            if (preferences.GetInt(resume_files::kReloadKey) == 1) {
                EXPECT_TRUE(resume_files::Exists(resume_files::kTurnFile) &&
                            resume_files::Exists(resume_files::kLevelFile))
                    << "the mark follows the files";
            }
        }
        // After four frames the mark is 1 for the running match and still 0 for the ended one,
        // which therefore offers nothing to resume.
        EXPECT_EQ(preferences.GetInt(resume_files::kReloadKey), endedAtOnce ? 0 : 1);
        if (!endedAtOnce) {
            EXPECT_TRUE(resume_files::Exists(resume_files::kTurnFile));
        }
    }
}
