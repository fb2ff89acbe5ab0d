/*
 * Tests the data tables that the game looks things up in: countries and flags, developer settings,
 * and the directory of warriors, avatars and power cards. Shipped files are loaded to check their
 * content, while hand-made data and temporary files show ties, unknown keys and bad input.
 * Look-ups take the first match and answer an unknown key with a fallback. Loaders throw with the
 * place of the fault in the message, whereas the settings hand back an error text.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <set>

#include "core/country_data.h"
#include "core/dev_flags.h"
#include "core/sprite_directory.h"
#include "engine/core/content.h"

namespace {

// The file is closed when the function returns, which flushes it, so a loader given the path sees
// the whole text.
QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& text) {
    QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return path;
}

TEST(Countries, IndiaComesFirstAndEveryNameOnce) {
    const CountryData data = CountryData::FromDataFiles();
    ASSERT_GT(data.country.size(), 200u);
    EXPECT_EQ(data.country[0]._name, "India");
    std::set<QString> names;
    for (const auto& entry : data.country)
        EXPECT_TRUE(names.insert(entry._name).second) << entry._name.toStdString();
}

TEST(Countries, NamesMatchIgnoringCaseAndAnUnknownNameIsTheFirstCountry) {
    CountryData data;
    // The last entry differs from the second only in case, so the search for NEPAL also shows that
    // the first match wins. Its empty flag is there for the default flag below.
    data.country = {{"India", "IN-flag"}, {"Nepal", ""}, {"Sri Lanka", "LK-flag"}, {"nepal", "second"}};
    EXPECT_EQ(data.GetCountryIndex("sri lanka"), 2);
    EXPECT_EQ(data.GetCountryIndex("NEPAL"), 1);
    EXPECT_EQ(data.GetCountryIndex("Atlantis"), 0);

    EXPECT_EQ(data.GetFlag(2), "LK-flag");
    EXPECT_EQ(data.GetFlag(1), data.defaultFlag);  // no flag of its own
    // Position 0 gives the first country's own flag. A negative position, and 4, which is one past
    // the last of the four entries, fall back to that same flag.
    for (int outside : {0, -1, 4}) EXPECT_EQ(data.GetFlag(outside), "IN-flag") << outside;
}

TEST(Countries, AnOrderNamingAnUnknownCodeStopsWithItsLine) {
    QTemporaryDir dir;
    const QString order = WriteFile(dir, "order.txt", "# fixed\nIN\nXX\n");
    const QString iso = WriteFile(dir, "iso.json", R"({"3166-1": [{"alpha_2": "IN", "name": "India"}]})");
    try {
        CountryData::Load(order, iso);
        FAIL() << "an unknown code was accepted";
    } catch (const std::runtime_error& error) {
        // Only the end of the message is compared, because it starts with the path of a temporary
        // folder that differs on every run.
        EXPECT_TRUE(QString(error.what()).endsWith("order.txt:3: no country has the code XX"))
            << error.what();
    }
}

TEST(DevSettingsFile, TheShippedValuesAreThoseOfNormalPlay) {
    QFile file(engine::DataFile("dev_settings.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    DevFlags flags;
    // An empty result means that every entry was accepted. The values below are then those of the
    // file laid over the built-in defaults.
    ASSERT_FALSE(flags.Apply(nlohmann::ordered_json::parse(file.readAll().toStdString())).has_value());
    EXPECT_TRUE(flags.FirebaseAnaltiycs && flags.isInternetAvailable && flags.OftueEnabled &&
                flags.OftueSceneEnabled && flags.WarriorSleepSystem && flags.ArenaSleepSystem);
    EXPECT_DOUBLE_EQ(flags.GameLostTime, 300);
    EXPECT_FALSE(flags.autoRelease || flags.smallCaptures || flags.anyNumberForGTH || flags.premiumVersion ||
                 flags.GameHUD_TESTCANVAS || flags.BotCheatDice || flags.powerCheatUse ||
                 flags.KeyboardMapping);
    EXPECT_EQ(flags.completedDailies.size(), 8u);  // one per daily mission position
}

TEST(DevSettingsFile, EachFlagCanBeSetByNameAndBadValuesAreRefused) {
    DevFlags flags;
    // Set returns an error text or nothing, so false means accepted. A flag may come without a
    // value and is then switched on, but a number may not, as the refusal of GameLostTime below
    // shows.
    EXPECT_FALSE(flags.Set("autoRelease", std::nullopt));
    EXPECT_FALSE(flags.Set("GameLostTime", "42.5"));
    EXPECT_FALSE(flags.Set("backSteps", "3"));
    EXPECT_FALSE(flags.Set("completedDailies", "true,false,true"));
    EXPECT_TRUE(flags.autoRelease);
    EXPECT_DOUBLE_EQ(flags.GameLostTime, 42.5);
    EXPECT_EQ(flags.backSteps, 3);
    EXPECT_EQ(flags.completedDailies, (std::vector<bool>{true, false, true}));

    // Reading through value_or turns a missing error into an empty text, so a wrongly accepted
    // setting fails the comparison instead of reading an empty optional.
    EXPECT_EQ(flags.Set("autoRelaese", "true").value_or(""), "autoRelaese: no such setting");
    EXPECT_EQ(flags.Set("backSteps", "lots").value_or(""), "backSteps: wrong kind of value");
    EXPECT_EQ(flags.Set("GameLostTime", std::nullopt).value_or(""), "GameLostTime: wrong kind of value");
    // JSON values keep their type: the number 1 is not taken for true.
    EXPECT_EQ(flags.Apply({{"OftueEnabled", 1}}).value_or(""), "OftueEnabled: wrong kind of value");
    // This count has to be raised or lowered together with the list of settings.
    EXPECT_EQ(DevFlags::Names().size(), 35u);
}

TEST(SpriteDirectory, HoldsTwelveWarriorsThenTheTwoGoldenRivalsAndACardPerKind) {
    for (const bool test : {false, true}) {
        const auto directory = CommonSpriteDirectiory::FromDataFile(test);
        ASSERT_EQ(directory->warriorData.size(), 14u);
        // The position in the list must equal the number of the warrior type, from 0 to 13, so a
        // new warrior cannot be put in between without shifting the types as well.
        for (size_t i = 0; i < 14; ++i) EXPECT_EQ(directory->warriorData[i].warriorType, WarriorType(i));
        std::vector<PowerType> kinds;
        for (const CardSO& card : directory->cards) kinds.push_back(card.type);
        // Comparing whole lists checks order as well as content: one card for each kind that has
        // behaviour, in the same order and without repeats.
        EXPECT_EQ(kinds, PowerKindsWithBehaviour());
        EXPECT_EQ(directory->GetWarriorName(WarriorType::Bue), "Arjun");
        EXPECT_FALSE(directory->GetPowerIcon(PowerType::Cheatdice).isEmpty());
        for (const auto& warrior : directory->warriorData) {
            // The warrior stores its avatar as a number while avatars are found by text, so the
            // number is converted before the two are matched.
            EXPECT_EQ(directory->GetAvatar(QString::number(warrior.avatarIndex)), warrior.avatar);
            EXPECT_EQ(warrior.powerupRumble.size(), 6u);
        }
    }
    const auto production = CommonSpriteDirectiory::FromDataFile(false);
    const auto test = CommonSpriteDirectiory::FromDataFile(true);
    // The flag given to the loader selects between two sets of values, and this catches a file or
    // loader that gives both the same.
    EXPECT_NE(production->warriorData[0].powerupRumble, test->warriorData[0].powerupRumble);
}

TEST(SpriteDirectory, LookUpsTakeTheFirstMatchAndOtherwiseTheEmptyValue) {
    CommonSpriteDirectiory directory;
    // Both avatars share the key 7 and both warriors below share one type, so the answers show
    // which of two equal entries is taken.
    directory.avatarSprites = {{"7", "art/avatars/a", ProfileImageGender::Female, "A"},
                               {"7", "art/avatars/b", ProfileImageGender::Male, "B"}};
    directory.warriorData.resize(2);
    directory.warriorData[0].warriorType = directory.warriorData[1].warriorType = WarriorType::Teal;
    directory.warriorData[0].name = "first";
    directory.warriorData[1].name = "second";
    EXPECT_EQ(directory.GetAvatar("7"), "art/avatars/a");
    EXPECT_EQ(directory.GetAvatarGender("7"), ProfileImageGender::Female);
    EXPECT_EQ(directory.GetAvatarGender("8"), ProfileImageGender::None);
    EXPECT_EQ(directory.GetWarriorName(WarriorType::Teal), "first");
    EXPECT_TRUE(directory.GetWarriorName(WarriorType::Grey).isEmpty());
    // Each look-up has its own empty value: a record of type NA, a fully transparent colour, and a
    // null pointer for a card, which the caller must test before use.
    EXPECT_EQ(directory.GetWarriorData(WarriorType::Grey).warriorType, WarriorType::NA);
    EXPECT_EQ(directory.GetVFXColor(WarriorType::Grey), QColor(0, 0, 0, 0));
    EXPECT_EQ(directory.GetPower(PowerType::Curse), nullptr);
}

TEST(SpriteDirectory, ABadFieldIsReportedWithItsPath) {
    QTemporaryDir dir;
    QFile shipped(engine::DataFile("sprite_directory.json"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    auto json = nlohmann::ordered_json::parse(shipped.readAll().toStdString());
    // One field of the otherwise valid shipped file is spoilt, so nothing else can cause the
    // error, and the reported path has to carry the index 3.
    json["warriorData"][3]["color"] = "not a colour";
    const QString file = WriteFile(dir, "directory.json", QByteArray::fromStdString(json.dump()));
    try {
        CommonSpriteDirectiory::Load(file, false);
        // FAIL records the failure and returns from the test, so the handler below does not
        // swallow it.
        FAIL() << "a bad colour was accepted";
    } catch (const std::runtime_error& error) {
        EXPECT_TRUE(QString(error.what()).endsWith("directory.warriorData[3].color is not a colour"))
            << error.what();
    }
}

}  // namespace
