/*
 * Checks how records turn into JSON text and back. The fixture types declare their fields once,
 * and both ToJsonText and FromJsonText work from that declaration. The tests cover the exact text
 * written, the round trip, tolerance for missing and unknown keys, and the path and reason a
 * RecordError carries when a value does not fit.
 */
#include "engine/data/record.h"

#include <gtest/gtest.h>

namespace fixture {

enum class Kind { Red = 0, Blue = 1, Green = 2 };
// The first and last value bound what is accepted on reading, which is where "it runs from 0 to 2"
// in the errors comes from.
ENGINE_ENUM_RANGE(Kind, Red, Green)

struct Progress {
    std::vector<int> indexes;
    bool used = false;
    bool operator==(const Progress&) const = default;
};
ENGINE_RECORD(Progress, indexes, used)

struct Profile {
    int _level = 1;
    // Defaults that are not blank show whether a missing key leaves the member alone or clears it.
    std::string userId = "Press SAVE";
    QString name;
    float lossMark = 3.0f;
    Kind kind = Kind::Blue;
    std::vector<Kind> seen;
    Progress progress;
    std::vector<Progress> history;
    engine::OrderedMap<std::string, std::vector<int>> perSeat;
    engine::OrderedMap<Kind, int> perKind;
    std::optional<int> best;
    int64_t total = 0;
    bool operator==(const Profile&) const = default;
};
// The order of this list is the order of the keys in the text, and the names are the keys
// themselves.
ENGINE_RECORD(Profile, _level, userId, name, lossMark, kind, seen, progress, history, perSeat, perKind, best,
              total)

// A record template, with keys that differ from its members' names.
template <class T>
struct Entry {
    std::string id;
    std::vector<T> data;
    bool operator==(const Entry&) const = default;
};
// Written out by hand because a template needs its own parameter list and the key "Id" differs
// from the member id. It stays in the namespace of Entry, where lookup by argument finds it.
template <class T>
void RecordFields(engine::RecordTag<Entry<T>>, auto&& field) {
    field("Id", &Entry<T>::id);
    field("data", &Entry<T>::data);
}

// A record declared inside another, as the game's nested records are.
struct Level {
    struct Obstacle {
        int indexNumber = 0;
        Kind specialCell = Kind::Red;
        bool operator==(const Obstacle&) const = default;
    };
    std::vector<Obstacle> obstaclesData;
    bool operator==(const Level&) const = default;
};
ENGINE_RECORD(Level, obstaclesData)
ENGINE_RECORD(Level::Obstacle, indexNumber, specialCell)

}  // namespace fixture

