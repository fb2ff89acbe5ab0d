/*
 * Turns the sprite directory's JSON into lists that the look-ups scan from the front. Load parses
 * the file, wraps its root in a Reader and walks the records; nested Readers extend the path, so a
 * bad field is reported by its exact place, and Load puts the file name in front. The icon records
 * point into the card list, which therefore has to stay where it is in memory. Card definitions
 * come from a factory shared by the whole program, which has to be set before Load runs for them
 * to be built.
 */
#include "core/sprite_directory.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "core/shipped_file.h"
#include "engine/core/content.h"

namespace {

using Json = nlohmann::ordered_json;

// A function-local static is built on first use, so a factory can be registered even while other
// globals are still being initialised.
CommonSpriteDirectiory::PowerFactory& Factory() {
    static CommonSpriteDirectiory::PowerFactory factory;
    return factory;
}

// Reads the fields of one JSON record, naming the record's path in every error.
class Reader {
public:
    // Keeps a reference to the JSON, not a copy: the parsed document must outlive the Reader and
    // those made from it. Load holds it in a local for that reason.
    Reader(const Json& json, std::string path) : json(json), path(std::move(path)) {}

    const Json& Field(const char* name) const {
        // The check has to come first: operator[] on a const JSON object must not be given a key
        // that is absent.
        if (!json.is_object() || !json.contains(name)) Fail(name, "is missing");
        return json[name];
    }
    QString Text(const char* name) const {
        const Json& value = Field(name);
        if (!value.is_string()) Fail(name, "is not text");
        return QString::fromStdString(value.get<std::string>());
    }
    int Int(const char* name) const {
        const Json& value = Field(name);
        // Goes by how the number is written: 3 passes, 3.0 is a floating-point value and is
        // refused.
        if (!value.is_number_integer()) Fail(name, "is not a whole number");
        return value.get<int>();
    }
    QColor Color(const char* name) const {
        // Text that Qt cannot read as a colour gives an invalid QColor, not an exception, so
        // validity is tested here.
        const QColor color = QColor::fromString(Text(name));
        if (!color.isValid()) Fail(name, "is not a colour");
        return color;
    }
    template <typename Enum, size_t N>
    Enum Kind(const char* name, const std::array<std::string_view, N>& names) const {
        // The full path is put together here because KindOf is static and knows no record. For the
        // third card's type it is "directory.cards[2].type".
        return KindOf<Enum>(Field(name), names, fmt::format("{}.{}", path, name));
    }
    std::vector<PowerType> Powers(const char* name) const {
        const Json& list = Field(name);
        if (!list.is_array()) Fail(name, "is not a list");
        // One unknown name rejects the whole list; an empty list is accepted and gives no kinds.
        std::vector<PowerType> kinds;
        for (size_t i = 0; i < list.size(); ++i)
            kinds.push_back(
                KindOf<PowerType>(list[i], kPowerTypeNames, fmt::format("{}.{}[{}]", path, name, i)));
        return kinds;
    }
    // The records of a list field, each with its path.
    std::vector<Reader> Records(const char* name) const {
        const Json& list = Field(name);
        if (!list.is_array()) Fail(name, "is not a list");
        // Each Reader refers to an element inside the document, so the list may be returned by
        // value without copying any JSON.
        std::vector<Reader> records;
        for (size_t i = 0; i < list.size(); ++i)
            records.emplace_back(list[i], fmt::format("{}.{}[{}]", path, name, i));
        return records;
    }

private:
    // The member of an enumeration that a JSON text names; `where` is the field's path for the error.
    template <typename Enum, size_t N>
    static Enum KindOf(const Json& value, const std::array<std::string_view, N>& names,
                       const std::string& where) {
        // Enum(N), one past the last name, stands for "no match": with the three gender names it
        // is Enum(3). A value that is not text gets it directly, so numbers are refused even where
        // they would fit the enumeration.
        const Enum kind = value.is_string() ? FromName(names, value.get<std::string>(), Enum(N)) : Enum(N);
        if (kind == Enum(N)) throw std::runtime_error(where + " is not a known kind");
        return kind;
    }
    [[noreturn]] void Fail(const char* name, const char* reason) const {
        throw std::runtime_error(fmt::format("{}.{} {}", path, name, reason));
    }
    const Json& json;
    std::string path;
};

constexpr std::array<std::string_view, 3> kGenderNames = {"None", "Male", "Female"};

CommonSpriteDirectiory::WarriorUIData ReadWarrior(const Reader& record,
                                                  const std::vector<PowerType>* testDeck) {
    CommonSpriteDirectiory::WarriorUIData warrior;
    warrior.warriorType = record.Kind<WarriorType>("warriorType", kWarriorTypeNames);
    warrior.name = record.Text("name");
    warrior.avatar = record.Text("avatar");
    warrior.avatarIndex = record.Int("avatarIndex");
    warrior.color = record.Color("color");
    warrior.WarriorMesh = record.Text("WarriorMesh");
    warrior.playerData = record.Text("playerData");
    // The test deck takes the place of the record's own powerupRumble, which is then not read at
    // all and may be absent. powerupBlitz comes from the record in both copies.
    warrior.powerupRumble = testDeck ? *testDeck : record.Powers("powerupRumble");
    warrior.powerupBlitz = record.Powers("powerupBlitz");
    // Copies the list chosen above, so it must follow that line; in the test copy powerups is the
    // test deck too.
    warrior.powerups = warrior.powerupRumble;
    warrior.allpowers = PowerKindsWithBehaviour();
    return warrior;
}

void ReadCards(const Reader& root, CommonSpriteDirectiory& directory) {
    const auto records = root.Records("cards");
    // Without the reserve, a growing vector would move its cards and leave the cardSO pointers
    // dangling. For the same reason nothing may be added to or removed from cards after this.
    directory.cards.reserve(records.size());  // the icon records point into this list
    for (const Reader& record : records) {
        CardSO& card = directory.cards.emplace_back();
        card.type = record.Kind<PowerType>("type", kPowerTypeNames);
        card.CardIcon = record.Text("CardIcon");
        card.Description = record.Text("Description");
        card.TipText = record.Text("TipText");
        card.strength = record.Int("strength");
        // The card's type and Description are copied into the icon record, so they must be filled
        // in before this line; the pointer gives access to the rest.
        directory.disablePowerups.push_back({card.type, record.Text("powerIcon"), card.Description, &card});
        directory.goldenPowerupsData.push_back({card.type, record.Text("goldenIcon"), &card});
    }
}

void BuildPowers(CommonSpriteDirectiory& directory) {
    // An empty std::function would throw when called. Returning here leaves both lists empty, and
    // GetPower then gives nullptr for every kind.
    if (!Factory()) return;
    for (PowerType kind : PowerKindsWithBehaviour())
        if (auto power = Factory()(kind)) {
            // Both lists grow together, because GetPower uses an index found in one to read the
            // other. A kind for which the factory returns null enters neither.
            directory.allPowers.push_back(std::move(power));
            directory.allPowerKinds.push_back(kind);
        }
}

}  // namespace

