// The two resume files: their exact form, a faithful read of what was written, and the refusal of damaged
// or inconsistent ones.
#include <gtest/gtest.h>

#include <QStringList>
#include <functional>

#include "app/scenes.h"
#include "obstacles/resume/save_data_manager.h"

namespace {

// Two seats, the human with three warriors (one out, one captured, one jailed) and a stolen card.
ReWindData Snapshot() {
    // Every per-warrior list below has three entries in the same warrior order, so index 1 is the
    // captured warrior in each table. The damage cases count on this: shortening one list breaks
    // the match with the others.
    ReWindData d;
    // Seats are inserted as "You", then "Arjun", and the read-back test expects SeatIds to return
    // that order.
    for (const QString& id : {QString("You"), QString("Arjun")}) {
        d.rewindWarrirorPos[id] = {4, 0, 9};
        d.rewindWarrirorCells[id] = {id + "_3", id + "_19", id + "_8"};
        d.dirSelected[id] = {-1, -1, 1};
        d.targetPlayerId[id] = {"Arjun", "Arjun", "Arjun"};
        d.rewindWarrirorState[id] = {WarriorState::Active, WarriorState::None, WarriorState::Active};
        d.warCapture[id] = {false, true, false};
        // The middle warrior's captor and cell name the other side, "Arjun" and "Arjun_5". The
        // uncaptured ones name their own seat and their own current cell.
        d.warCaptureTarget[id] = {id, "Arjun", id};
        d.warCaptureCellId[id] = {id + "_3", "Arjun_5", id + "_8"};
        // Parallel to rewindCardVar on the next line: Doubler goes with NA, Crush with Green.
        d.rewindPowers[id] = {PowerType::Doubler, PowerType::Crush};
        d.rewindCardVar[id] = {WarriorType::NA, WarriorType::Green};
        d.warriorsShielded[id] = {true, false, false};
        d.warriorsShieldTurn[id] = {3, 0, 0};
        d.isFenced[id] = false;
        d.fenceTurn[id] = 0;
        d.warriorsFrozen[id] = {false, false, true};
        d.warriorsFreezeTurn[id] = {0, 0, 4};
        d.imprisonTurn[id] = {-1, -1, 4};
        d.backwardsTurn[id] = {-1};
        d.warriorsCaptured[id] = 2;
        d.warriorsLost[id] = 1;
    }
    // Doubler appears here so that the text holds "Id": "Doubler", which one test looks for and a
    // damage case misspells.
    d.powData = {{PowerType::Arrows, 0}, {PowerType::Doubler, 2}};
    d.collectedRewardIndex = {3, 7};
    d.rewardIndexes = {5, 9, 14};
    d.totalCollectedCoin = 2;
    d.rerollCollected = 1;
    // The second profile keeps its defaults, yet its key is still expected in the written text.
    d.fakeEnemyProfile1 = {"Arjun", "India", "flags/india"};
    return d;
}

LevelData Level() {
    LevelData l;
    l.levelModeSelected = LevelMode::TwoPlayer;
    l.layoutSelected = LayoutType::Circuit;
    l.battlefieldSelected = Battlefield::Thar;
    l.LevelSelected = 5;  // a level scene (Ziruri)
    // The three opponent lists run in parallel, one entry for each opponent. Emptying only
    // oppoName is one of the refused damages.
    l.oppoWarriorType = {WarriorType::Bue};
    l.oppoName = {"Arjun"};
    l.avatarId = {"1"};
    l.levelDetails = LevelDetails("Salt Pan");
    l.levelDetails.obstaclesData = {{1, SpecialCellType::SAFECELL}, {14, SpecialCellType::SPRING}};
    return l;
}

class ResumeFiles : public testing::Test {
protected:
    // A level file stores a scene index, and the damage cases expect index 2 and index 99 to be
    // refused, so the scene list is registered before each test.
    void SetUp() override { RegisterScenes(); }
};

TEST_F(ResumeFiles, TheHistoryHasTheFileFormAndReadsBackTheSame) {
    // Two equal snapshots, so the text is a real list and the size check below can tell it from a
    // single entry.
    const QByteArray text = resume_files::TurnDataText({Snapshot(), Snapshot()});
    const QString all = QString::fromUtf8(text);
    // Members in declaration order, one per line, enumerations as numbers, card kinds by name.
    QStringList order;
    // These are the names used in the file, which differ from some member names: rewindWarrirorPos
    // is written as "rewindPos" and collectedRewardIndex as "collectedCoinIndex".
    for (const char* key : {"rewindPos",
                            "rewindCells",
                            "dir",
                            "target",
                            "warCap",
                            "warCapTarget",
                            "warCapCell",
                            "rewindState",
                            "rewindPow",
                            "cardVar",
                            "warShielded",
                            "warShieldTurn",
                            "isFenced",
                            "fenceTurn",
                            "warFrozen",
                            "warFreezeTurn",
                            "imprisonTurn",
                            "backwardsTurn",
                            "warriorsCaptured",
                            "warriorsLost",
                            "powData",
                            "collectedCoinIndex",
                            "rewardIndexes",
                            "totalCollectedCoin",
                            "rerollCollected",
                            "rewindCollected",
                            "recardCollected",
                            "fakeEnemyProfile1",
                            "fakeEnemyProfile2"})
        order << QString("\"%1\"").arg(key);
    int at = 0;
    // The quotes are part of each search string, so "warCap" cannot match inside "warCapTarget".
    for (const QString& key : order) {
        // The search starts at the previous key, so a key that stands only earlier in the text
        // gives -1, just as a missing one does, and fails the check. The first key passes with at
        // = 0 because the text opens with a brace.
        const int found = all.indexOf(key, at);
        ASSERT_GT(found, at) << key.toStdString() << " is missing or out of order";
        at = found;
    }
    EXPECT_TRUE(all.startsWith("{\n    \"turnData\": [")) << all.left(40).toStdString();
    EXPECT_TRUE(all.contains("\"Id\": \"Doubler\"")) << "card-use counts are keyed by the kind's name";
    // A single value per seat is still wrapped in a "data" list, with four spaces for each level
    // of nesting.
    EXPECT_TRUE(
        all.contains("\"isFenced\": [\n                {\n                    \"Id\": \"You\",\n"
                     "                    \"data\": [\n                        false\n"));

    QString why;
    std::optional<std::vector<ReWindData>> read = resume_files::ReadTurnData(text, &why);
    ASSERT_TRUE(read) << why.toStdString();
    ASSERT_EQ(read->size(), 2u);
    // Comparing the rewritten text covers every written member at once, where the checks below
    // pick out single ones.
    EXPECT_EQ(resume_files::TurnDataText(*read), text) << "what is read writes back the same";
    const ReWindData& d = read->front();
    EXPECT_EQ(d.SeatIds(), (std::vector<QString>{"You", "Arjun"}));
    EXPECT_EQ(*d.rewindCardVar.Find("You"), (std::vector<WarriorType>{WarriorType::NA, WarriorType::Green}));
    // turnCount is not among the keys listed above, and it reads back as 0.
    EXPECT_EQ(d.turnCount, 0);
}

TEST_F(ResumeFiles, TheSetUpIsOneLineAndReadsBackTheSame) {
    const QByteArray text = resume_files::LevelDataText(Level());
    EXPECT_FALSE(text.contains('\n'));
    EXPECT_FALSE(text.contains(' ') && !text.contains("Salt Pan")) << text.toStdString();
    // Enumerations are numbers here too: TwoPlayer and Circuit are both 1.
    EXPECT_TRUE(text.startsWith("{\"levelModeSelected\":1,\"layoutSelected\":1,")) << text.toStdString();
    EXPECT_TRUE(text.contains("\"oppoWarriorType\":[1],\"oppoName\":[\"Arjun\"],\"avatarId\":[\"1\"]"));
    std::optional<LevelData> read = resume_files::ReadLevelData(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(resume_files::LevelDataText(*read), text);
    EXPECT_EQ(read->levelDetails.obstaclesData, Level().levelDetails.obstaclesData);
}

// Each way a file can be damaged, and the read refuses it.
struct Damage {
    const char* what;
    // A function rather than finished bytes, so the text is built when the test runs and not while
    // the static table is initialised.
    std::function<QByteArray()> text;
    // Chooses the reader: true for ReadLevelData, false for ReadTurnData.
    bool levelFile;
};

// Replaces every occurrence of the pattern. If the pattern no longer occurs, the text stays sound,
// the read succeeds and the case fails, so an outdated pattern is noticed.
QByteArray Edited(const char* from, const char* to) {
    return resume_files::TurnDataText({Snapshot()}).replace(from, to);
}
// Damages the structure before it is written, so the text stays well formed and the refusal has to
// come from a check of the contents.
QByteArray Written(const std::function<void(ReWindData&)>& damage) {
    ReWindData d = Snapshot();
    damage(d);
    return resume_files::TurnDataText({d});
}
QByteArray LevelEdited(const char* from, const char* to) {
    return resume_files::LevelDataText(Level()).replace(from, to);
}
// Half of the text leaves the outer braces unclosed, so it cannot parse.
QByteArray Truncated(const QByteArray& text) {
    return text.left(text.size() / 2);
}

// The cases go from unreadable text to text that parses but contradicts itself. With dirSelected
// shortened, for example, "You" has two directions for three warriors. To add a case, append a
// row; the loop below needs no change.
const Damage kDamages[] = {
    {"an empty history file", [] { return QByteArray(); }, false},
    {"a truncated history", [] { return Truncated(resume_files::TurnDataText({Snapshot()})); }, false},
    {"a history without snapshots", [] { return QByteArray("{\"turnData\":[]}"); }, false},
    {"a seat missing from one table",
     [] { return Written([](ReWindData& d) { d.warriorsLost = {}, d.warriorsLost["You"] = 1; }); }, false},
    {"a warrior list of another length",
     [] { return Written([](ReWindData& d) { d.dirSelected["You"].pop_back(); }); }, false},
    {"an empty cell id",
     [] { return Written([](ReWindData& d) { d.rewindWarrirorCells["You"][1].clear(); }); }, false},
    {"an unknown card kind", [] { return Edited("\"Id\": \"Doubler\"", "\"Id\": \"Dubler\""); }, false},
    {"an empty set-up file", [] { return QByteArray(); }, true},
    {"a truncated set-up", [] { return Truncated(resume_files::LevelDataText(Level())); }, true},
    {"a scene index that is no level",
     [] { return LevelEdited("\"LevelSelected\":5", "\"LevelSelected\":2"); }, true},
    {"a scene index past the list", [] { return LevelEdited("\"LevelSelected\":5", "\"LevelSelected\":99"); },
     true},
    {"opponent lists of unequal length",
     [] { return LevelEdited("\"oppoName\":[\"Arjun\"]", "\"oppoName\":[]"); }, true},
};

TEST_F(ResumeFiles, DamagedOrInconsistentFilesAreRefused) {
    for (const Damage& damage : kDamages) {
        const QByteArray text = damage.text();
        // Declared anew for each case, so a reason left by an earlier refusal cannot satisfy the
        // check below.
        QString why;
        const bool read = damage.levelFile ? bool(resume_files::ReadLevelData(text, &why))
                                           : bool(resume_files::ReadTurnData(text, &why));
        // EXPECT rather than ASSERT lets the remaining cases run after one fails; the label tells
        // which case it was.
        EXPECT_FALSE(read) << damage.what;
        EXPECT_FALSE(why.isEmpty()) << damage.what;
    }
}

}  // namespace
