/*
 * Reads the shipped roster JSON into one table, checking it on the way, and hands out lookups into
 * it. LoadRosterTable takes the warriors first, because the tabs and both progression tables are
 * checked against them. A failed check throws through Fail with the place in the file. Roster()
 * keeps the one loaded table, which WarriorProgression and ApplyLevelThresholds read.
 */
#include "roster/roster_table.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "core/dev_settings.h"
#include "core/shipped_file.h"
#include "engine/core/content.h"
#include "shell/user_interface.h"

namespace {

using Json = nlohmann::ordered_json;

// A name's index in these tables is the enum value it stands for: SkinName indexes with the value,
// and Kind finds the name of the none value the same way. Reordering one side alone gives wrong
// names without a compile error.
constexpr std::array<std::string_view, 13> kDiceNames = {
    "Marble",   "Teak",    "Sheesham", "Ivory", "Sapphire",  "Ruby", "Gold",
    "Platinum", "Volcano", "Ice",      "Regal", "DarkMagic", "None"};
constexpr std::array<std::string_view, 7> kWeaponNames = {"Gada",  "Sword", "Trident", "Fire",
                                                          "Blast", "Axe",   "None"};
constexpr std::array<std::string_view, 7> kCastleNames = {"Default", "GreyStone", "RedStone", "Marble",
                                                          "Ice",     "Emerald",   "None"};
constexpr std::array<std::string_view, 4> kSourceNames = {"BattleWins", "Jigsaws", "NA", "Purchase"};

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw std::runtime_error(fmt::format("{}: {}", where, what));
}

// The reference points into `record`, so the JSON must outlive its use. The is_object test comes
// first, so that a list or number in place of a record is reported with its place.
const Json& Field(const Json& record, const char* name, const std::string& where) {
    if (!record.is_object() || !record.contains(name)) Fail(where, fmt::format("has no \"{}\"", name));
    return record.at(name);
}

int Int(const Json& record, const char* name, const std::string& where) {
    const Json& value = Field(record, name, where);
    // The type test guards the conversion: 2.5 or "3" fails before get<int> runs. Zero passes, so
    // a price or a win count may be 0.
    if (!value.is_number_integer() || value.get<int>() < 0)
        Fail(where, fmt::format("\"{}\" is not a count", name));
    return value.get<int>();
}

template <typename Enum, size_t N>
Enum Kind(const Json& value, const std::array<std::string_view, N>& names, Enum none,
          const std::string& where) {
    if (!value.is_string()) Fail(where, "names a kind that is not text");
    const std::string name = value.get<std::string>();
    const Enum kind = FromName(names, name, none);
    // A result of `none` can mean an unknown name or the none member written out, so the text is
    // compared too: "None" passes as a dice skin, "Rubby" fails.
    if (kind == none && name != names[size_t(none)]) Fail(where, fmt::format("has no kind \"{}\"", name));
    return kind;
}

WarriorType Warrior(const Json& value, const std::string& where) {
    const WarriorType type = Kind(value, kWarriorTypeNames, WarriorType::NA, where);
    if (type == WarriorType::NA) Fail(where, "names no warrior");
    return type;
}

RosterWarrior ReadWarrior(const Json& record, const std::string& where) {
    RosterWarrior warrior;
    warrior.type = Warrior(Field(record, "warrior", where), where);
    const Json& kinds = Field(record, "kinds", where);
    if (!kinds.is_array() || kinds.size() != 3) Fail(where, "needs exactly three card kinds");
    for (size_t i = 0; i < 3; ++i) {
        warrior.kinds[i] = Kind(kinds[i], kPowerTypeNames, PowerType::NA, where);
        if (warrior.kinds[i] == PowerType::NA) Fail(where, "names no card kind");
        // Only the slots already filled are searched: kinds[0] and kinds[1] for i = 2, nothing for
        // i = 0. The later slots still hold default values and must stay out of the count.
        if (std::count(warrior.kinds.begin(), warrior.kinds.begin() + long(i), warrior.kinds[i]))
            Fail(where, "repeats a card kind");
    }
    warrior.wakeTempPrice = Int(record, "wakeTempPrice", where);
    warrior.wakeForeverPrice = Int(record, "wakeForeverPrice", where);
    if (record.contains("productID")) {
        warrior.productID = QString::fromStdString(record["productID"].get<std::string>());
        warrior.price = QString::fromStdString(Field(record, "price", where).get<std::string>());
    }
    // With this block present all three fields are required, and a kind that gives no skin is
    // written "None"; without the block all three stay None.
    if (record.contains("freeSkins")) {
        const Json& skins = record["freeSkins"];
        warrior.freeSkins.diceSkin = Kind(Field(skins, "dice", where), kDiceNames, DiceType::None, where);
        warrior.freeSkins.weaponSkin =
            Kind(Field(skins, "weapon", where), kWeaponNames, WeaponType::None, where);
        warrior.freeSkins.castleSkinType =
            Kind(Field(skins, "castle", where), kCastleNames, CastleSkinType::None, where);
    }
    return warrior;
}

