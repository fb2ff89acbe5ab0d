/*
 * Checks the arena tables, the rules that lock, sell, put to sleep and wake arenas, and whether
 * the shipped tables can be finished by winning. FakeHub plays the store: the manager reads its
 * current model and table through callbacks and writes back whole new models, which are counted.
 * The smaller tests call the rules on hand-built records with known numbers. Walk then joins them
 * in a loop of status, purchase, win and repair, where a step replaces the shared model that the
 * next one reads. Status must be asked before an arena's levels, as that call creates a missing
 * record.
 */
#include <gtest/gtest.h>

#include <set>

#include "match/board/board_description.h"
#include "menus/arena_progress.h"
#include "menus/arena_tables.h"
#include "menus/level_road_rules.h"
#include "menus/level_table.h"
#include "menus/match_rewards.h"
#include "shell/model/player_rules_context.h"

namespace {

using Model = PlayerSaveData;

// The hub as the map's query component sees it: the in-memory model and its writes.
struct FakeHub {
    // Holds a const snapshot. A write replaces the pointer and leaves the old model untouched, so
    // a reader that kept it sees no change halfway.
    std::shared_ptr<const Model> model = std::make_shared<Model>();
    ArenaProgressionData table;
    int writes = 0;

    // The three callbacks hold this hub's address and read it at call time. A model or table
    // assigned after the manager was made is therefore seen by it, and the hub must stay in place
    // for as long as the manager is used.
    ArenaProgressManager Manager() {
        return ArenaProgressManager({[this] { return model; },
                                     [this](const Model& m) {
                                         model = std::make_shared<Model>(m);
                                         ++writes;
                                         return true;
                                     },
                                     [this]() -> const ArenaProgressionData& { return table; }});
    }
};

TEST(ArenaTables, EveryArenaHasOneEntryAndARowInBothCopiesMatchingItsBoard) {
    const auto arenas = LoadArenaEntries();
    ASSERT_EQ(arenas.size(), 8u);
    const ArenaProgressionData prod = LoadArenaProgressionProd(), test = LoadArenaProgressionTest();
    EXPECT_EQ(prod.Arenas.size(), 8u);
    EXPECT_EQ(test.Arenas.size(), 8u);
    std::set<std::pair<LevelMode, LayoutType>> keys;
    std::set<int> scenes;
    for (const ArenaEntry& arena : arenas) {
        EXPECT_TRUE(keys.insert({arena.mode, arena.layoutType}).second) << arena.name.toStdString();
        EXPECT_TRUE(scenes.insert(arena.levelIndex).second);
        // Eight different scene indexes within 3 to 10 leave no gap: each of the eight values is
        // taken by one arena.
        EXPECT_TRUE(arena.levelIndex >= 3 && arena.levelIndex <= 10);
        EXPECT_NE(prod.Find(arena.mode, arena.layoutType), nullptr) << arena.name.toStdString();
        EXPECT_NE(test.Find(arena.mode, arena.layoutType), nullptr) << arena.name.toStdString();
        const BoardLayoutData board = LoadBoard(QString::fromUtf8(Name(arena.battlefield)));
        EXPECT_EQ(board.mode, arena.mode) << arena.name.toStdString();
        EXPECT_EQ(board.description.layout, std::string(Name(arena.layoutType))) << arena.name.toStdString();
        EXPECT_GT(arena.arenaRepairPrice, 0);
        EXPECT_GT(arena.arenaNightPrice, 0);
        EXPECT_EQ(arena.canBuy, arena.arenaBuyPrice > 0);
    }
    EXPECT_EQ(FindArena(arenas, Battlefield::Thar)->levelIndex, 7);
    EXPECT_FALSE(FindArena(arenas, Battlefield::Thar)->canBuy);
}

TEST(ArenaTables, TharOpensFirstAndDandakNext) {
    for (const ArenaProgressionData& table : {LoadArenaProgressionProd(), LoadArenaProgressionTest()}) {
        std::vector<ArenaProgressionData::Arena> order = table.Arenas;
        // Sorted by wins required, and stable, so ties keep the table's order. A second entry that
        // needs more than 0 proves that Thar is the one arena open from the start.
        std::ranges::stable_sort(order, {}, &ArenaProgressionData::Arena::valueRequired);
        EXPECT_EQ(order[0].Name, "Thar");
        EXPECT_EQ(order[0].valueRequired, 0);
        EXPECT_EQ(order[1].Name, "Dandak");
        EXPECT_GT(order[1].valueRequired, 0);
    }
}

// The first match's reward: 5000 coins.
constexpr int kStartCoins = 5000;

TEST(ArenaTables, TheArenasOfTheFirstTwentyWinsArePaidFromTheStartReward) {
    const ArenaProgressionData prod = LoadArenaProgressionProd();
    int early = 0;
    for (const ArenaEntry& arena : LoadArenaEntries())
        if (prod.Find(arena.mode, arena.layoutType)->valueRequired <= 20) early += arena.arenaBuyPrice;
    // Keeps the upper limit below from passing on a sum of 0, which would mean that no arena
    // within 20 wins has a price.
    EXPECT_GT(early, 0);
    EXPECT_LE(early, kStartCoins);
}

TEST(ArenaStatus, ANewPlayerHasOnlyTharOpenAndEveryRecordIsCreated) {
    FakeHub hub;
    hub.table = LoadArenaProgressionProd();
    Model stored;
    // Just one record is stored, so asking about the eight arenas has to create the other seven,
    // each with a write of its own.
    stored._levelPerModeData.emplace_back(LevelMode::TwoPlayer, LayoutType::YLayout, 0, 0, 0, 0,
                                          Model::GameResult::NA);
    stored._levelPerModeData.back().isUnLocked = stored._levelPerModeData.back().isAvailable = true;
    hub.model = std::make_shared<Model>(stored);
    ArenaProgressManager manager = hub.Manager();
    for (const ArenaEntry& arena : LoadArenaEntries()) {
        const auto status = manager.CheckEnviromentStatus(arena.layoutType, arena.mode);
        const bool thar = arena.battlefield == Battlefield::Thar;
        EXPECT_EQ(status.isUnlocked, thar) << arena.name.toStdString();
        EXPECT_EQ(status.isAvailable, thar) << arena.name.toStdString();
        EXPECT_EQ(manager.CheckRequiredWins(arena.layoutType, arena.mode),
                  hub.table.Find(arena.mode, arena.layoutType)->valueRequired);
    }
    EXPECT_EQ(hub.writes, 7);  // one per missing record
    EXPECT_EQ(hub.model->_levelPerModeData.size(), 8u);
    EXPECT_TRUE(hub.model->isProfileCreated);
    EXPECT_TRUE(hub.model->oftueGameCompleted);
}

TEST(ArenaStatus, AfterTheFirstWinTheRecordsDecide) {
    FakeHub hub;
    hub.table = LoadArenaProgressionProd();
    Model stored;
    stored.totalWins = 4;
    auto& record = stored._levelPerModeData.emplace_back(LevelMode::TwoPlayer, LayoutType::YLayout, 1, 0, 0,
                                                         0, Model::GameResult::Win);
    // isAvailable is left unset, and the manager reports the same pair: unlocked but not
    // available. As the record already exists, asking writes nothing, hence the 0 writes at the
    // end.
    record.isUnLocked = true;
    record.isOneGamePlayed = true;
    hub.model = std::make_shared<Model>(stored);
    ArenaProgressManager manager = hub.Manager();
    const auto status = manager.CheckEnviromentStatus(LayoutType::YLayout, LevelMode::TwoPlayer);
    EXPECT_TRUE(status.isUnlocked);
    EXPECT_FALSE(status.isAvailable);
    EXPECT_TRUE(manager.CheckEnviromentForPlayedOnce(LayoutType::YLayout, LevelMode::TwoPlayer));
    EXPECT_EQ(manager.GetArenaWins(LayoutType::YLayout, LevelMode::TwoPlayer), 1);
    EXPECT_EQ(manager.CheckSourceOfUnlock(LayoutType::YLayout, LevelMode::TwoPlayer),
              SourceofUnlock::BattleWins);
    EXPECT_EQ(hub.writes, 0);
}

TEST(ArenaState, ByPrecedence) {
    ArenaEntry arena;
    arena.mode = LevelMode::TwoPlayer;
    arena.layoutType = LayoutType::Sprint;
    Model model;
    model._levelPerModeData.emplace_back(LevelMode::TwoPlayer, LayoutType::Sprint, 0, 0, 0, 0,
                                         Model::GameResult::NA);
    struct Case {
        bool canBuy, bought, unlocked, available;
        ArenaState state;
    };
    // The rows follow the order of the rules. An arena not unlocked is Locked, though it is also
    // unbought; next, one that can be bought and is not is ForSale, even when available; then an
    // unavailable one is Asleep, and what is left is Playable. The last two rows skip the sale, as
    // canBuy is false.
    const Case cases[] = {
        {true, false, false, true, ArenaState::Locked},   {true, false, true, true, ArenaState::ForSale},
        {true, true, true, false, ArenaState::Asleep},    {true, true, true, true, ArenaState::Playable},
        {false, false, true, true, ArenaState::Playable}, {false, false, true, false, ArenaState::Asleep},
    };
    for (const Case& c : cases) {
        arena.canBuy = c.canBuy;
        model._levelPerModeData[0].isBought = c.bought;
        EXPECT_EQ(StateOf(arena, model, c.unlocked, c.available), c.state);
    }
}

// The records stand in a fixed order that callers index: 0 is Sprint, 1 Collision2P, 2 YLayout.
// The first ones, as many as asked for, are bought, and none has a win.
Model ModelWithBoughtArenas(int bought, int totalWins) {
    Model model;
    model.totalWins = totalWins;
    const LayoutType layouts[] = {LayoutType::Sprint, LayoutType::Collision2P, LayoutType::YLayout};
    for (int i = 0; i < 3; ++i) {
        auto& record = model._levelPerModeData.emplace_back(LevelMode::TwoPlayer, layouts[i], 0, 0, 0, 0,
                                                            Model::GameResult::NA);
        record.isBought = i < bought;
    }
    return model;
}

TEST(ArenaSleep, TheThresholdCountsBoughtArenasBelowTwentyWinsAndSkipsRepairedOnes) {
    Model model = ModelWithBoughtArenas(2, 10);
    EXPECT_TRUE(SetSleepThreshold(model, LevelMode::TwoPlayer, LayoutType::Sprint, Battlefield::Dwarka));
    // Two bought arenas below 20 wins put the threshold at 11, one above the 10 total wins. Once
    // the second arena has 20 wins it drops out, and the threshold falls to 10.
    EXPECT_EQ(model._levelPerModeData[0].winsForAvailable, 11);
    model._levelPerModeData[1]._gameWon = 20;  // no longer counts
    SetSleepThreshold(model, LevelMode::TwoPlayer, LayoutType::Sprint, Battlefield::Dwarka);
    EXPECT_EQ(model._levelPerModeData[0].winsForAvailable, 10);

    model._levelPerModeData[0].isAvailable = false;
    RepairArena(model, LevelMode::TwoPlayer, LayoutType::Sprint, Battlefield::Dwarka);
    EXPECT_TRUE(model._levelPerModeData[0].isAvailable);
    EXPECT_EQ(model._levelPerModeData[0].winsForAvailable, 0);
    // After the repair the call answers false and leaves the threshold at 0. A second repair, like
    // a second night purchase, adds no duplicate to its list.
    EXPECT_FALSE(SetSleepThreshold(model, LevelMode::TwoPlayer, LayoutType::Sprint, Battlefield::Dwarka));
    EXPECT_EQ(model._levelPerModeData[0].winsForAvailable, 0);
    RepairArena(model, LevelMode::TwoPlayer, LayoutType::Sprint, Battlefield::Dwarka);
    EXPECT_EQ(model.repairedArenas, std::vector<Battlefield>{Battlefield::Dwarka});

    BuyNightMode(model, Battlefield::Dwarka);
    BuyNightMode(model, Battlefield::Dwarka);
    EXPECT_EQ(model.nightArenas, std::vector<Battlefield>{Battlefield::Dwarka});
    EXPECT_TRUE(IsNightOpen(model, Battlefield::Dwarka));
    EXPECT_FALSE(IsNightOpen(model, Battlefield::Thar));
}

TEST(ArenaSleep, AnAsleepArenaAlwaysAsksForAWinAtLeast) {
    PlayerSaveData::LevelDataPerMode record;
    const struct {
        // The shown number is threshold minus total wins with a floor of 1: 12 - 10 gives 2, while
        // 10 - 10 gives 0 and 5 - 25 gives -20, both raised to 1.
        int threshold, totalWins, shown;
    } cases[] = {{12, 10, 2}, {11, 10, 1}, {10, 10, 1}, {5, 25, 1}};
    for (const auto& c : cases) {
        record.winsForAvailable = c.threshold;
        EXPECT_EQ(WinsToWake(record, c.totalWins), c.shown) << c.threshold << " " << c.totalWins;
    }
}

// A player who only ever wins, plays the first playable arena of the map with a level left, buys an arena
// as soon as it is offered and repairs only when nothing else can be played.
struct Walk {
    // Declared before the manager, whose callbacks point into it. The constructor fills in the
    // table later, which works because the callback returns the hub's own table.
    FakeHub hub;
    ArenaProgressManager manager = hub.Manager();
    std::vector<ArenaEntry> arenas = LoadArenaEntries();
    ArenaProgressionData prod = LoadArenaProgressionProd();
    int coins = kStartCoins;
    int repairs = 0, wins = 0;
    bool sawAsleep = false;
    // Arenas found for sale at least once while the coins fell short; a later purchase does not
    // take them out.
    std::set<Battlefield> boughtLate;

