/*
 * Turns the snapshot history and the match set-up into JSON text and back, and keeps both texts as
 * files. On the way out, Entry and LevelDataText build the JSON that the Save functions hand to
 * the atomic writer. On the way in, the Load functions fetch the bytes and the Read functions
 * parse them inside Guarded, where a missing key, a wrong type or a failed Require becomes an
 * empty result with a reason. Writers and readers repeat the key names by hand, so a key changed
 * on one side must change on the other. FromUserData and ToUserData carry the set-up between
 * LevelData and the global match state.
 */
#include "obstacles/resume/save_data_manager.h"

#include <QDir>
#include <QFile>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/runtime/scene.h"
#include "levels/level_scenes.h"
#include "platform/services.h"
#include "platform/store/safe_file.h"

using Json = nlohmann::ordered_json;

namespace {

std::string S(const QString& text) {
    return text.toStdString();
}
// Throws when the value is not a JSON string, so a wrong type counts as damage like any failed
// check.
QString Q(const Json& value) {
    return QString::fromStdString(value.get<std::string>());
}

// A failed check of a file's content.
struct Damaged : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// The text given here is what the caller of a Read or Load function finds in `why`, carried there
// by Guarded.
void Require(bool ok, const char* what) {
    if (!ok) throw Damaged(what);
}

// `count` is an exclusive bound: with 2, the values 0 and 1 pass while -1 and 2 throw. The test
// comes before the cast, so no enumeration ever holds a number outside its range.
template <class Enum>
Enum EnumIn(const Json& value, int count) {
    const int v = value.get<int>();
    Require(v >= 0 && v < count, "an enumeration value is out of range");
    return Enum(v);
}

// --- writing ----------------------------------------------------------------------------------------------

template <class T>
Json ValueOf(const T& v) {
    // Enumerations are stored as their numbers, so their order is part of the file format:
    // inserting or moving an enumerator changes what existing files mean.
    if constexpr (std::is_same_v<T, QString>)
        return S(v);
    else if constexpr (std::is_enum_v<T>)
        return int(v);
    else
        return v;
}

// Writes one row per seat: a seat "A" with the values 3 and 5 becomes {"Id": "A", "data": [3, 5]}.
// A seat with an empty list still gets its row, because the reader demands that the tables name
// the same seats.
template <class T>
Json ListTable(const SeatTable<std::vector<T>>& table) {
    Json rows = Json::array();
    for (const auto& [id, list] : table.entries()) {
        Json data = Json::array();
        for (const T& v : list) data.push_back(ValueOf(v));
        rows.push_back({{"Id", S(id)}, {"data", data}});
    }
    return rows;
}

// Wraps the one value in an array, so that its rows have the same shape as those of ListTable.
// ReadSingle insists on exactly one element.
template <class T>
Json SingleTable(const SeatTable<T>& table) {
    Json rows = Json::array();
    for (const auto& [id, v] : table.entries()) rows.push_back({{"Id", S(id)}, {"data", Json::array({v})}});
    return rows;
}

Json Profile(const EnemyProfile& p) {
    return {{"name", S(p.name)}, {"countryName", S(p.countryName)}, {"countryFlag", S(p.countryFlag)}};
}

// Some keys differ from their fields, such as "collectedCoinIndex" for collectedRewardIndex.
// ReadEntry is the counterpart and needs every key written here.
Json Entry(const ReWindData& d) {
    // Card kinds are stored by name and not by number, unlike the other enumerations, so these
    // rows do not depend on the order of PowerType.
    Json powData = Json::array();
    for (const auto& [kind, count] : d.powData)
        powData.push_back({{"Id", std::string(Name(kind))}, {"data", Json::array({count})}});
    return {{"rewindPos", ListTable(d.rewindWarrirorPos)},
            {"rewindCells", ListTable(d.rewindWarrirorCells)},
            {"dir", ListTable(d.dirSelected)},
            {"target", ListTable(d.targetPlayerId)},
            {"warCap", ListTable(d.warCapture)},
            {"warCapTarget", ListTable(d.warCaptureTarget)},
            {"warCapCell", ListTable(d.warCaptureCellId)},
            {"rewindState", ListTable(d.rewindWarrirorState)},
            {"rewindPow", ListTable(d.rewindPowers)},
            {"cardVar", ListTable(d.rewindCardVar)},
            {"warShielded", ListTable(d.warriorsShielded)},
            {"warShieldTurn", ListTable(d.warriorsShieldTurn)},
            {"isFenced", SingleTable(d.isFenced)},
            {"fenceTurn", SingleTable(d.fenceTurn)},
            {"warFrozen", ListTable(d.warriorsFrozen)},
            {"warFreezeTurn", ListTable(d.warriorsFreezeTurn)},
            {"imprisonTurn", ListTable(d.imprisonTurn)},
            {"backwardsTurn", ListTable(d.backwardsTurn)},
            {"warriorsCaptured", SingleTable(d.warriorsCaptured)},
            {"warriorsLost", SingleTable(d.warriorsLost)},
            {"powData", powData},
            {"collectedCoinIndex", d.collectedRewardIndex},
            {"rewardIndexes", d.rewardIndexes},
            {"totalCollectedCoin", d.totalCollectedCoin},
            {"rerollCollected", d.rerollCollected},
            {"rewindCollected", d.rewindCollected},
            {"recardCollected", d.recardCollected},
            {"fakeEnemyProfile1", Profile(d.fakeEnemyProfile1)},
            {"fakeEnemyProfile2", Profile(d.fakeEnemyProfile2)}};
}

// --- reading ----------------------------------------------------------------------------------------------

template <class T>
T ReadValue(const Json& v) {
    // The branch is chosen at compile time. An enumeration used in a new list table needs a branch
    // of its own, since the last one would read it without a range check.
    if constexpr (std::is_same_v<T, QString>)
        return Q(v);
    else if constexpr (std::is_same_v<T, WarriorState>)
        return EnumIn<WarriorState>(v, 4);
    else if constexpr (std::is_same_v<T, PowerType>)
        return EnumIn<PowerType>(v, int(kPowerTypeNames.size()));
    else if constexpr (std::is_same_v<T, WarriorType>)
        return EnumIn<WarriorType>(v, int(kWarriorTypeNames.size()));
    else
        return v.get<T>();
}

template <class T>
void ReadList(const Json& rows, SeatTable<std::vector<T>>& table) {
    for (const Json& row : rows) {
        // Taking the reference creates the seat even if its "data" is empty, so SameSeats will
        // find it. Rows that repeat an id are joined into one list.
        std::vector<T>& list = table[Q(row.at("Id"))];
        for (const Json& v : row.at("data")) list.push_back(ReadValue<T>(v));
    }
}

template <class T>
void ReadSingle(const Json& rows, SeatTable<T>& table) {
    for (const Json& row : rows) {
        const Json& data = row.at("data");
        // Must come before data[0]: indexing a constant JSON array past its end is undefined and
        // does not throw.
        Require(data.is_array() && data.size() == 1, "a single-value table holds no single value");
        // If an id is repeated, the last row wins.
        table[Q(row.at("Id"))] = data[0].get<T>();
    }
}

EnemyProfile ReadProfile(const Json& p) {
    return {Q(p.at("name")), Q(p.at("countryName")), Q(p.at("countryFlag"))};
}

// Every per-seat table names the same seats, and every per-warrior list of a seat has one element per
// warrior, each standing on a named cell.
template <class T>
void SameSeats(const SeatTable<T>& table, const std::vector<QString>& ids) {
    // Equal size and every id found together mean the same set of seats. For the seats A and B, a
    // table with A and C passes the count but fails on B, and one with A, B and C fails the count.
    Require(table.entries().size() == ids.size(), "a table names other seats");
    for (const QString& id : ids) Require(table.Find(id) != nullptr, "a table lacks a seat");
}
template <class T>
void WarriorList(const SeatTable<std::vector<T>>& table, const std::vector<QString>& ids,
                 const ReWindData& d) {
    // Has to run first: it proves that each Find below returns a list and not null.
    SameSeats(table, ids);
    // The cell list sets the expected length: a seat with four cells needs four elements in every
    // other per-warrior list.
    for (const QString& id : ids)
        Require(table.Find(id)->size() == d.rewindWarrirorCells.Find(id)->size(),
                "a seat's warrior lists differ in length");
}

void Check(const ReWindData& d) {
    const std::vector<QString> ids = d.SeatIds();
    // Without this, a snapshot with no seats would pass the loops below, as they would have
    // nothing to test.
    Require(!ids.empty(), "a snapshot holds no seat");
    for (const QString& id : ids) {
        Require(!id.isEmpty(), "a seat id is empty");
        for (const QString& cell : *d.rewindWarrirorCells.Find(id))
            Require(!cell.isEmpty(), "a cell id is empty");
    }
    WarriorList(d.rewindWarrirorPos, ids, d);
    WarriorList(d.dirSelected, ids, d);
    WarriorList(d.targetPlayerId, ids, d);
    WarriorList(d.rewindWarrirorState, ids, d);
    WarriorList(d.warCapture, ids, d);
    WarriorList(d.warCaptureTarget, ids, d);
    WarriorList(d.warCaptureCellId, ids, d);
    WarriorList(d.warriorsShielded, ids, d);
    WarriorList(d.warriorsShieldTurn, ids, d);
    WarriorList(d.warriorsFrozen, ids, d);
    WarriorList(d.warriorsFreezeTurn, ids, d);
    WarriorList(d.imprisonTurn, ids, d);
    // From here on only the seats are compared, not the number of warriors: powers and cards may
    // have any number of elements per seat.
    SameSeats(d.rewindPowers, ids);
    SameSeats(d.rewindCardVar, ids);
    SameSeats(d.isFenced, ids);
    SameSeats(d.fenceTurn, ids);
    // Kept as a list table, yet it holds one value per seat and not one per warrior, hence a
    // length check of its own.
    SameSeats(d.backwardsTurn, ids);
    for (const QString& id : ids)
        Require(d.backwardsTurn.Find(id)->size() == 1, "a Backwards turn is missing");
    SameSeats(d.warriorsCaptured, ids);
    SameSeats(d.warriorsLost, ids);
}

// Every key is fetched with at(), which throws when it is absent, so no field silently keeps its
// default. An entry that lacks even one key is refused.
ReWindData ReadEntry(const Json& e) {
    ReWindData d;
    ReadList(e.at("rewindPos"), d.rewindWarrirorPos);
    ReadList(e.at("rewindCells"), d.rewindWarrirorCells);
    ReadList(e.at("dir"), d.dirSelected);
    ReadList(e.at("target"), d.targetPlayerId);
    ReadList(e.at("warCap"), d.warCapture);
    ReadList(e.at("warCapTarget"), d.warCaptureTarget);
    ReadList(e.at("warCapCell"), d.warCaptureCellId);
    ReadList(e.at("rewindState"), d.rewindWarrirorState);
    ReadList(e.at("rewindPow"), d.rewindPowers);
    ReadList(e.at("cardVar"), d.rewindCardVar);
    ReadList(e.at("warShielded"), d.warriorsShielded);
    ReadList(e.at("warShieldTurn"), d.warriorsShieldTurn);
    ReadSingle(e.at("isFenced"), d.isFenced);
    ReadSingle(e.at("fenceTurn"), d.fenceTurn);
    ReadList(e.at("warFrozen"), d.warriorsFrozen);
    ReadList(e.at("warFreezeTurn"), d.warriorsFreezeTurn);
    ReadList(e.at("imprisonTurn"), d.imprisonTurn);
    ReadList(e.at("backwardsTurn"), d.backwardsTurn);
    ReadSingle(e.at("warriorsCaptured"), d.warriorsCaptured);
    ReadSingle(e.at("warriorsLost"), d.warriorsLost);
    for (const Json& row : e.at("powData")) {
        const PowerType kind = FromName(kPowerTypeNames, row.at("Id").get<std::string>(), PowerType::NA);
        // NA serves as the answer for an unknown name, so a misspelled kind and a stored NA are
        // refused alike.
        Require(kind != PowerType::NA, "a card-use count names no card kind");
        Require(row.at("data").size() == 1, "a card-use count holds no single value");
        d.powData.emplace_back(kind, row.at("data")[0].get<int>());
    }
    d.collectedRewardIndex = e.at("collectedCoinIndex").get<std::vector<int>>();
    d.rewardIndexes = e.at("rewardIndexes").get<std::vector<int>>();
    d.totalCollectedCoin = e.at("totalCollectedCoin").get<int>();
    d.rerollCollected = e.at("rerollCollected").get<int>();
    d.rewindCollected = e.at("rewindCollected").get<int>();
    d.recardCollected = e.at("recardCollected").get<int>();
    d.fakeEnemyProfile1 = ReadProfile(e.at("fakeEnemyProfile1"));
    d.fakeEnemyProfile2 = ReadProfile(e.at("fakeEnemyProfile2"));
    // Comes last because it compares the tables with each other, which needs all of them filled.
    Check(d);
    return d;
}

// Runs `read` and turns any standard exception, from the JSON library or from Require, into
// nullopt. The message goes to `why` only when the caller passed one. Code that may throw on bad
// content belongs inside the callable, or the exception would reach the caller of the Read
// function.
template <class F>
auto Guarded(QString* why, F read) -> std::optional<decltype(read())> {
    try {
        return read();
    } catch (const std::exception& e) {
        if (why) *why = QString::fromUtf8(e.what());
        return std::nullopt;
    }
}

std::optional<QByteArray> ReadFile(const char* file, QString* why) {
    QFile f(resume_files::PathOf(file));
    if (!f.open(QIODevice::ReadOnly)) {
        if (why) *why = QStringLiteral("%1 is missing").arg(file);
        return std::nullopt;
    }
    // An empty file yields empty bytes and not nullopt; it is the JSON parser that then refuses
    // it.
    return f.readAll();
}

}  // namespace

