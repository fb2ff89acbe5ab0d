/*
 * Turns a chain of path nodes into text and throws it with a reason as a RecordError. Nodes hold
 * pointers to their parents and views of names, so both must still exist when Text or Fail runs.
 */
#include "engine/data/json_path.h"

#include <algorithm>

namespace engine {
namespace {

bool IsPlainName(std::string_view key) {
    return !key.empty() && std::all_of(key.begin(), key.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

}  // namespace

RecordError::RecordError(std::string path, std::string reason)
    : std::runtime_error(path.empty() ? reason : path + ": " + reason),
      path(std::move(path)),
      reason(std::move(reason)) {}

void JsonPath::Append(std::string& text) const {
    // Ancestors write first, so the text grows from the root outwards: Field("a"), Index(2),
    // Field("b") gives a[2].b.
    if (parent) parent->Append(text);
    switch (kind) {
        case Kind::Root: break;
        case Kind::Index: text += '[' + std::to_string(index) + ']'; break;
        case Kind::Key:
            // The key a-b is written ["a-b"], while a1 falls through and reads like a field.
            if (!IsPlainName(name)) {
                text += "[\"" + std::string(name) + "\"]";
                break;
            }
            [[fallthrough]];
        case Kind::Field:
            if (!text.empty()) text += '.';
            text += name;
            break;
    }
}

std::string JsonPath::Text() const {
    std::string text;
    Append(text);
    return text;
}

void JsonPath::Fail(std::string_view reason) const {
    throw RecordError(Text(), std::string(reason));
}

}  // namespace engine
