#pragma once
// The id a tween is found by when it is killed, paused or completed from elsewhere: a text or an object.
#include <QString>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

class TweenId {
public:
    TweenId(const char* text) : text(text) {}                   // NOLINT: ids are written as literals
    TweenId(std::string_view text) : text(text) {}              // NOLINT
    TweenId(const std::string& text) : text(text) {}            // NOLINT
    TweenId(const QString& text) : text(text.toStdString()) {}  // NOLINT
    // Any object's address; a text is never taken for an object.
    template <class T>
    requires(!std::is_same_v<std::remove_cv_t<T>, char>) TweenId(const T* object)
        : object(object) {}  // NOLINT

    bool operator==(const TweenId& other) const = default;

private:
    std::string text;
    const void* object = nullptr;
};

}  // namespace engine
