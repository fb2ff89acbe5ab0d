#include "core/dev_settings.h"

#include <fmt/format.h>
#include <QFile>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/content.h"

ENGINE_BEHAVIOUR(DevSettings);

namespace {

using Overrides = std::vector<std::pair<std::string, std::optional<std::string>>>;

Overrides& TheOverrides() {
    static Overrides overrides;
    return overrides;
}

// The build's values; a shipped file that does not read stops the start with its reason.
void ApplyShippedValues(DevFlags& flags) {
    const QString path = engine::DataFile("dev_settings.json");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(fmt::format("{}: cannot be read", path.toStdString()));
    const auto json = nlohmann::ordered_json::parse(file.readAll().toStdString(), nullptr, false);
    if (json.is_discarded()) throw std::runtime_error(fmt::format("{}: not valid JSON", path.toStdString()));
    if (const auto error = flags.Apply(json))
        throw std::runtime_error(fmt::format("{}: {}", path.toStdString(), error->toStdString()));
}

std::optional<QString> ApplyOverrides(DevFlags& flags, const Overrides& overrides) {
    for (const auto& [name, value] : overrides) {
        const auto text = value ? std::optional<std::string_view>(*value) : std::nullopt;
        if (auto error = flags.Set(name, text)) return error;
    }
    return std::nullopt;
}

}  // namespace

std::optional<QString> DevSettings::SetOverrides(Overrides list) {
    DevFlags probe;
    if (auto error = ApplyOverrides(probe, list)) return error;
    TheOverrides() = std::move(list);
    return std::nullopt;
}

void DevSettings::Awake() {
    SingletonBaseClass::Awake();
    if (!IsInstance()) return;
    ApplyShippedValues(*this);
    ApplyOverrides(*this, TheOverrides());
}
