/*
 * Decides which warriors are unlocked, rested or marked with a badge, puts decks and card offers
 * together, and applies wakes and purchases to the player model passed in. Nothing here saves that
 * model. RefreshRoster and CheckWarriorUnlocked report a change through `changed`, which they set
 * to true but never back to false, so the caller has to start it at false. ApplyWake and
 * ApplyPurchase report nothing. The last part supplies the analytics event names.
 */
#include "roster/roster_rules.h"

#include <algorithm>

namespace {

using WarriorData = PlayerSaveData::WarriorData;

// Null means the warrior has no record yet, and each caller picks its own default for that:
// available, level 1 or a countdown of 0. The pointer holds only until the vector of records grows
// or shrinks.
const WarriorData* Record(const PlayerSaveData& model, WarriorType type) {
    const auto found = std::ranges::find(model._warriorSelected, type, &WarriorData::warriorType);
    return found != model._warriorSelected.end() ? &*found : nullptr;
}

bool IsStarterPosition(int position) {
    return position == 0 || position == 10;
}

// A skin already owned is not added twice but is still selected; `none` leaves both the list and
// the selection alone.
template <typename List, typename Kind>
void OwnAndSelect(List& owned, Kind& selected, Kind skin, Kind none) {
    if (skin == none) return;
    if (std::ranges::find(owned, skin) == owned.end()) owned.push_back(skin);
    selected = skin;
}

}  // namespace

// A purchased warrior is unlocked only by its stored flag. For the others the totals decide, and
// the flag merely follows them: with WinsToUnlock at 5, the fifth win unlocks. A missing record is
// not created here, so the result can be true without one.
bool CheckWarriorUnlocked(PlayerSaveData& model, const WarriorProgressData::Warrior& entry, bool& changed) {
    WarriorData* record = model.FindWarrior(entry.warriorType);
    if (entry.sourceofUnlock == SourceofUnlock::Purchase) return record && record->isUnlocked;
    const int total =
        entry.sourceofUnlock == SourceofUnlock::BattleWins ? model.totalWins : model.totalJigsawSolved;
    const bool unlocked = total >= entry.WinsToUnlock;
    if (unlocked && record && !record->isUnlocked) {
        record->isUnlocked = true;
        changed = true;
    }
    return unlocked;
}

bool CheckWarriorAvailable(const PlayerSaveData& model, WarriorType type) {
    const WarriorData* record = Record(model, type);
    return !record || record->isAvaiable;
}

int CheckWarriorAvailCountDown(const PlayerSaveData& model, WarriorType type) {
    const WarriorData* record = Record(model, type);
    return record ? record->resetValue : 0;
}

void SetStatutsToDefault(PlayerSaveData& model) {
    for (WarriorData& record : model._warriorSelected) record.isAvaiable = true;
}

// looks[i] belongs to roster.warriors[i]. The first loop settles unlocks, badges and the count;
// resting is worked out afterwards because it depends on the final count.
std::vector<RosterLook> RefreshRoster(PlayerSaveData& model, const RosterTable& roster,
                                      const WarriorProgressData& progress, bool& changed) {
    std::vector<RosterLook> looks(roster.warriors.size());
    int unlockedCount = 0;
    for (size_t i = 0; i < roster.warriors.size(); ++i) {
        const WarriorType type = roster.warriors[i].type;
        const WarriorProgressData::Warrior* entry = progress.Find(type);
        RosterLook& look = looks[i];
        // A warrior missing from the progression table counts as locked, and so loses its record
        // below.
        look.unlocked = entry && CheckWarriorUnlocked(model, *entry, changed);
        if (!look.unlocked) {
            // A warrior that is locked again (another progression table) loses its record.
            if (std::erase_if(model._warriorSelected,
                              [type](const WarriorData& r) { return r.warriorType == type; }))
                changed = true;
            // The look keeps its defaults and the warrior stays out of the count.
            continue;
        }
        // The counter goes up for each unlocked warrior, whether or not the test holds. The stored
        // number only rises: with 2 stored and three unlocked, the third makes it 3, and it stays
        // 3 if fewer are unlocked later.
        if (model.warriorsUnlocked < ++unlockedCount) {
            model.warriorsUnlocked = unlockedCount;
            changed = true;
        }
        const WarriorData* record = Record(model, type);
        const int position = int(i);
        // With a record, the badge stays until the warrior has been played once. Without one,
        // positions 1 and 7 go without a badge as well as the starters.
        look.badge = record ? !record->isPlayedOnce && !IsStarterPosition(position)
                            : !IsStarterPosition(position) && position != 1 && position != 7;
    }
    // With three or fewer unlocked, nobody rests: all records are made available and the looks are
    // returned without setting their `available` field.
    if (unlockedCount <= 3) {
        // Has to be read before SetStatutsToDefault, which wakes everyone and would hide that
        // anything changed.
        const bool anyResting =
            std::ranges::any_of(model._warriorSelected, [](const WarriorData& r) { return !r.isAvaiable; });
        SetStatutsToDefault(model);
        changed = changed || anyResting;
        return looks;
    }
    for (size_t i = 0; i < looks.size(); ++i)
        if (looks[i].unlocked) looks[i].available = CheckWarriorAvailable(model, roster.warriors[i].type);
    return looks;
}