namespace {

using fixture::Kind;
using fixture::Profile;

// Gives each field a value other than its default, so a field lost on the way shows up as a
// difference in the round trip. A new field in Profile should get a value here too.
Profile Filled() {
    Profile profile;
    profile._level = 7;
    profile.userId = "u-42";
    // Quotes and text outside ASCII, so that escaping and UTF-8 are both exercised.
    profile.name = QString::fromUtf8("Arjun \"नमस्ते\"");
    profile.lossMark = 1.5f;
    profile.kind = Kind::Green;
    profile.seen = {Kind::Red, Kind::Green};
    profile.progress = {{4, 1}, true};
    profile.history = {{}, {{9}, true}};
    profile.perSeat.insert_or_assign("zed", {3, 4});  // insertion order, not sorted order
    profile.perSeat.insert_or_assign("Gold 1", {});
    // Green (2) goes in before Red (0), so sorting by number would be noticed.
    profile.perKind.insert_or_assign(Kind::Green, 2);
    profile.perKind.insert_or_assign(Kind::Red, 5);
    profile.best = 12;
    // 2 to the power of 40 does not fit in 32 bits.
    profile.total = 1ll << 40;
    return profile;
}

TEST(Record, WritesEveryFieldInDeclarationOrderWithoutBlanks) {
    EXPECT_EQ(engine::ToJsonText(Profile{}),
              R"({"_level":1,"userId":"Press SAVE","name":"","lossMark":3.0,"kind":1,"seen":[],)"
              R"("progress":{"indexes":[],"used":false},"history":[],"perSeat":{},"perKind":{},"best":null,)"
              R"("total":0})");
    // JSON keys must be strings, so an enum key is written as its number in quotes.
    EXPECT_EQ(engine::ToJsonText(Filled().perKind), R"({"2":2,"0":5})");
}

TEST(Record, RoundTripKeepsEveryValueAndTheOrderOfMaps) {
    const Profile profile = Filled();
    const std::string text = engine::ToJsonText(profile);
    const auto read = engine::FromJsonText<Profile>(text);
    EXPECT_EQ(read, profile);
    // Comparing the text as well shows the order of the map entries directly.
    EXPECT_EQ(engine::ToJsonText(read), text);
    EXPECT_EQ(read.perSeat.begin()->first, "zed");

    // Indented text reads back the same.
    EXPECT_EQ(engine::FromJsonText<Profile>(engine::ToJsonText(profile, 4)), profile);
}

TEST(Record, MissingKeysKeepTheirDefaultsAndUnknownKeysAreDropped) {
    // "retired" belongs to no field, and the nested record is only partly given, so defaults must
    // hold at both levels.
    const auto read =
        engine::FromJsonText<Profile>(R"({"userId":"x","retired":[1,2],"progress":{"used":true}})");
    EXPECT_EQ(read._level, 1);
    EXPECT_EQ(read.userId, "x");
    EXPECT_EQ(read.lossMark, 3.0f);
    EXPECT_EQ(read.kind, Kind::Blue);
    EXPECT_TRUE(read.progress.used);
    EXPECT_TRUE(read.progress.indexes.empty());
    EXPECT_FALSE(read.best.has_value());
    EXPECT_EQ(engine::ToJsonText(read).find("retired"), std::string::npos);
}

TEST(Record, TemplateAndNestedRecords) {
    const fixture::Level level{{{5, Kind::Green}, {18, Kind::Red}}};
    EXPECT_EQ(engine::ToJsonText(level), R"({"obstaclesData":[{"indexNumber":5,"specialCell":2},)"
                                         R"({"indexNumber":18,"specialCell":0}]})");
    EXPECT_EQ(engine::FromJsonText<fixture::Level>(engine::ToJsonText(level)), level);

    const fixture::Entry<Kind> entry{"Red", {Kind::Blue, Kind::Red}};
    EXPECT_EQ(engine::ToJsonText(entry), R"({"Id":"Red","data":[1,0]})");
    EXPECT_EQ(engine::FromJsonText<fixture::Entry<Kind>>(R"({"Id":"Red","data":[1,0]})"), entry);
    // The elements of a std::vector<bool> are proxies, not bool objects, so reading one cannot
    // simply fill a bool reference.
    const std::vector<fixture::Entry<bool>> table{{"P1", {true}}, {"P2", {false, true}}};
    EXPECT_EQ(engine::FromJsonText<std::vector<fixture::Entry<bool>>>(engine::ToJsonText(table)), table);
}

TEST(Record, AWrongValueNamesItsPathAndWhatIsWrong) {
    struct Case {
        const char* text;
        const char* path;
        const char* reason;
    };
    // Paths join fields with dots and list places with [n]; a key such as "Gold 1", with a space,
    // is put in brackets and quotes. 4294967296 is 2 to the power of 32, which would become 0 if
    // cut to 32 bits, and 1e300 fits a double but not a float. An error in the outermost value has
    // an empty path.
    const Case cases[] = {
        {R"({"_level":"3"})", "_level", "expected an integer, found a string"},
        {R"({"_level":2.5})", "_level", "expected an integer, found a real number"},
        {R"({"_level":4294967296})", "_level", "4294967296 is out of range (-2147483648 to 2147483647)"},
        {R"({"name":null})", "name", "expected a string, found null"},
        {R"({"progress":{"indexes":[1,"x"]}})", "progress.indexes[1]", "expected an integer, found a string"},
        {R"({"history":[{},{"used":1}]})", "history[1].used", "expected true or false, found an integer"},
        {R"({"progress":[]})", "progress", "expected an object, found a list"},
        {R"({"perSeat":{"Gold 1":[true]}})", R"(perSeat["Gold 1"][0])",
         "expected an integer, found true or false"},
        {R"({"perKind":{"x":1}})", "perKind.x", "the key \"x\" is not an integer"},
        {R"({"perKind":{"7":1}})", "perKind.7", "7 is not a value of this kind (it runs from 0 to 2)"},
        {R"({"seen":[0,-1]})", "seen[1]", "-1 is not a value of this kind (it runs from 0 to 2)"},
        {R"({"best":"a"})", "best", "expected an integer, found a string"},
        {R"({"lossMark":1e300})", "lossMark", "the number is out of range"},
        {R"([1])", "", "expected an object, found a list"},
    };
    for (const Case& c : cases) {
        try {
            engine::FromJsonText<Profile>(c.text);
            // Reached only when nothing was thrown. An exception of another type is not caught
            // here and fails the test as well.
            ADD_FAILURE() << c.text << " was read without error";
        } catch (const engine::RecordError& error) {
            EXPECT_EQ(error.Path(), c.path) << c.text;
            EXPECT_EQ(error.Reason(), c.reason) << c.text;
        }
    }
}

TEST(Record, TextThatIsNotJsonIsARecordError) {
    try {
        engine::FromJsonText<Profile>(R"({"_level":)");
        ADD_FAILURE() << "broken text was read";
    } catch (const engine::RecordError& error) {
        // No value was reached before the text broke off, so there is no path to name.
        EXPECT_EQ(error.Path(), "");
        EXPECT_NE(error.Reason().find("syntax error"), std::string::npos) << error.Reason();
        // The JSON library's own exception tag must not show in the message.
        EXPECT_EQ(error.Reason().find("json.exception"), std::string::npos) << error.Reason();
    }
}

TEST(Record, InvalidUtf8IsReplacedRatherThanFailingTheSave) {
    Profile profile;
    // The byte 0xff never occurs in valid UTF-8. It comes back as U+FFFD, the replacement
    // character, whose three bytes are EF BF BD.
    profile.userId = "bad\xff";
    EXPECT_EQ(engine::FromJsonText<Profile>(engine::ToJsonText(profile)).userId, "bad\xEF\xBF\xBD");
}

}  // namespace
