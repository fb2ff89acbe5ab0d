#pragma once
// The developer and feature flags as the single manager that every part reads through
// DevSettings::instance(). It takes the build's values from data/dev_settings.json when it wakes, then the
// overrides of the command line.
#include <QStringList>
#include <string>
#include <utility>
#include <vector>

#include "core/dev_flags.h"
#include "core/singleton.h"

class DevSettings : public SingletonBaseClass<DevSettings>, public DevFlags {
public:
    // `--dev NAME[=VALUE]`, in the order given; applied by the instance when it wakes. Returns the first
    // error, leaving the overrides unchanged, so that a bad argument stops the start with one line.
    static std::optional<QString> SetOverrides(
        std::vector<std::pair<std::string, std::optional<std::string>>> list);

    // The same from the command line's texts, each "NAME" or "NAME=VALUE".
    static std::optional<QString> SetOverrides(const QStringList& settings);

protected:
    void Awake() override;
};