LevelData LevelData::FromUserData() {
    LevelData d;
    d.levelModeSelected = UserData::levelModeSelected;
    d.layoutSelected = UserData::layoutSelected;
    d.warriorTypeChoosen = UserData::warriorTypeChoosen;
    d.battlefieldSelected = UserData::battlefieldSelected;
    d.selectedLightSettings = UserData::selectedLightSettings;
    d.LevelSelected = UserData::LevelSelected;
    // The three lists grow together, so one index describes the same opponent in each of them.
    for (const auto& o : UserData::opponentList) {
        d.oppoWarriorType.push_back(o.oppoWarriorType);
        d.oppoName.push_back(o.oppoName);
        d.avatarId.push_back(o.avatarId);
    }
    // Parts that are not set leave the defaults of LevelData in place.
    if (UserData::leveldetails) d.levelDetails = *UserData::leveldetails;
    if (UserData::enemyProfiles1) d.fakeEnemyProfile1 = *UserData::enemyProfiles1;
    if (UserData::enemyProfiles2) d.fakeEnemyProfile2 = *UserData::enemyProfiles2;
    return d;
}

void LevelData::ToUserData() const {
    UserData::levelModeSelected = levelModeSelected;
    UserData::layoutSelected = layoutSelected;
    UserData::warriorTypeChoosen = warriorTypeChoosen;
    UserData::battlefieldSelected = battlefieldSelected;
    UserData::selectedLightSettings = selectedLightSettings;
    // This and the two profiles are assigned unconditionally, so after a save and a load they are
    // set, with default values, even if they were unset before.
    UserData::leveldetails = levelDetails;
    UserData::LevelSelected = LevelSelected;
    UserData::enemyProfiles1 = fakeEnemyProfile1;
    UserData::enemyProfiles2 = fakeEnemyProfile2;
    // Emptied first, otherwise the opponents would be added after those of an earlier match.
    UserData::opponentList.clear();
    // The loop is bounded by the type list alone and indexes the other two with it, so they must
    // be at least as long. ReadLevelData ensures equal lengths for what comes from a file.
    for (size_t i = 0; i < oppoWarriorType.size(); ++i)
        UserData::opponentList.emplace_back(oppoWarriorType[i], oppoName[i], avatarId[i]);
}

