#pragma once
// The roster's rules over a copy of the player model, which the caller writes back: who is unlocked, who
// rests, the new-warrior badge, the deck a level gives, the kinds a custom slot offers, and the prices and
// texts the screens show. Nothing here needs a scene.
#include <QString>
#include <array>
#include <vector>

#include "roster/roster_table.h"
#include "shell/model/player_save_data.h"

// Unlocked by total wins, solved jigsaws or a purchase. A warrior unlocked by a count whose record lacks the
// mark gets it, and `changed` is set.
bool CheckWarriorUnlocked(PlayerSaveData& model, const WarriorProgressData::Warrior& entry, bool& changed);
// Awake: no record, or a record that says so.
bool CheckWarriorAvailable(const PlayerSaveData& model, WarriorType type);
int CheckWarriorAvailCountDown(const PlayerSaveData& model, WarriorType type);
void SetStatutsToDefault(PlayerSaveData& model);

struct RosterLook {
    bool unlocked = false;
    bool badge = false;  // the new-warrior badge
    bool available = true;
};
// One roster refresh, in roster order: drops the records of locked warriors, raises `warriorsUnlocked` to the
// count seen, wakes everyone while three or fewer are unlocked. `changed` tells the caller to save.
std::vector<RosterLook> RefreshRoster(PlayerSaveData& model, const RosterTable& roster,
                                      const WarriorProgressData& progress, bool& changed);

// The warrior's level: its record's, or 1 without one.
int WarriorLevel(const PlayerSaveData& model, WarriorType type);
// Level 1 holds each kind twice; each level above takes one second copy away, in slot order, and opens a
// custom slot for it.
std::vector<PowerType> AssembleDeck(const std::array<PowerType, 3>& kinds, int level);

struct KindStrength {
    PowerType type = PowerType::NA;
    int strength = 0;
};
// What a custom slot of that strength offers: kinds of the same strength that are not in the deck, never
// Immune, Release or Random, in descending order of their names.
std::vector<PowerType> OfferedKinds(int strength, const std::vector<PowerType>& deck,
                                    const std::vector<KindStrength>& all);
// The short name an offered card shows.
QString OfferedCardName(PowerType type);

// The price of the level-up from a level; 0 from level 4 on.
int LevelUpPrice(const WarriorProgressData::Warrior& entry, int level);
// "Level up" and the price, spaced for the coin icon: seven blanks below 1000, eight from 1000 on.
QString LevelUpButtonText(int price);
// The roster card's level button: "Lv. Up" with a pulse when a level is due and the warrior is awake, else
// "Lv. " and the level, or "Lv. Max" from level 4.
struct LevelButtonLook {
    QString text;
    bool pulse = false;
};
LevelButtonLook LevelButtonFor(const PlayerSaveData::WarriorData* record, bool available);

// The locked panel's line for what is still needed.
QString LockedText(SourceofUnlock source, int remaining);
QString RestingText(int winsToWake);
QString WakeForeverText(int price);

// A paid wake of the warrior: for good with -1, else for that many wins. The record wakes at once.
void ApplyWake(PlayerSaveData& model, WarriorType type, int turnCount);
// A bought warrior: its record (made when missing) is unlocked with `buySleepWins` rest-free wins, and its
// free skins are owned and selected.
void ApplyPurchase(PlayerSaveData& model, WarriorType type, const FreeSkins& skins, int buySleepWins);

// Analytics of the wake and the level-up; empty for the kinds that log none.
QString WakeEvent(WarriorType type, bool forever);
QString LevelUpEvent(WarriorType type, int level);
QString UnlockEvent(WarriorType type);
