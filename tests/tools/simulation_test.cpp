// Balancing runs as the command line starts them: whole matches of a level scene played by bots on every
// seat, each match's rows appended to the arena's log, the same seed giving the same files.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdio>

#include "app/scenes.h"
#include "engine/core/clock.h"
#include "engine/runtime/scene.h"
#include "levels/level_scenes.h"
#include "match/user_data.h"
#include "platform/services.h"
#include "support/game.h"
#include "tools/simulation.h"
#include "tools/simulation_data.h"

namespace {

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int LineCount(const QString& path) {
    return int(Contents(path).count('\n'));
}

class Simulation : public testing::Test {
protected:
    void SetUp() override {
        platform::Services::MakeCurrent(&services);
        RegisterScenes();
    }
    void TearDown() override { platform::Services::MakeCurrent(nullptr); }

    // Plays a run into a folder; the printed lines are kept.
    int Run(const QString& folder, int matches, uint64_t seed, double stall = 120) {
        SimulationOptions options{
            .matches = matches, .seed = seed, .logFolder = folder, .stallSeconds = stall};
        std::FILE* out = std::tmpfile();
        std::FILE* err = std::tmpfile();
        const int code = RunSimulation(game.runtime(), options, out, err);
        printed = Read(out);
        errors = Read(err);
        return code;
    }
    static QString Read(std::FILE* file) {
        std::rewind(file);
        QByteArray text;
        char buffer[512];
        while (size_t n = std::fread(buffer, 1, sizeof buffer, file)) text.append(buffer, qsizetype(n));
        std::fclose(file);
        return QString::fromUtf8(text);
    }

