#pragma once
// Records described once. A plain struct lists its fields next to its declaration, at namespace scope:
//
//     struct ActiveStory { std::vector<int> incorrectIndexes; bool isHintUsed = false; };
//     ENGINE_RECORD(ActiveStory, incorrectIndexes, isHintUsed)
//
// and gets its JSON form: every field, in declaration order, under its own name. Reading starts from a
// default-constructed record, so a missing key keeps its default; unknown keys are ignored; a value of the
// wrong kind throws a RecordError that names its path. A key that differs from the member's name, or a
// record template, lists its fields by hand, calling `field` once for each, in order:
//
//     template <class T>
//     void RecordFields(engine::RecordTag<Entry<T>>, auto&& field) {
//         field("Id", &Entry<T>::id);
//         field("data", &Entry<T>::data);
//     }
//
// Fields may be bool, integers, reals, std::string, QString, enums (stored as integers), records, vectors,
// OrderedMaps and optionals (null when empty). Other types specialise JsonCodec.
#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <QString>

#include "engine/data/json_path.h"
#include "engine/data/ordered_map.h"
#include "engine/data/record_macros.h"

namespace engine {

using Json = nlohmann::ordered_json;

template <class T>
struct RecordTag {};

// An enum that declares its first and last value with ENGINE_ENUM_RANGE is checked on reading.
template <class E>
struct EnumTag {};

namespace detail {
struct AnyField {
    template <class Member, class Owner>
    void operator()(std::string_view, Member Owner::*) const {}
};
}  // namespace detail

// A record hands each field to a visitor rather than building a tuple of them, which keeps records of a
// hundred fields quick to compile.
template <class T>
concept Record = requires {
    RecordFields(RecordTag<T>{}, detail::AnyField{});
};

template <class E>
concept RangedEnum = std::is_enum_v<E> && requires {
    EnumRange(EnumTag<E>{});
};

// How one type is written and read. Specialise it for types that are neither records nor listed above.
template <class T>
struct JsonCodec;

template <class T>
void WriteJson(const T& value, Json& out) {
    JsonCodec<T>::Write(value, out);
}
template <class T>
void ReadJson(const Json& in, T& value, const JsonPath& at = {}) {
    JsonCodec<T>::Read(in, value, at);
}

template <class T>
Json ToJson(const T& value) {
    Json out;
    WriteJson(value, out);
    return out;
}

// A value read from JSON; what the JSON lacks keeps its default.
template <class T>
T FromJson(const Json& in) {
    T value{};
    ReadJson(in, value);
    return value;
}

// The JSON text of a value: without blanks, or indented by `indent` spaces a level. Text that is not valid
// UTF-8 is written with replacement characters rather than failing the save.
template <class T>
std::string ToJsonText(const T& value, int indent = -1) {
    return ToJson(value).dump(indent, ' ', false, Json::error_handler_t::replace);
}

// Parses JSON text, reporting a syntax error as a RecordError.
Json ParseJson(std::string_view text);

template <class T>
T FromJsonText(std::string_view text) {
    return FromJson<T>(ParseJson(text));
}

namespace detail {

// "a string", "an object", ... for error messages.
std::string_view KindOf(const Json& value);
[[noreturn]] void WrongKind(const Json& value, std::string_view expected, const JsonPath& at);
int64_t ReadInteger(const Json& in, int64_t lo, uint64_t hi, const JsonPath& at);
double ReadReal(const Json& in, const JsonPath& at);
const std::string& ReadText(const Json& in, const JsonPath& at);
int64_t ParseKeyInteger(std::string_view key, const JsonPath& at);

template <class T>
int64_t ReadIntegerOf(const Json& in, const JsonPath& at) {
    return ReadInteger(in, int64_t(std::numeric_limits<T>::min()), uint64_t(std::numeric_limits<T>::max()),
                       at);
}

// Map keys become object keys: texts as they are, integers and enums as decimal text.
template <class K>
std::string KeyText(const K& key) {
    if constexpr (std::is_same_v<K, QString>) {
        return key.toStdString();
    } else if constexpr (std::is_enum_v<K>) {
        return std::to_string(int64_t(key));
    } else if constexpr (std::is_integral_v<K>) {
        return std::to_string(key);
    } else {
        return std::string(key);
    }
}

template <class K>
K KeyFromText(const std::string& text, const JsonPath& at) {
    if constexpr (std::is_same_v<K, QString>) {
        return QString::fromStdString(text);
    } else if constexpr (std::is_enum_v<K> || std::is_integral_v<K>) {
        Json number = ParseKeyInteger(text, at);
        K key{};
        ReadJson(number, key, at);
        return key;
    } else {
        return K(text);
    }
}

}  // namespace detail

template <>
struct JsonCodec<bool> {
    static void Write(bool value, Json& out) { out = value; }
    static void Read(const Json& in, bool& value, const JsonPath& at) {
        if (!in.is_boolean()) detail::WrongKind(in, "true or false", at);
        value = in.get<bool>();
    }
};

template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) struct JsonCodec<T> {
    static void Write(T value, Json& out) { out = value; }
    static void Read(const Json& in, T& value, const JsonPath& at) {
        value = T(detail::ReadIntegerOf<T>(in, at));
    }
};