    Walk() {
        hub.table = prod;
        Model start;
        start.isProfileCreated = start.oftueGameCompleted = true;
        hub.model = std::make_shared<Model>(start);
    }

    // The record must exist by now: Step first asks the manager for the status of the arenas,
    // which creates missing ones. Answers nullopt when the road has no active level or that level
    // does not look Current, so the arena has nothing to play.
    std::optional<size_t> CurrentLevel(const ArenaEntry& arena, size_t levels) {
        const Model::LevelDataPerMode* record = nullptr;
        for (const auto& r : hub.model->_levelPerModeData)
            if (r.levelMode == arena.mode && r.levelLayout == arena.layoutType) record = &r;
        const RoadLooks road = ComputeRoadLooks(record->levelProgressData, levels);
        if (!road.activeLevel || road.looks[*road.activeLevel] != LevelLook::Current) return std::nullopt;
        return road.activeLevel;
    }

    void Win(const ArenaEntry& arena, const LevelDetails& level) {
        Model model = *hub.model;
        // Set before the win is booked, so the threshold counts from the total wins as they stood
        // before this match.
        SetSleepThreshold(model, arena.mode, arena.layoutType, arena.battlefield);
        PlayerRulesContext context;
        context.arenas = &prod;
        context.level = level;
        context.mode = arena.mode;
        context.layout = arena.layoutType;
        context.warriorChosen = WarriorType::Red;
        context.driver = PlayerRulesContext::Driver{level.isBonusLevel, 0, false};
        model.UpdateGameLevelData(arena.mode, arena.layoutType, 1, 0, 1, 0, Model::GameResult::Win, 2, false,
                                  context);
        hub.model = std::make_shared<Model>(model);
        const int opponents =
            arena.mode == LevelMode::TwoPlayer || arena.battlefield == Battlefield::Devurod ? 1 : 2;
        coins +=
            WinReward({}, level.initailDiffculty, level.isBonusLevel, opponents, 0, 0, {3, 0, 0, 0}).coins;
        ++wins;
    }