int WarriorLevel(const PlayerSaveData& model, WarriorType type) {
    const WarriorData* record = Record(model, type);
    return record ? record->currentLevel : 1;
}

// Every kind goes in once, and those from index level - 1 on go in twice. Level 1 gives six cards
// (A A B B C C), level 2 five (A B B C C), level 3 four and level 4 only the three single ones.
// This leaves room for the custom picks at higher levels.
std::vector<PowerType> AssembleDeck(const std::array<PowerType, 3>& kinds, int level) {
    std::vector<PowerType> deck;
    for (size_t i = 0; i < kinds.size(); ++i) {
        deck.push_back(kinds[i]);
        if (int(i) >= level - 1) deck.push_back(kinds[i]);
    }
    return deck;
}

std::vector<PowerType> OfferedKinds(int strength, const std::vector<PowerType>& deck,
                                    const std::vector<KindStrength>& all) {
    std::vector<PowerType> offer;
    for (const KindStrength& kind : all) {
        const PowerType type = kind.type;
        // Leaves out other strengths, three special kinds and anything already in the deck, so a
        // pick cannot duplicate a kind the deck holds.
        if (kind.strength != strength || type == PowerType::Immune || type == PowerType::Release ||
            type == PowerType::Random || std::ranges::find(deck, type) != deck.end())
            continue;
        offer.push_back(type);
    }
    std::ranges::stable_sort(offer, [](PowerType a, PowerType b) { return Name(a) > Name(b); });
    return offer;
}

QString OfferedCardName(PowerType type) {
    switch (type) {
        case PowerType::Cheatdice: return "Cheat";
        case PowerType::Backwards: return "Backward";
        case PowerType::PlusThree: return "Plus Three";
        case PowerType::PlusSix: return "Plus Six";
        default: return QString::fromUtf8(Name(type));
    }
}

// `level` is the current level, so levelup1Price is the cost of going from 1 to 2. Levels outside
// 1 to 3 give 0.
int LevelUpPrice(const WarriorProgressData::Warrior& entry, int level) {
    switch (level) {
        case 1: return entry.levelup1Price;
        case 2: return entry.levelup2Price;
        case 3: return entry.levelup3Price;
        default: return 0;
    }
}

// The gap widens with the number: 999 follows seven spaces, 1000 follows eight.
QString LevelUpButtonText(int price) {
    return "Level up" + QString(price < 1000 ? 7 : 8, ' ') + QString::number(price);
}

// The order of the tests matters. A possible level-up comes before "Lv. Max", and a resting
// warrior that could level up falls through to its plain level. The flag is true only for "Lv.
// Up".
LevelButtonLook LevelButtonFor(const WarriorData* record, bool available) {
    if (!record) return {"Lv. 1", false};
    if (record->canLevelup && available) return {"Lv. Up", true};
    if (record->currentLevel >= 4) return {"Lv. Max", false};
    return {"Lv. " + QString::number(record->currentLevel), false};
}

QString LockedText(SourceofUnlock source, int remaining) {
    if (source == SourceofUnlock::BattleWins)
        return "Win <color=#A4FF00>" + QString::number(remaining) + "</color>        more to unlock";
    return "Complete <color=#A4FF00>" + QString::number(remaining) + "</color>            more to unlock";
}

QString RestingText(int winsToWake) {
    return "Resting after a win<br> Win <color=#A4FF00>" + QString::number(winsToWake) +
           "</color>        more to wake";
}

QString WakeForeverText(int price) {
    return "Wake up          " + QString::number(price);
}

