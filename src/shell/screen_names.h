#pragma once
// The names of screens and popups as registry entries and templates write them ("Login", "SettingPopup").
#include <QString>
#include <optional>

#include "core/shared_enums.h"

QString ScreenNameText(ScreenNames name);
std::optional<ScreenNames> ScreenNameFromText(const QString& text);
