/*
 * Maps flag names to the struct's members through one table of member pointers, and writes values
 * into them from JSON or from text. Apply and Set both look the name up with Find and then visit
 * the member's variant, so the member's type decides which values are accepted. Names walks the
 * same table, so a flag left out of it can be neither set nor listed. An unknown name or a wrong
 * kind of value comes back as a message, not as an exception.
 */
#include "core/dev_flags.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <variant>

namespace {

using Member =
    std::variant<bool DevFlags::*, int DevFlags::*, double DevFlags::*, std::vector<bool> DevFlags::*>;

struct Field {
    std::string_view name;
    Member member;
};

// Takes the text and the pointer from one token, so the two cannot disagree.
#define FLAG(name)             \
    Field {                    \
#name, &DevFlags::name \
    }
// Names returns this order, so a new flag belongs at the same place here as in the struct.
const Field kFields[] = {
    FLAG(FirebaseAnaltiycs),
    FLAG(GameHUD_TESTCANVAS),
    FLAG(FTUE_TESTCANVAS),
    FLAG(LevelSelection_TESTCANVAS),
    FLAG(JigsawGame_TESTCANVAS),
    FLAG(Gameover_TESTCANVAS),
    FLAG(phaseCheatCanvas),
    FLAG(BotCheatDice),
    FLAG(BotPawnSelection),
    FLAG(TestEnemySelection),
    FLAG(KeyboardMapping),
    FLAG(RerollCheat),
    FLAG(arenaUnlockTestValues),
    FLAG(commonSpriteDirTest),
    FLAG(jigsawCompleteButton),
    FLAG(storyompleteButtons),
    FLAG(powerCheatUse),
    FLAG(holdPowerUse),
    FLAG(bonusTestBoosters),
    FLAG(WarriorSleepSystem),
    FLAG(ArenaSleepSystem),
    FLAG(showRewardAdStatus),
    FLAG(EncryptBoosterData),
    FLAG(completedDailies),
    FLAG(autoRelease),
    FLAG(anyNumberForGTH),
    FLAG(smallCaptures),
    FLAG(OftueSceneEnabled),
    FLAG(OftueEnabled),
    FLAG(isInternetAvailable),
    FLAG(GameLostTime),
    FLAG(premiumVersion),
    FLAG(warriorUnlockTestValues),
    FLAG(backSteps),
    FLAG(AddLogsToReporter),
};
#undef FLAG

const Field* Find(std::string_view name) {
    for (const Field& field : kFields)
        if (field.name == name) return &field;
    return nullptr;
}

QString Error(std::string_view name, const char* reason) {
    return QString::fromUtf8(name.data(), qsizetype(name.size())) + ": " + reason;
}

// Stores a JSON value into the member when the types agree.
bool Store(DevFlags& flags, const Member& member, const nlohmann::ordered_json& value) {
    return std::visit(
        [&](auto pointer) {
            using T = std::remove_reference_t<decltype(flags.*pointer)>;
            // The kind is checked before the conversion because get<int> would take 2.5 as 2 and
            // true as 1, and get<bool> would throw on a number.
            if constexpr (std::is_same_v<T, bool>) {
                if (!value.is_boolean()) return false;
            } else if constexpr (std::is_same_v<T, int>) {
                if (!value.is_number_integer()) return false;
            } else if constexpr (std::is_same_v<T, double>) {
                // Whole numbers pass too, so a double flag may be written as 30 or 30.0.
                if (!value.is_number()) return false;
            } else {
                // The elements are checked before anything is written, so a mixed list leaves the
                // old one in place.
                if (!value.is_array() || !std::ranges::all_of(value, [](auto& v) { return v.is_boolean(); }))
                    return false;
            }
            flags.*pointer = value.template get<T>();
            return true;
        },
        member);
}

std::optional<bool> ParseBool(std::string_view text) {
    if (text == "true" || text == "on" || text == "1") return true;
    if (text == "false" || text == "off" || text == "0") return false;
    return std::nullopt;
}

template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up: "12x" parses as 12 but ends before the x, so it is refused,
    // as is an empty text.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

// A list of flags written "true,false,...".
std::optional<std::vector<bool>> ParseList(std::string_view text) {
    std::vector<bool> list;
    // An empty text is a valid empty list, while the empty item after the comma in "true," is
    // refused by ParseBool.
    if (text.empty()) return list;
    // For "true,0" the first comma is at 4, giving "true" and a new start of 5; no further comma
    // is found, so the rest, "0", is the last item and the result is {true, false}.
    for (size_t start = 0;;) {
        const size_t comma = text.find(',', start);
        const auto item =
            ParseBool(text.substr(start, comma == std::string_view::npos ? comma : comma - start));
        if (!item) return std::nullopt;
        list.push_back(*item);
        if (comma == std::string_view::npos) return list;
        start = comma + 1;
    }
}

// Stores a command-line text into the member when it reads as the member's kind.
bool StoreText(DevFlags& flags, const Member& member, std::string_view text) {
    return std::visit(
        [&](auto pointer) {
            using T = std::remove_reference_t<decltype(flags.*pointer)>;
            std::optional<T> value;
            if constexpr (std::is_same_v<T, bool>)
                value = ParseBool(text);
            else if constexpr (std::is_same_v<T, std::vector<bool>>)
                value = ParseList(text);
            else
                value = ParseNumber<T>(text);
            // A text that does not parse leaves the member as it was.
            if (value) flags.*pointer = *value;
            return value.has_value();
        },
        member);
}

}  // namespace

std::optional<QString> DevFlags::Apply(const nlohmann::ordered_json& values) {
    if (!values.is_object()) return QString("the settings are not an object");
    for (const auto& [name, value] : values.items()) {
        const Field* field = Find(name);
        if (!field) return Error(name, "no such setting");
        if (!Store(*this, field->member, value)) return Error(name, "wrong kind of value");
    }
    return std::nullopt;
}

std::optional<QString> DevFlags::Set(std::string_view name, std::optional<std::string_view> value) {
    const Field* field = Find(name);
    if (!field) return Error(name, "no such setting");
    // A bare name works for bool members alone; a number or list flag without a value ends in the
    // "wrong kind" error.
    const bool stored = value ? StoreText(*this, field->member, *value)
                              : std::holds_alternative<bool DevFlags::*>(field->member) &&
                                    StoreText(*this, field->member, "true");
    if (!stored) return Error(name, "wrong kind of value");
    return std::nullopt;
}

std::vector<std::string_view> DevFlags::Names() {
    std::vector<std::string_view> names;
    for (const Field& field : kFields) names.push_back(field.name);
    return names;
}