// A turnCount of -1 wakes the warrior for good; any other value is stored as the number of wins
// the wake lasts. Each case leaves the other's field untouched.
void ApplyWake(PlayerSaveData& model, WarriorType type, int turnCount) {
    WarriorData* record = model.FindWarrior(type);
    // emplace_back may move the records, so pointers taken earlier into the vector must not be
    // used after this.
    if (!record) record = &model._warriorSelected.emplace_back(type, 1, false);
    if (turnCount == -1)
        record->isForeverUnlocked = true;
    else
        record->tempUnlockWins = turnCount;
    record->isAvaiable = true;
}

// Takes no coins; it only records the result. The isUnlocked flag set here is what
// CheckWarriorUnlocked reads for purchased warriors. Each skin that is not None becomes owned and
// selected at once.
void ApplyPurchase(PlayerSaveData& model, WarriorType type, const FreeSkins& skins, int buySleepWins) {
    WarriorData* record = model.FindWarrior(type);
    if (!record) record = &model._warriorSelected.emplace_back(type, 1, false);
    record->isUnlocked = true;
    record->tempUnlockWins = buySleepWins;
    auto& owned = model.skinCollections;
    OwnAndSelect(owned.weaponSkins, owned.selectedWeaponSkin, skins.weaponSkin, WeaponType::None);
    OwnAndSelect(owned.diceSkins, owned.selectedDiceSkin, skins.diceSkin, DiceType::None);
    OwnAndSelect(owned.castleSkins, owned.selectedCastleSkin, skins.castleSkinType, CastleSkinType::None);
}

namespace {

// The analytics events of the warriors, by WarriorType; empty where a warrior has none.
struct WarriorEvents {
    const char* wakeForever;
    const char* wakeTemp;
    const char* levelUp;  // {0} is the new level
    const char* unlocked;
};

// EventsOf uses the WarriorType value as the index, so the rows must keep the order of that enum.
// Unused names are "" and not null, because LevelUpEvent reads their first character.
constexpr WarriorEvents kWarriorEvents[] = {
    {"DuryodhanWakeForever", "DuryodhanWake3wins", "WarriorDuryodhanLevelup{0}", "WarriorUnlockedDuryodhan"},
    {"ArjunWakeForever", "ArjunWake3wins", "WarriorArjunLevelup{0}", "WarriorUnlockedArjun"},
    {"DevurodiWakeForever", "DevurodiWake3wins", "", ""},
    {"DraupadiWakeForever", "DraupadiWake3wins", "WarriorDraupadiLevelup{0}", "WarriorUnlockedDraupadi"},
    {"BheemWakeForever", "BheemWake3wins", "WarriorBheemLevelup{0}", "WarriorUnlockedBheem"},
    {"KuntiWakeForever", "KuntiWake3wins", "", ""},
    {"ZuzuvidWakeForever", "ZuzuvidWake3wins", "WarriorZuzuvidLevelup{0}", "WarriorUnlockedZuzuvid"},
    {"BhismWakeForever", "BhismWake3wins", "WarriorBhishmLevelup{0}", "WarriorUnlockedBhishm"},
    {"", "", "WarriorAshwatthamaLevelup{0}", ""},
    {"", "", "WarriorNakulLevelup{0}", ""},
    {"", "", "WarriorKarnLevelup{0}", ""},
    {"", "", "WarriorYudhishthirLevelup{0}", ""},
};

const WarriorEvents* EventsOf(WarriorType type) {
    // A negative value turns into a very large size_t, so the single bound check covers both ends.
    const auto index = size_t(type);
    return index < std::size(kWarriorEvents) ? &kWarriorEvents[index] : nullptr;
}

}  // namespace

QString WakeEvent(WarriorType type, bool forever) {
    const WarriorEvents* events = EventsOf(type);
    return events ? QString(forever ? events->wakeForever : events->wakeTemp) : QString();
}

QString LevelUpEvent(WarriorType type, int level) {
    const WarriorEvents* events = EventsOf(type);
    // Without this test an empty entry would gain nothing from the replacement below; both cases
    // return an empty string. Otherwise "WarriorArjunLevelup{0}" with level 3 becomes
    // "WarriorArjunLevelup3".
    if (!events || !*events->levelUp) return {};
    return QString(events->levelUp).replace("{0}", QString::number(level));
}

// The result is empty both for a type beyond the table and for a row without an unlock name.
QString UnlockEvent(WarriorType type) {
    const WarriorEvents* events = EventsOf(type);
    return events ? QString(events->unlocked) : QString();
}
