#pragma once
// The experience table: the total experience at which each player level begins, read from the shipped text
// table data/experience_levels.txt, one "level@experience" line per level.
#include <QString>
#include <optional>
#include <vector>

class LevelSystem {
public:
    struct LevelProgression {
        int levelNumber = 0;
        int xpLevel = 0;  // total experience at which the level begins
        LevelProgression(int number, int xp) : levelNumber(number), xpLevel(xp) {}
    };

    // Where a table failed to read: its 1-based line and why.
    struct ParseError {
        int line = 0;
        QString reason;
    };

    QString rawFile;  // the table text the entries are read from
    std::vector<LevelProgression> levelStats;

    // The experience at which a level begins; 0 for a level missing from the table.
    int GetXPForLevel(int level) const;
    int GetXPForNextLevel(int level) const { return GetXPForLevel(level + 1); }
    // The experience needed to pass through a level.
    int GetRequiredXP(int level) const { return GetXPForNextLevel(level) - GetXPForLevel(level); }

    // Appends the entries of rawFile. Blanks anywhere are ignored and empty lines skipped; the first line
    // that does not read stops the import and is returned, the entries before it kept.
    std::optional<ParseError> LoadData();

    // The shipped table; a malformed one throws with its file, line and reason.
    static LevelSystem FromDataFile(const QString& name = "experience_levels.txt");
};
