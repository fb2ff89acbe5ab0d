// Experience: points become levels, each level-up fills the level-up chest.
#include <algorithm>
#include <cmath>

#include "shell/model/player_rules_context.h"
#include "shell/model/player_save_data.h"

namespace {

bool TableHasLevel(const LevelSystem* table, int level) {
    if (!table) return false;
    return std::ranges::any_of(table->levelStats,
                               [level](const auto& row) { return row.levelNumber == level; });
}

double DifficultyMultiplier(int initialDifficulty) {
    switch (initialDifficulty) {
        case 2: return 1.25;
        case 3: return 1.5;
        default: return 1.0;
    }
}

}  // namespace

void PlayerSaveData::AddXP(int xpValParam, bool useMultiplier, const PlayerRulesContext& context) {
    double x = xpValParam;
    if (useMultiplier && !context.InBonusLevel()) {
        if (!context.level) return;  // no level is set up: nothing is granted
        x *= DifficultyMultiplier(context.level->initailDiffculty);
    }
    if (context.distributeCoins) context.distributeCoins(context.xpCoinId, int(std::trunc(x)));

    // A point for each whole number that x exceeds: 12.5 gives 13 points while 12 coins are sent.
    const int points = x > 0 ? int(std::min(std::ceil(x), double(std::numeric_limits<int>::max()))) : 0;
    for (int i = 0; i < points; ++i) {
        ++_xpScore;
        const int next = _levelNumber + 1;
        // Past the table's last level the points only accumulate.
        if (!TableHasLevel(context.experience, next)) continue;
        if (context.XpForLevel(_levelNumber) + _xpScore < context.XpForLevel(next)) continue;
        xpChestCoins = _levelNumber * 25 + 75;
        _levelNumber = next;
        hasXPChest = true;
        _xpScore = 0;
        if (context.logEventWithParam)
            context.logEventWithParam(QStringLiteral("level_increase_count"), QStringLiteral("level_number"),
                                      _levelNumber);
    }
    if (context.reportExperience) context.reportExperience(context.XpForLevel(_levelNumber) + _xpScore);
}
