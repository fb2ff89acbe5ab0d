#pragma once
// One playable level of an arena's road, as the level road builds it from its table and the match reads it;
// also stored in the resume record of a running match.
#include <QString>
#include <vector>

#include "core/shared_enums.h"

class LevelDetails {
public:
    struct ObstaclesData {
        int indexNumber = 0;  // the cell's obstacle index on the board
        SpecialCellType specialCell = SpecialCellType::NA;
        ObstaclesData() = default;
        ObstaclesData(int _indexNumber, SpecialCellType _specialCellType)
            : indexNumber(_indexNumber), specialCell(_specialCellType) {}
        bool operator==(const ObstaclesData&) const = default;
    };

    QString LevelName;
    DayNight lightSettings = DayNight::Day;  // the match takes its light from the match set-up instead
    int initailDiffculty = 0;                // from the level table, 0 to 3
    int currentDiffculty = 0;                // in effect for this match, after easing
    float lossMark = 3.0f;                   // losses per easing step
    bool isBonusLevel = false;
    std::vector<ObstaclesData> obstaclesData;

    LevelDetails() = default;
    explicit LevelDetails(const QString& levelName) : LevelName(levelName) {}

    // Eases the difficulty after repeated losses on this level: one step per loss mark, never above the
    // table's value nor below 0. The mark is 1 loss for a player of 10 wins or fewer, else 1.5.
    void DiffcultyCascade(int losses, int totalWins);
    // The same with the player's total wins from the player model.
    void DiffcultyCascade(int losses);
};