std::vector<PowerType> PowerKindsWithBehaviour() {
    std::vector<PowerType> kinds;
    for (size_t i = 0; i < kPowerTypeNames.size(); ++i) {
        const auto kind = PowerType(i);
        // Kinds come out in enumeration order, which is also the order of the built definitions.
        if (kind != PowerType::Curse && kind != PowerType::DiceMaster && kind != PowerType::NA)
            kinds.push_back(kind);
    }
    return kinds;
}

QString CommonSpriteDirectiory::GetAvatar(const QString& id) const {
    for (const AvatarSprites& entry : avatarSprites)
        if (entry.id == id) return entry.avatar;
    return {};
}

ProfileImageGender CommonSpriteDirectiory::GetAvatarGender(const QString& id) const {
    for (const AvatarSprites& entry : avatarSprites)
        if (entry.id == id) return entry.gender;
    // None can also be an avatar's listed gender, so this result does not prove that the id is
    // unknown.
    return ProfileImageGender::None;
}

CommonSpriteDirectiory::WarriorUIData CommonSpriteDirectiory::GetWarriorData(WarriorType _type) const {
    for (const WarriorUIData& entry : warriorData)
        if (entry.warriorType == _type) return entry;
    // An unknown type gives a default record, recognisable by its warriorType of NA. A found
    // record is returned as a copy, with its four card lists.
    return {};
}

QString CommonSpriteDirectiory::GetWarriorName(WarriorType _type) const {
    for (const WarriorUIData& entry : warriorData)
        if (entry.warriorType == _type) return entry.name;
    return {};
}

QString CommonSpriteDirectiory::GetPowerIcon(PowerType _type) const {
    for (const GoldPowerData& entry : goldenPowerupsData)
        if (entry.powerType == _type) return entry.powerIcon;
    return {};
}

QColor CommonSpriteDirectiory::GetVFXColor(WarriorType _type) const {
    for (const WarriorVFXData& entry : warriorVfxData)
        if (entry.warriorType == _type) return entry.color;
    // Fully transparent black is still a valid QColor, so isValid() does not reveal a missing
    // entry; the alpha of 0 does.
    return QColor(0, 0, 0, 0);
}

PowerBase* CommonSpriteDirectiory::GetPower(PowerType _type) const {
    for (size_t i = 0; i < allPowerKinds.size(); ++i)
        if (allPowerKinds[i] == _type) return allPowers[i].get();
    return nullptr;
}

// Affects later loads only: a directory already loaded keeps the definitions it has.
void CommonSpriteDirectiory::SetPowerFactory(PowerFactory factory) {
    Factory() = std::move(factory);
}

std::unique_ptr<CommonSpriteDirectiory> CommonSpriteDirectiory::Load(const QString& file, bool testCopy) {
    // Stays outside the try block, since its errors already begin with the file's path and would
    // otherwise carry it twice.
    const Json json = ReadShippedJson(file);
    try {
        const Reader root(json, "directory");
        auto directory = std::make_unique<CommonSpriteDirectiory>();
        directory->firstPlaceBot = root.Text("firstPlaceBot");
        directory->seconPlaceBot = root.Text("seconPlaceBot");
        for (const Reader& record : root.Records("avatarSprites"))
            directory->avatarSprites.push_back({record.Text("id"), record.Text("avatar"),
                                                record.Kind<ProfileImageGender>("gender", kGenderNames),
                                                record.Text("avatarName")});
        // Read for both copies, so the field must be present and valid even when testCopy is
        // false. It also has to live through the loop below, which passes its address.
        const auto testDeck = root.Powers("testDeck");
        for (const Reader& record : root.Records("warriorData"))
            directory->warriorData.push_back(ReadWarrior(record, testCopy ? &testDeck : nullptr));
        for (const Reader& record : root.Records("warriorVfxData"))
            directory->warriorVfxData.push_back(
                {record.Color("color"), record.Kind<WarriorType>("warriorType", kWarriorTypeNames)});
        ReadCards(root, *directory);
        BuildPowers(*directory);
        return directory;
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.toStdString(), error.what()));
    }
}

std::unique_ptr<CommonSpriteDirectiory> CommonSpriteDirectiory::FromDataFile(bool testCopy) {
    return Load(engine::DataFile("sprite_directory.json"), testCopy);
}
