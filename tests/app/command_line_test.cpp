/*
 * Checks how ParseCommandLine turns arguments into a CommandLine, with no application running.
 * Good input must leave the error empty and fill the fields, while bad input must set an error.
 * Each test goes through Parse, which supplies the program name.
 */
#include <gtest/gtest.h>

#include "app/command_line.h"

namespace {

// The parser expects the program name first, as in argv, so the tests can list just the options.
CommandLine Parse(QStringList args) {
    args.prepend("tolvane");
    return ParseCommandLine(args);
}

TEST(CommandLine, ReadsEveryOptionAndKeepsDevSettingsInOrder) {
    const CommandLine line = Parse({"--data-dir", "/tmp/a", "--cloud", "/tmp/c.db", "--seed", "42", "--size",
                                    "540x960", "--offline", "--dev", "GameLostTime=5", "--dev", "cheats"});
    EXPECT_TRUE(line.error.isEmpty()) << line.error.toStdString();
    EXPECT_EQ(line.dataDir, "/tmp/a");
    EXPECT_EQ(line.cloudFile, "/tmp/c.db");
    EXPECT_EQ(line.seed, 42u);
    EXPECT_EQ(line.size, QSize(540, 960));
    EXPECT_TRUE(line.offline);
    // The repeated option must collect both values in the order given, with or without an equals
    // sign.
    EXPECT_EQ(line.devSettings, (QStringList{"GameLostTime=5", "cheats"}));
    // The help is written before the application exists, and still names the program.
    EXPECT_TRUE(line.helpText.startsWith("Usage: tolvane [options]")) << line.helpText.toStdString();
}

TEST(CommandLine, ABadArgumentGetsOneLine) {
    // Each list fails on its own: among them a size with no height, a 5x5 size that is well formed
    // but still refused, a setting with no name before the equals sign, and a seed with no value.
    for (const QStringList& args :
         {QStringList{"--seed", "x"}, QStringList{"--size", "540"}, QStringList{"--size", "5x5"},
          QStringList{"--dev", "=1"}, QStringList{"--nope"}, QStringList{"stray"}, QStringList{"--seed"},
          QStringList{"--bench-menu-matches", "0"}, QStringList{"--bench-menu-matches", "x"}}) {
        const CommandLine line = Parse(args);
        EXPECT_FALSE(line.error.isEmpty()) << args.join(' ').toStdString();
        EXPECT_FALSE(line.error.contains('\n'));
    }
}

}  // namespace

namespace {

TEST(CommandLine, ASimulationNeedsItsFolderAndAMatchCount) {
    const CommandLine line = Parse(
        {"--simulate", "3", "--arena", "Thar", "--level", "Dune Sea", "--seed", "7", "--data-dir", "/tmp/s"});
    EXPECT_TRUE(line.error.isEmpty()) << line.error.toStdString();
    EXPECT_EQ(line.simulateMatches, 3);
    EXPECT_EQ(line.arena, "Thar");
    EXPECT_EQ(line.level, "Dune Sea");
    // The refused cases are a simulation without a data folder, a count of zero, a count that is
    // not a number, an arena without a simulation, and a tool given alone.
    for (const QStringList& args :
         {QStringList{"--simulate", "2"}, QStringList{"--simulate", "0", "--data-dir", "d"},
          QStringList{"--simulate", "x", "--data-dir", "d"}, QStringList{"--arena", "Thar"},
          QStringList{"--tool", "ListShuffle"}})
        EXPECT_FALSE(Parse(args).error.isEmpty()) << args.join(' ').toStdString();
}

}  // namespace
