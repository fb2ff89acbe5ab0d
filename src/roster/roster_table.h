#pragma once
// The roster as shipped in data/roster/roster.json: the twelve warriors in roster order with their three card
// kinds and wake prices, the two tabs with their batches, the win counts that earn levels 2 to 4, and the two
// progression tables (what unlocks each warrior and what its level-ups cost). A malformed file stops the
// start with its path and the reason.
#include <QString>
#include <array>
#include <vector>

#include "core/shared_enums.h"
#include "shell/model/skin_types.h"

// What unlocks a warrior and what its levels cost.
struct WarriorProgressData {
    struct Warrior {
        WarriorType warriorType = WarriorType::NA;
        SourceofUnlock sourceofUnlock = SourceofUnlock::BattleWins;
        int WinsToUnlock = 0;  // total wins, or solved jigsaws
        int levelup1Price = 0, levelup2Price = 0, levelup3Price = 0;
    };
    std::vector<Warrior> Warriors;

    // The entry of a warrior, or null.
    const Warrior* Find(WarriorType type) const;
};

// The free skins that come with a bought warrior; None for none.
struct FreeSkins {
    DiceType diceSkin = DiceType::None;
    WeaponType weaponSkin = WeaponType::None;
    CastleSkinType castleSkinType = CastleSkinType::None;
};

struct RosterWarrior {
    WarriorType type = WarriorType::NA;
    std::array<PowerType, 3> kinds{};  // the customisable kinds, in slot order
    int wakeTempPrice = 0, wakeForeverPrice = 0;
    QString productID;  // the shop item of a warrior bought in the shop
    QString price;      // the shop's price text for it
    FreeSkins freeSkins;
};

struct RosterTab {
    QString title;
    std::array<WarriorType, 3> batch1{}, batch2{};
};

struct RosterTable {
    std::vector<RosterWarrior> warriors;  // roster order
    std::vector<RosterTab> tabs;
    std::array<int, 3> levelWins{};  // wins with a warrior that earn levels 2, 3 and 4
    int wakeTempTurns = 3;
    WarriorProgressData production, test;

    const RosterWarrior* Find(WarriorType type) const;
    int PositionOf(WarriorType type) const;  // -1 when not on the roster
};

// The shipped table, read once; throws naming the file and the fault.
const RosterTable& Roster();
RosterTable LoadRosterTable(const QString& file);
// The progression copy in use: the test copy while DevSettings.arenaUnlockTestValues is on.
const WarriorProgressData& WarriorProgression();
// Copies the level thresholds onto the hub, which the results read.
void ApplyLevelThresholds();

// Member names of the skin kinds, as data files and analytics write them.
QString SkinName(DiceType type);
QString SkinName(WeaponType type);
QString SkinName(CastleSkinType type);
