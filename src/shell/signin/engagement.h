#pragma once
// The analytics events and sounds of the sign-in and profile screens.
#include <QString>

namespace signin {

void LogEvent(const QString& event);
// A clip by address, on the UI source or as a game sound.
void PlayUiSound(const QString& clip);
void PlayGameSound(const QString& clip);

}  // namespace signin
