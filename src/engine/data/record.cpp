/*
 * Checks JSON values while records are read and turns mismatches into RecordErrors. ParseJson
 * reports syntax errors with an empty path, since no value has been reached yet. The readers in
 * detail test the kind before taking a value, and fail through the JsonPath they are given.
 */
#include "engine/data/record.h"

#include <charconv>

namespace engine {

Json ParseJson(std::string_view text) {
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& error) {
        // Drops the library's "[json.exception.parse_error.101] " prefix.
        std::string_view what = error.what();
        if (const size_t end = what.find("] "); end != std::string_view::npos) what.remove_prefix(end + 2);
        // The view points into the caught error's message, so it is copied before the handler
        // ends.
        throw RecordError("", std::string(what));
    }
}

namespace detail {

std::string_view KindOf(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::boolean: return "true or false";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: return "an integer";
        case Json::value_t::number_float: return "a real number";
        case Json::value_t::string: return "a string";
        case Json::value_t::array: return "a list";
        case Json::value_t::object: return "an object";
        default: return "something else";
    }
}

void WrongKind(const Json& value, std::string_view expected, const JsonPath& at) {
    at.Fail(fmt::format("expected {}, found {}", expected, KindOf(value)));
}

// The lower bound is signed and the upper unsigned, so one function covers every type from int64_t
// to uint64_t. For an 8-bit unsigned type the bounds are 0 and 255, so 300 and -1 both fail.
int64_t ReadInteger(const Json& in, int64_t lo, uint64_t hi, const JsonPath& at) {
    if (in.is_number_unsigned()) {
        const uint64_t value = in.get<uint64_t>();
        if (value > hi) at.Fail(fmt::format("{} is out of range ({} to {})", value, lo, hi));
        // A value above the int64_t maximum wraps negative here; the caller's cast back to
        // uint64_t restores it.
        return int64_t(value);
    }
    if (!in.is_number_integer()) WrongKind(in, "an integer", at);
    const int64_t value = in.get<int64_t>();
    // The test for a positive value comes first because a negative one turned into uint64_t would
    // look huge and fail.
    if (value < lo || (value > 0 && uint64_t(value) > hi))
        at.Fail(fmt::format("{} is out of range ({} to {})", value, lo, hi));
    return value;
}

double ReadReal(const Json& in, const JsonPath& at) {
    if (!in.is_number()) WrongKind(in, "a number", at);
    return in.get<double>();
}

const std::string& ReadText(const Json& in, const JsonPath& at) {
    if (!in.is_string()) WrongKind(in, "a string", at);
    // The reference points into the document, so it lasts only as long as that value does.
    return in.get_ref<const std::string&>();
}

int64_t ParseKeyInteger(std::string_view key, const JsonPath& at) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), value);
    // The whole key must be used up: "12" gives 12, but "12x", "+5" and an empty key fail.
    if (error != std::errc() || end != key.data() + key.size() || key.empty())
        at.Fail(fmt::format("the key \"{}\" is not an integer", key));
    return value;
}

}  // namespace detail
}  // namespace engine