    test::Game game;
    platform::Services services{{.dataFolder = game.dataFolder().path()}};
    QString printed, errors;
};

TEST_F(Simulation, TheSameSeedGivesTheSameFilesAndAnotherSeedOthers) {
    QTemporaryDir a, b, c;
    ASSERT_EQ(Run(a.path(), 2, 11), 0) << errors.toStdString();
    EXPECT_EQ(printed.count("match "), 2) << printed.toStdString();
    EXPECT_TRUE(printed.contains("match 2/2: winner ")) << printed.toStdString();
    ASSERT_EQ(Run(b.path(), 2, 11), 0) << errors.toStdString();
    ASSERT_EQ(Run(c.path(), 2, 12), 0) << errors.toStdString();
    for (const char* name : {"GameData_Ziruri.csv", "GameData_Ziruri_Summary.csv"}) {
        const QByteArray first = Contents(QDir(a.path()).filePath(name));
        EXPECT_GT(first.count('\n'), 2) << name;
        EXPECT_EQ(first, Contents(QDir(b.path()).filePath(name))) << name;
    }
    EXPECT_NE(Contents(QDir(a.path()).filePath("GameData_Ziruri.csv")),
              Contents(QDir(c.path()).filePath("GameData_Ziruri.csv")));
    // One summary row per match, below the title and name lines.
    EXPECT_EQ(LineCount(QDir(a.path()).filePath("GameData_Ziruri_Summary.csv")), 4);
}

// A match lasts what a player would watch of it: its printed length is the time stepped, not the match's
// faster clock.
TEST_F(Simulation, AMatchLastsThePlayersTimeNotTheMatchsFasterClock) {
    QTemporaryDir dir;
    const double realBefore = engine::clock().RealTime(), gameBefore = engine::clock().GameTime();
    ASSERT_EQ(Run(dir.path(), 1, 5), 0) << errors.toStdString();
    const double real = engine::clock().RealTime() - realBefore,
                 game = engine::clock().GameTime() - gameBefore;
    const QRegularExpressionMatch length = QRegularExpression(R"(, ([0-9.]+) s \()").match(printed);
    ASSERT_TRUE(length.hasMatch()) << printed.toStdString();
    const double seconds = length.captured(1).toDouble();
    EXPECT_GT(game, real * 1.2) << "the match runs faster than the player's clock";
    EXPECT_LE(seconds, real + 0.1);
    EXPECT_GT(seconds, real * 0.8) << "the scene's load is all that is left out";
}

TEST_F(Simulation, ASecondRunStartsBelowTheFirstRunsRows) {
    QTemporaryDir dir;
    const QString detail = QDir(dir.path()).filePath("GameData_Ziruri.csv");
    const QString summary = QDir(dir.path()).filePath("GameData_Ziruri_Summary.csv");
    ASSERT_EQ(Run(dir.path(), 1, 3), 0) << errors.toStdString();
    const QByteArray firstDetail = Contents(detail), firstSummary = Contents(summary);
    ASSERT_EQ(Run(dir.path(), 1, 4), 0) << errors.toStdString();
    EXPECT_TRUE(Contents(detail).startsWith(firstDetail)) << "the first run's rows stand as they were";
    EXPECT_GT(Contents(detail).size(), firstDetail.size());
    EXPECT_TRUE(Contents(summary).startsWith(firstSummary));
    EXPECT_EQ(LineCount(summary), 4);
    // Every row of both runs is whole: as many cells as names.
    for (const QByteArray& line : Contents(detail).split('\n'))
        if (!line.isEmpty()) {
            EXPECT_GE(line.count(',') + 1, 58) << line.toStdString();
        }
}

TEST_F(Simulation, AStalledMatchFailsWithItsSeed) {
    QTemporaryDir dir;
    // The match's opening has no throw for seconds, which a tiny patience takes for a stall.
    EXPECT_EQ(Run(dir.path(), 3, 41, 0.5), 2);
    EXPECT_TRUE(errors.contains("match 1 stalled")) << errors.toStdString();
    EXPECT_TRUE(errors.contains("seed 41")) << errors.toStdString();
}

// A run on Ziruri plays in the simulation scene, the seat under test and its first rival from the seed's
// line-up: seed 2 is Red against Yellow.
TEST_F(Simulation, ZiruriRunsPlayTheLineUpsInTheSimulationScene) {
    QTemporaryDir dir;
    ASSERT_EQ(Run(dir.path(), 1, 2), 0) << errors.toStdString();
    EXPECT_EQ(engine::ActiveScene().name(), kSimulationScene);
    EXPECT_EQ(UserData::warriorTypeChoosen, WarriorType::Red);
    ASSERT_EQ(UserData::opponentList.size(), 2u);
    EXPECT_EQ(UserData::opponentList[0].oppoWarriorType, WarriorType::Yellow);
    EXPECT_NE(UserData::opponentList[1].oppoWarriorType, WarriorType::Red);
    EXPECT_NE(UserData::opponentList[1].oppoWarriorType, WarriorType::Yellow);
}

TEST(SimulationLineUps, EachColourMeetsTheNextTwiceAndAMissingOneIsADefaultRecord) {
    CommonSpriteDirectiory directory;
    for (WarriorType type : {WarriorType::Red, WarriorType::Green, WarriorType::Bue, WarriorType::Red})
        directory.warriorData.push_back({.name = QString::number(int(type)), .warriorType = type});
    SimulationData data(directory);
    data.Start();
    EXPECT_EQ(data.HumanWarriors,
              (std::vector{WarriorType::Green, WarriorType::Green, WarriorType::Red, WarriorType::Red,
                           WarriorType::Yellow, WarriorType::Yellow, WarriorType::Bue, WarriorType::Bue}));
    std::vector<WarriorType> rivals;
    for (const auto& rival : data.opponentWarriors) rivals.push_back(rival.warriorType);
    EXPECT_EQ(rivals,
              (std::vector{WarriorType::Red, WarriorType::Red, WarriorType::NA, WarriorType::NA,
                           WarriorType::Bue, WarriorType::Bue, WarriorType::Green, WarriorType::Green}));
    EXPECT_EQ(data.redWarrior.name, "0");  // the first Red record
}

TEST_F(Simulation, UnknownArenasAndLevelsAreRefusedWithTheNames) {
    SimulationOptions options{.arena = "Atlantis"};
    EXPECT_EQ(CheckSimulationOptions(options).toStdString(),
              "unknown arena Atlantis; the arenas are Dandak, Himalaya, Ziruri, Dwarka, Thar, Dakkhan, "
              "Kurukshetra, Devurod");
    options = {.arena = "Thar", .level = "Nowhere"};
    EXPECT_TRUE(CheckSimulationOptions(options).startsWith("no level Nowhere on Thar; its levels are "));
    options.level.clear();
    EXPECT_TRUE(CheckSimulationOptions(options).isEmpty());
}

}  // namespace
