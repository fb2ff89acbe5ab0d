// Whole matches on every arena and level, played by the bots on every seat with their cards and re-rolls,
// the seeds and levels drawn by the soak's seed: each one ends without stalling, and its log stays whole
// (one summary row per match, every row as wide as its header).
#include <QDir>
#include <QFile>
#include <cstdio>

#include "app/scenes.h"
#include "core/shared_enums.h"
#include "menus/level_table.h"
#include "platform/services.h"
#include "soak_fixture.h"
#include "tools/csv_manager.h"
#include "tools/simulation.h"

namespace soak {
namespace {

// The file's lines, each split into its cells.
std::vector<QStringList> Rows(const QString& path) {
    QFile file(path);
    std::vector<QStringList> rows;
    if (!file.open(QIODevice::ReadOnly)) return rows;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (!line.isEmpty()) rows.push_back(QString::fromUtf8(line).split(','));
    return rows;
}

// Every row is as wide as the header line at `headerLine`; the count of rows below it.
int WholeRowsBelowHeader(const QString& path, size_t headerLine) {
    const std::vector<QStringList> rows = Rows(path);
    if (rows.size() <= headerLine) return ADD_FAILURE() << qPrintable(path) << " has no header", 0;
    for (size_t i = headerLine + 1; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].size(), rows[headerLine].size()) << qPrintable(path) << " line " << i + 1;
    return int(rows.size() - headerLine - 1);
}

TEST(SoakMatches, EveryArenaAndLevelEndsWithAWholeLog) {
    test::Game game;
    platform::Services services({.dataFolder = game.dataFolder().path()});
    platform::Services::MakeCurrent(&services);
    RegisterScenes();
    engine::Random chance(Seed());
    const int matches = 8 * Scale();
    std::map<QString, int> played;
    for (int k = 0; k < matches; ++k) {
        const Battlefield arena = Battlefield(k % int(Battlefield::NA));
        const std::vector<LevelDetails> levels = LoadLevelTable(arena);
        ASSERT_FALSE(levels.empty());
        const LevelDetails& level = chance.Pick(levels);
        const QString name = QString::fromUtf8(Name(arena).data(), qsizetype(Name(arena).size()));
        const SimulationOptions options{.matches = 1,
                                        .arena = name,
                                        .level = level.LevelName,
                                        .seed = chance.Next() % 1000000,
                                        .logFolder = game.dataFolder().path()};
        // Each match's line (its ending, rounds and game time) goes to the log after its arena and level, for
        // the lengths of play.
        std::printf("%s %s: ", qPrintable(name), qPrintable(level.LevelName));
        ASSERT_EQ(RunSimulation(game.runtime(), options, stdout, stdout), 0)
            << qPrintable(name) << " " << qPrintable(level.LevelName) << " seed " << options.seed;
        ++played[name];
        const QDir folder(game.dataFolder().path());
        EXPECT_EQ(WholeRowsBelowHeader(folder.filePath(CsvManager::SummaryFileName(name)), 1), played[name]);
        WholeRowsBelowHeader(folder.filePath(CsvManager::DetailFileName(name)), 0);
        if ((k + 1) % 25 == 0) std::printf("%d of %d matches\n", k + 1, matches), std::fflush(stdout);
    }
    platform::Services::MakeCurrent(nullptr);
}

}  // namespace
}  // namespace soak
