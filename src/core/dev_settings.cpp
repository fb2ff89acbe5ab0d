/*
 * Fills the flags in two passes when the instance wakes, the shipped values first and the command
 * line's after them, so an override wins over the shipped value of the same name. SetOverrides
 * only stores its list for that second pass, so it has to run before Awake to have an effect.
 */
#include "core/dev_settings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "core/shipped_file.h"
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
    if (const auto error = flags.Apply(ReadShippedJson(path)))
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
    // Acceptance depends on name and text, not on current values, so a list that passes on this
    // throwaway object passes again in Awake, which ignores the result.
    DevFlags probe;
    if (auto error = ApplyOverrides(probe, list)) return error;
    TheOverrides() = std::move(list);
    return std::nullopt;
}

std::optional<QString> DevSettings::SetOverrides(const QStringList& settings) {
    Overrides list;
    for (const QString& setting : settings) {
        // Splits at the first equals sign: "a=b=c" gives the value "b=c", and "a=" gives an empty
        // text, which differs from no value.
        const qsizetype equals = setting.indexOf(u'=');
        if (equals < 0)
            list.emplace_back(setting.toStdString(), std::nullopt);
        else
            list.emplace_back(setting.left(equals).toStdString(), setting.mid(equals + 1).toStdString());
    }
    return SetOverrides(std::move(list));
}

void DevSettings::Awake() {
    SingletonBaseClass::Awake();
    if (!IsInstance()) return;
    ApplyShippedValues(*this);
    ApplyOverrides(*this, TheOverrides());
}