WarriorProgressData ReadProgression(const Json& list, const RosterTable& table, const std::string& where) {
    if (!list.is_array()) Fail(where, "is not a list");
    WarriorProgressData data;
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string at = fmt::format("{} entry {}", where, i + 1);
        WarriorProgressData::Warrior entry;
        entry.warriorType = Warrior(Field(list[i], "warrior", at), at);
        if (data.Find(entry.warriorType)) Fail(at, "repeats a warrior");
        entry.sourceofUnlock = Kind(Field(list[i], "source", at), kSourceNames, SourceofUnlock::NA, at);
        entry.WinsToUnlock = Int(list[i], "wins", at);
        const Json& prices = Field(list[i], "levelUp", at);
        if (!prices.is_array() || prices.size() != 3) Fail(at, "needs three level-up prices");
        entry.levelup1Price = prices[0].get<int>();
        entry.levelup2Price = prices[1].get<int>();
        entry.levelup3Price = prices[2].get<int>();
        data.Warriors.push_back(entry);
    }
    // The check runs from the roster to the entries: each roster warrior needs an entry, and one
    // sold by purchase also needs the shop item read by ReadWarrior.
    for (const RosterWarrior& warrior : table.warriors) {
        const auto* entry = data.Find(warrior.type);
        if (!entry) Fail(where, fmt::format("has no entry for {}", Name(warrior.type)));
        if (entry->sourceofUnlock == SourceofUnlock::Purchase && warrior.productID.isEmpty())
            Fail(where, fmt::format("sells {} without a shop item", Name(warrior.type)));
    }
    return data;
}

}  // namespace

// The pointer goes into the vector, so it holds only while the table lives and its list does not
// grow; for the table behind Roster() that is the whole run.
const WarriorProgressData::Warrior* WarriorProgressData::Find(WarriorType type) const {
    const auto found = std::ranges::find(Warriors, type, &Warrior::warriorType);
    return found != Warriors.end() ? &*found : nullptr;
}

const RosterWarrior* RosterTable::Find(WarriorType type) const {
    const auto found = std::ranges::find(warriors, type, &RosterWarrior::type);
    return found != warriors.end() ? &*found : nullptr;
}

int RosterTable::PositionOf(WarriorType type) const {
    const auto found = std::ranges::find(warriors, type, &RosterWarrior::type);
    return found != warriors.end() ? int(found - warriors.begin()) : -1;
}

RosterTable LoadRosterTable(const QString& file) {
    const Json json = ReadShippedJson(file);
    const std::string path = file.toStdString();
    RosterTable table;
    const Json& warriors = Field(json, "warriors", path);
    for (size_t i = 0; i < warriors.size(); ++i) {
        table.warriors.push_back(ReadWarrior(warriors[i], fmt::format("{}: warrior {}", path, i + 1)));
        // PositionOf gives the first match, so a repeat shows as an earlier index: a fifth warrior
        // equal to the second gives 1 instead of 4.
        if (table.PositionOf(table.warriors.back().type) != int(i))
            Fail(path, fmt::format("lists {} twice", Name(table.warriors.back().type)));
    }
    const Json& tabs = Field(json, "tabs", path);
    for (size_t i = 0; i < tabs.size(); ++i) {
        const std::string at = fmt::format("{}: tab {}", path, i + 1);
        RosterTab tab;
        tab.title = QString::fromStdString(Field(tabs[i], "title", at).get<std::string>());
        for (auto [batch, name] : {std::pair{&tab.batch1, "batch1"}, std::pair{&tab.batch2, "batch2"}}) {
            const Json& list = Field(tabs[i], name, at);
            if (!list.is_array() || list.size() != 3) Fail(at, "needs three warriors in each batch");
            for (size_t j = 0; j < 3; ++j) {
                (*batch)[j] = Warrior(list[j], at);
                if (!table.Find((*batch)[j])) Fail(at, "holds a warrior that is not on the roster");
            }
        }
        table.tabs.push_back(tab);
    }
    const Json& levels = Field(json, "levelWins", path);
    if (!levels.is_array() || levels.size() != 3) Fail(path, "needs three level thresholds");
    for (size_t i = 0; i < 3; ++i) table.levelWins[i] = levels[i].get<int>();
    // WarriorLevelManager::GetWarriorLevel compares from the highest threshold down, which needs
    // ascending order; a first value of at least 1 keeps a warrior without wins at step 0.
    if (!std::ranges::is_sorted(table.levelWins) || table.levelWins[0] < 1)
        Fail(path, "level thresholds must rise from 1");
    table.wakeTempTurns = Int(json, "wakeTempTurns", path);
    table.production = ReadProgression(Field(json, "production", path), table, path + ": production");
    table.test = ReadProgression(Field(json, "test", path), table, path + ": test");
    return table;
}

// Loading happens on the first call. If it throws, the static stays uninitialised and the next
// call tries again.
const RosterTable& Roster() {
    static const RosterTable table = LoadRosterTable(engine::DataFile("roster/roster.json"));
    return table;
}

// The setting is read on each call, so a switch takes effect at the next lookup; without a
// DevSettings instance the production table is used.
const WarriorProgressData& WarriorProgression() {
    const auto* dev = DevSettings::instance();
    return dev && dev->arenaUnlockTestValues ? Roster().test : Roster().production;
}

// levelWins[0] is the count that earns level 2, though the hub's field carries a 1. Without a hub
// nothing is copied, so the call has to come once the hub exists.
void ApplyLevelThresholds() {
    if (auto* hub = UserInterface::instance()) {
        hub->winsForLevel1 = Roster().levelWins[0];
        hub->winsForLevel2 = Roster().levelWins[1];
        hub->winsForLevel3 = Roster().levelWins[2];
    }
}

// at() throws for a value beyond the table; None comes out as the text "None".
QString SkinName(DiceType type) {
    return QString::fromUtf8(kDiceNames.at(size_t(type)));
}
QString SkinName(WeaponType type) {
    return QString::fromUtf8(kWeaponNames.at(size_t(type)));
}
QString SkinName(CastleSkinType type) {
    return QString::fromUtf8(kCastleNames.at(size_t(type)));
}
