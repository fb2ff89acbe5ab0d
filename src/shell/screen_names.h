#pragma once
// The names of screens and popups as registry entries and templates write them ("Login", "SettingPopup").
#include <QString>
#include <optional>

#include "core/shared_enums.h"

// The popup that sells the removal of advertisements; its number is fixed by the saves of other screens.
inline constexpr ScreenNames RemoveAdsBuyPopup = ScreenNames(55);

QString ScreenNameText(ScreenNames name);
std::optional<ScreenNames> ScreenNameFromText(const QString& text);
