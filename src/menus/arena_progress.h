#pragma once
// The arena rules the map and its popup ask: whether an arena is unlocked, for sale, asleep or playable,
// what it still needs, and the model changes of the sleep threshold and the three coin purchases. An arena
// is keyed by its layout and mode; the lists of repaired and night arenas hold its battlefield.
#include <functional>
#include <memory>

#include "core/shared_enums.h"
#include "menus/arena_tables.h"
#include "shell/model/arena_progression.h"
#include "shell/model/player_save_data.h"

enum class ArenaState { Locked, ForSale, Asleep, Playable };

// The state by precedence: locked, then for sale (an arena that need not be bought counts as bought), then
// asleep, then playable. `isUnlocked` and `isAvailable` are what the status check reported.
ArenaState StateOf(const ArenaEntry& arena, const PlayerSaveData& model, bool isUnlocked, bool isAvailable);
// Night mode is open once bought.
bool IsNightOpen(const PlayerSaveData& model, Battlefield battlefield);
// The wins an asleep arena still waits for. The check that wakes it runs after a win, so an arena whose
// threshold is already reached still waits for one.
int WinsToWake(const PlayerSaveData::LevelDataPerMode& record, int totalWins);

// The results screen's sleep threshold, set at the end of every match when a profile exists and the sleep
// system is on, for an arena never repaired: the number of bought arenas below 20 wins, plus the total wins
// before this match, minus 1. True when the model changed; nothing for an arena without a record.
bool SetSleepThreshold(PlayerSaveData& model, LevelMode mode, LayoutType layout, Battlefield battlefield);

// The popup's purchases, once the coins are taken: buying, repairing, opening night mode.
void BuyArena(PlayerSaveData& model, LevelMode mode, LayoutType layout);
void RepairArena(PlayerSaveData& model, LevelMode mode, LayoutType layout, Battlefield battlefield);
void BuyNightMode(PlayerSaveData& model, Battlefield battlefield);

// The map's query component. It reads the hub's in-memory model and writes through the hub, and keeps what
// its last status check took, as the map's later queries expect.
class ArenaProgressManager {
public:
    struct Hub {
        std::function<std::shared_ptr<const PlayerSaveData>()> runTimeData;
        std::function<bool(const PlayerSaveData&)> write;  // stores the model and refreshes runTimeData
        std::function<const ArenaProgressionData&()> arenaProgression;  // the copy the developer flag picks
    };
    explicit ArenaProgressManager(Hub hub) : hub(std::move(hub)) {}

    struct Status {
        bool isUnlocked = false;
        bool isAvailable = false;
    };
    // Creates and saves the arena's record when it is missing. Before the first win only the two-player
    // Circuit arena is open, whatever the records say.
    Status CheckEnviromentStatus(LayoutType layoutType, LevelMode levelMode);
    bool CheckEnviromentForPlayedOnce(LayoutType layoutType, LevelMode levelMode);
    SourceofUnlock CheckSourceOfUnlock(LayoutType layoutType, LevelMode levelMode);
    // What is still missing to unlock, against the counts the last status check took.
    int CheckRequiredWins(LayoutType layoutType, LevelMode levelMode);
    int GetArenaWins(LayoutType layoutType, LevelMode levelMode) const;

    const PlayerSaveData& data() const { return *model; }

private:
    const ArenaProgressionData::Arena& Row(LayoutType layoutType, LevelMode levelMode) const;
    void Refresh() { model = hub.runTimeData(); }

    Hub hub;
    std::shared_ptr<const PlayerSaveData> model;
    ArenaProgressionData progressionData;
    int totalWins = 0;
    int totalJigsawSolved = 0;
};
