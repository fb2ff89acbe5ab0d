/*
 * Turns a JSON file into settings in which no text is empty. Load reads the file and hands its
 * bytes to Parse, which throws a RecordError for a bad field; Load turns that into nullopt and a
 * message. Shipped keeps one loaded copy for the rest of the run.
 */
#include "platform/services/publisher_settings.h"

#include <QFile>
#include <stdexcept>

#include "engine/core/content.h"

namespace platform {
namespace {

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

// A record fills missing fields with their defaults; here an empty text is an error.
template <class T>
void RequireTexts(const T& record, const std::string& at) {
    // Walks the fields listed in ENGINE_RECORD, so a text added there is checked with no change
    // here. The path grows on the way down: a second currency without a name is reported as
    // "rewardsStore.currencies[1].name". An empty list passes.
    RecordFields(engine::RecordTag<T>{}, [&](std::string_view name, auto member) {
        const auto& value = record.*member;
        const std::string path = (at.empty() ? "" : at + ".") + std::string(name);
        using Value = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<Value, QString>) {
            if (value.isEmpty()) throw engine::RecordError(path, "missing or empty");
        } else if constexpr (IsVector<Value>::value) {
            for (size_t i = 0; i < value.size(); ++i) RequireTexts(value[i], fmt::format("{}[{}]", path, i));
        } else {
            RequireTexts(value, path);
        }
    });
}

bool IsHexKey(const QString& key) {
    return key.size() == 64 && std::all_of(key.begin(), key.end(), [](QChar c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

PublisherSettings Parse(const QByteArray& text) {
    auto settings = engine::FromJsonText<PublisherSettings>(text.toStdString());
    RequireTexts(settings, "");
    // Comes after RequireTexts, so that an empty key is reported as missing and not as malformed.
    if (!IsHexKey(settings.rewardsStore.applicationKey))
        throw engine::RecordError("rewardsStore.applicationKey", "not 64 lowercase hexadecimal digits");
    return settings;
}

}  // namespace

// `error` must point to a string: both failure paths write through it, and success leaves it
// untouched.
std::optional<PublisherSettings> PublisherSettings::Load(const QString& file, QString* error) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: %2").arg(file, in.errorString());
        return std::nullopt;
    }
    try {
        return Parse(in.readAll());
    } catch (const engine::RecordError& e) {
        *error = QStringLiteral("%1: %2").arg(file, e.what());
        return std::nullopt;
    }
}

const PublisherSettings& PublisherSettings::Shipped() {
    static const PublisherSettings settings = [] {
        QString error;
        auto loaded = Load(engine::DataFile("publisher.json"), &error);
        if (!loaded) throw std::runtime_error(error.toStdString());
        return *loaded;
    }();
    return settings;
}

}  // namespace platform
