#pragma once
// Lets fmt format Qt's text, so that log lines and messages can take a QString as they take a std::string.
#include <fmt/format.h>

#include <QString>
#include <string_view>

template <>
struct fmt::formatter<QString> : fmt::formatter<std::string_view> {
    template <class Context>
    auto format(const QString& text, Context& context) const {
        const QByteArray utf8 = text.toUtf8();
        return fmt::formatter<std::string_view>::format(
            std::string_view(utf8.constData(), size_t(utf8.size())), context);
    }
};
