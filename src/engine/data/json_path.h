#pragma once
// Where a value lies in a JSON document being read, as "skinCollections.diceSkins[2]". Paths are built on the
// stack as the reader descends and become text only when something is wrong.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// A stored document that does not fit its record: the path of the bad value and what is wrong with it.
class RecordError : public std::runtime_error {
public:
    RecordError(std::string path, std::string reason);
    const std::string& Path() const { return path; }
    const std::string& Reason() const { return reason; }

private:
    std::string path, reason;
};

class JsonPath {
public:
    JsonPath() = default;

    JsonPath Field(std::string_view name) const { return {this, Kind::Field, name, 0}; }
    JsonPath Index(size_t index) const { return {this, Kind::Index, {}, index}; }
    JsonPath Key(std::string_view key) const { return {this, Kind::Key, key, 0}; }

    std::string Text() const;
    [[noreturn]] void Fail(std::string_view reason) const;

private:
    enum class Kind { Root, Field, Index, Key };
    JsonPath(const JsonPath* parent, Kind kind, std::string_view name, size_t index)
        : parent(parent), kind(kind), name(name), index(index) {}
    void Append(std::string& text) const;

    const JsonPath* parent = nullptr;
    Kind kind = Kind::Root;
    std::string_view name;
    size_t index = 0;
};

}  // namespace engine