namespace resume_files {

bool IsLevelScene(int buildIndex) {
    const std::vector<engine::SceneInfo>& scenes = engine::SceneList();
    // The bounds are tested before the index is used, so -1 or a number equal to the list's size
    // gives false and no access outside the list.
    return buildIndex >= 0 && buildIndex < int(scenes.size()) &&
           scenes[size_t(buildIndex)].templateName == QLatin1String(kLevelTemplate);
}

QString PathOf(const char* file) {
    return QDir(platform::services().dataFolder()).filePath(file);
}

bool Exists(const char* file) {
    return QFile::exists(PathOf(file));
}

// An absent file is no error here: the results of the removals are not looked at.
void DeleteBoth() {
    QFile::remove(PathOf(kTurnFile));
    QFile::remove(PathOf(kLevelFile));
}

// An empty history still gives valid JSON, but ReadTurnData refuses it, so a file saved from one
// cannot be resumed.
QByteArray TurnDataText(const std::vector<ReWindData>& history) {
    Json entries = Json::array();
    for (const ReWindData& d : history) entries.push_back(Entry(d));
    // The library reads a braced list of pairs that start with a string as an object, so this is
    // {"turnData": [...]}. The argument 4 indents the text; the reader does not care about the
    // layout.
    return QByteArray::fromStdString(Json{{"turnData", entries}}.dump(4));
}

QByteArray LevelDataText(const LevelData& l) {
    Json obstacles = Json::array();
    for (const auto& o : l.levelDetails.obstaclesData)
        obstacles.push_back({{"indexNumber", o.indexNumber}, {"specialCell", int(o.specialCell)}});
    Json kinds = Json::array(), names = Json::array(), avatars = Json::array();
    // Three parallel arrays: position i in each belongs to the same opponent, so their order must
    // not be changed separately.
    for (WarriorType t : l.oppoWarriorType) kinds.push_back(int(t));
    for (const QString& n : l.oppoName) names.push_back(S(n));
    for (const QString& a : l.avatarId) avatars.push_back(S(a));
    const LevelDetails& d = l.levelDetails;
    Json details = {{"LevelName", S(d.LevelName)},
                    {"lightSettings", int(d.lightSettings)},
                    {"initailDiffculty", d.initailDiffculty},
                    {"currentDiffculty", d.currentDiffculty},
                    {"lossMark", d.lossMark},
                    {"isBonusLevel", d.isBonusLevel},
                    {"obstaclesData", obstacles}};
    Json root = {{"levelModeSelected", int(l.levelModeSelected)},
                 {"layoutSelected", int(l.layoutSelected)},
                 {"warriorTypeChoosen", int(l.warriorTypeChoosen)},
                 {"battlefieldSelected", int(l.battlefieldSelected)},
                 {"selectedLightSettings", int(l.selectedLightSettings)},
                 {"LevelSelected", l.LevelSelected},
                 {"oppoWarriorType", kinds},
                 {"oppoName", names},
                 {"avatarId", avatars},
                 {"levelDetails", details},
                 {"fakeEnemyProfile1", Profile(l.fakeEnemyProfile1)},
                 {"fakeEnemyProfile2", Profile(l.fakeEnemyProfile2)}};
    return QByteArray::fromStdString(root.dump());
}

std::optional<std::vector<ReWindData>> ReadTurnData(const QByteArray& text, QString* why) {
    return Guarded(why, [&] {
        const Json root = Json::parse(text.toStdString());
        const Json& entries = root.at("turnData");
        // The array test also keeps an object under this key from being walked as if its members
        // were snapshots.
        Require(entries.is_array() && !entries.empty(), "the history holds no snapshot");
        std::vector<ReWindData> history;
        // One damaged snapshot throws out of the loop and fails the whole history; no shortened
        // history is returned.
        for (const Json& e : entries) history.push_back(ReadEntry(e));
        return history;
    });
}

std::optional<LevelData> ReadLevelData(const QByteArray& text, QString* why) {
    return Guarded(why, [&] {
        const Json r = Json::parse(text.toStdString());
        LevelData l;
        l.levelModeSelected = EnumIn<LevelMode>(r.at("levelModeSelected"), 2);
        l.layoutSelected = EnumIn<LayoutType>(r.at("layoutSelected"), 6);
        // The bound is one less than the number of names, so the last warrior type is refused as
        // the player's choice and, below, as an opponent's. ReadValue accepts it in snapshots. The
        // battlefield's last value is refused in the same way.
        l.warriorTypeChoosen =
            EnumIn<WarriorType>(r.at("warriorTypeChoosen"), int(kWarriorTypeNames.size()) - 1);
        l.battlefieldSelected =
            EnumIn<Battlefield>(r.at("battlefieldSelected"), int(kBattlefieldNames.size()) - 1);
        l.selectedLightSettings = EnumIn<DayNight>(r.at("selectedLightSettings"), 2);
        l.LevelSelected = r.at("LevelSelected").get<int>();
        // Checked against the scene list of the running program, so an index that no longer points
        // to a level is refused even if the file itself is intact.
        Require(IsLevelScene(l.LevelSelected), "the scene index names no level");
        for (const Json& t : r.at("oppoWarriorType"))
            l.oppoWarriorType.push_back(EnumIn<WarriorType>(t, int(kWarriorTypeNames.size()) - 1));
        for (const Json& n : r.at("oppoName")) l.oppoName.push_back(Q(n));
        for (const Json& a : r.at("avatarId")) l.avatarId.push_back(Q(a));
        // Demands at least one opponent and equal lengths, which ToUserData relies on when it
        // indexes all three lists together.
        Require(!l.oppoWarriorType.empty() && l.oppoName.size() == l.oppoWarriorType.size() &&
                    l.avatarId.size() == l.oppoWarriorType.size(),
                "the opponents' lists differ in length");
        // Only names must be filled; an empty avatar id passes.
        for (const QString& n : l.oppoName) Require(!n.isEmpty(), "an opponent has no name");
        const Json& d = r.at("levelDetails");
        l.levelDetails.LevelName = Q(d.at("LevelName"));
        l.levelDetails.lightSettings = EnumIn<DayNight>(d.at("lightSettings"), 2);
        l.levelDetails.initailDiffculty = d.at("initailDiffculty").get<int>();
        l.levelDetails.currentDiffculty = d.at("currentDiffculty").get<int>();
        l.levelDetails.lossMark = d.at("lossMark").get<float>();
        l.levelDetails.isBonusLevel = d.at("isBonusLevel").get<bool>();
        // The bound of 11 admits the cell types 0 to 10.
        for (const Json& o : d.at("obstaclesData"))
            l.levelDetails.obstaclesData.emplace_back(o.at("indexNumber").get<int>(),
                                                      EnumIn<SpecialCellType>(o.at("specialCell"), 11));
        l.fakeEnemyProfile1 = ReadProfile(r.at("fakeEnemyProfile1"));
        l.fakeEnemyProfile2 = ReadProfile(r.at("fakeEnemyProfile2"));
        return l;
    });
}

// The outcome is reduced to true or false; a caller learns that the write failed but not why.
bool SaveTurnData(const std::vector<ReWindData>& history) {
    return bool(platform::WriteFileAtomic(PathOf(kTurnFile), TurnDataText(history)));
}

bool SaveLvlData(const LevelData& level) {
    return bool(platform::WriteFileAtomic(PathOf(kLevelFile), LevelDataText(level)));
}

// `why` is filled by the stage that failed: by ReadFile when the file could not be opened,
// otherwise by ReadTurnData for its content.
std::optional<std::vector<ReWindData>> LoadTurnData(QString* why) {
    std::optional<QByteArray> text = ReadFile(kTurnFile, why);
    return text ? ReadTurnData(*text, why) : std::nullopt;
}

std::optional<LevelData> LoadLvlData(QString* why) {
    std::optional<QByteArray> text = ReadFile(kLevelFile, why);
    return text ? ReadLevelData(*text, why) : std::nullopt;
}

}  // namespace resume_files