template <class T>
requires std::is_floating_point_v<T>
struct JsonCodec<T> {
    static void Write(T value, Json& out) { out = value; }
    static void Read(const Json& in, T& value, const JsonPath& at) {
        const double real = detail::ReadReal(in, at);
        if (std::isfinite(real) && !std::isfinite(T(real))) at.Fail("the number is out of range");
        value = T(real);
    }
};

template <class E>
requires std::is_enum_v<E>
struct JsonCodec<E> {
    using Underlying = std::underlying_type_t<E>;
    static void Write(E value, Json& out) { out = Underlying(value); }
    static void Read(const Json& in, E& value, const JsonPath& at) {
        const auto raw = Underlying(detail::ReadIntegerOf<Underlying>(in, at));
        if constexpr (RangedEnum<E>) {
            const auto [first, last] = EnumRange(EnumTag<E>{});
            if (raw < Underlying(first) || raw > Underlying(last))
                at.Fail(fmt::format("{} is not a value of this kind (it runs from {} to {})", int64_t(raw),
                                    int64_t(first), int64_t(last)));
        }
        value = E(raw);
    }
};

template <>
struct JsonCodec<std::string> {
    static void Write(const std::string& value, Json& out) { out = value; }
    static void Read(const Json& in, std::string& value, const JsonPath& at) {
        value = detail::ReadText(in, at);
    }
};

template <>
struct JsonCodec<QString> {
    static void Write(const QString& value, Json& out) { out = value.toStdString(); }
    static void Read(const Json& in, QString& value, const JsonPath& at) {
        value = QString::fromStdString(detail::ReadText(in, at));
    }
};

template <class T>
struct JsonCodec<std::vector<T>> {
    static void Write(const std::vector<T>& list, Json& out) {
        out = Json::array();
        for (const T& item : list) WriteJson(item, out.emplace_back());
    }
    static void Read(const Json& in, std::vector<T>& list, const JsonPath& at) {
        if (!in.is_array()) detail::WrongKind(in, "a list", at);
        std::vector<T> read;
        read.reserve(in.size());
        for (size_t i = 0; i < in.size(); ++i) {
            T item{};  // through a value of its own, since std::vector<bool> has no references to elements
            ReadJson(in[i], item, at.Index(i));
            read.push_back(std::move(item));
        }
        list = std::move(read);
    }
};

template <class K, class V>
struct JsonCodec<OrderedMap<K, V>> {
    static void Write(const OrderedMap<K, V>& map, Json& out) {
        out = Json::object();
        for (const auto& [key, value] : map) WriteJson(value, out[detail::KeyText(key)]);
    }
    static void Read(const Json& in, OrderedMap<K, V>& map, const JsonPath& at) {
        if (!in.is_object()) detail::WrongKind(in, "an object of entries", at);
        OrderedMap<K, V> read;
        for (const auto& [keyText, item] : in.items()) {
            const JsonPath entry = at.Key(keyText);
            V value{};
            ReadJson(item, value, entry);
            read.insert_or_assign(detail::KeyFromText<K>(keyText, entry), std::move(value));
        }
        map = std::move(read);
    }
};

template <class T>
struct JsonCodec<std::optional<T>> {
    static void Write(const std::optional<T>& value, Json& out) {
        if (value)
            WriteJson(*value, out);
        else
            out = nullptr;
    }
    static void Read(const Json& in, std::optional<T>& value, const JsonPath& at) {
        if (in.is_null()) {
            value.reset();
            return;
        }
        T read{};
        ReadJson(in, read, at);
        value = std::move(read);
    }
};

template <Record T>
struct JsonCodec<T> {
    static void Write(const T& record, Json& out) {
        out = Json::object();
        RecordFields(RecordTag<T>{},
                     [&](std::string_view name, auto member) { WriteJson(record.*member, out[name]); });
    }
    static void Read(const Json& in, T& record, const JsonPath& at) {
        if (!in.is_object()) detail::WrongKind(in, "an object", at);
        RecordFields(RecordTag<T>{}, [&](std::string_view name, auto member) {
            const auto found = in.find(name);
            if (found != in.end()) ReadJson(*found, record.*member, at.Field(name));
        });
    }
};

}  // namespace engine