    // One step of play; false when nothing is left to do.
    bool Step() {
        std::vector<std::pair<const ArenaEntry*, ArenaState>> states;
        for (const ArenaEntry& arena : arenas) {
            const auto status = manager.CheckEnviromentStatus(arena.layoutType, arena.mode);
            ArenaState state = StateOf(arena, *hub.model, status.isUnlocked, status.isAvailable);
            if (state == ArenaState::ForSale) {
                if (coins < arena.arenaBuyPrice) {
                    boughtLate.insert(arena.battlefield);
                    // Moving on here keeps the arena out of states, so it is neither played nor
                    // repaired in this step.
                    continue;
                }
                coins -= arena.arenaBuyPrice;
                Model model = *hub.model;
                BuyArena(model, arena.mode, arena.layoutType);
                hub.model = std::make_shared<Model>(model);
                // The arena is judged again after the purchase, or it would stay ForSale in the
                // list and could not be played in this step.
                state = StateOf(arena, *hub.model, status.isUnlocked, status.isAvailable);
            }
            sawAsleep |= state == ArenaState::Asleep;
            states.emplace_back(&arena, state);
        }
        for (const auto& [arena, state] : states) {
            if (state != ArenaState::Playable) continue;
            const auto levels = LoadLevelTable(arena->battlefield);
            // Arenas are tried in table order, and one whose levels are done is passed over for
            // the next playable one. A win ends the step, so the states are read anew before the
            // next match.
            if (const auto current = CurrentLevel(*arena, levels.size())) {
                Win(*arena, levels[*current]);
                return true;
            }
        }
        for (const auto& [arena, state] : states) {
            // Reached when no playable arena has a level left. The price must be covered and a
            // level must remain, with 20 as the road's length, so no coins go into a finished
            // arena.
            if (state != ArenaState::Asleep || coins < arena->arenaRepairPrice || !CurrentLevel(*arena, 20))
                continue;
            coins -= arena->arenaRepairPrice;
            Model model = *hub.model;
            RepairArena(model, arena->mode, arena->layoutType, arena->battlefield);
            hub.model = std::make_shared<Model>(model);
            ++repairs;
            return true;
        }
        return false;
    }
};

TEST(ArenaWalk, EveryArenaAndLevelOfTheShippedTablesCanBeReachedByWinning) {
    Walk walk;
    // The limit of 400 stops a walk that never runs dry. Eight arenas of 20 levels need 160
    // winning steps, which leaves ample room for repairs.
    for (int step = 0; step < 400 && walk.Step();) ++step;
    EXPECT_EQ(walk.wins, 160);
    for (const auto& record : walk.hub.model->_levelPerModeData) {
        EXPECT_EQ(record._gameWon, 20);
        EXPECT_EQ(std::ranges::count_if(record.levelProgressData, &Model::LevelProgressData::isCompleted),
                  20);
    }
    EXPECT_EQ(walk.hub.model->_levelPerModeData.size(), 8u);
    // The first arenas for sale are paid from the first match's reward and the wins before them.
    EXPECT_FALSE(walk.boughtLate.contains(Battlefield::Himalaya));
    EXPECT_FALSE(walk.boughtLate.contains(Battlefield::Ziruri));
    EXPECT_GE(walk.coins, 0);
    EXPECT_TRUE(walk.sawAsleep);  // arenas fell asleep on the way, and wins elsewhere woke them
}

TEST(ArenaWalk, TheTestCopyOpensEverythingWithinAFewWins) {
    const ArenaProgressionData test = LoadArenaProgressionTest();
    for (const auto& row : test.Arenas) EXPECT_LE(row.valueRequired, 5) << row.Name.toStdString();
}

}  // namespace
