#pragma once
// The absence reminders: four local notifications, one to four days after the player leaves the game.
#include <QDateTime>
#include <QString>
#include <vector>

struct Reminder {
    QString title, text;
    QDateTime fireTime;
    QString smallIcon = QStringLiteral("smallicon");
    QString largeIcon = QStringLiteral("largeicon");
    QString intentData;  // the JSON text the notification opens the game with
    QString channelId;
    bool bigText = true;  // the body expands in the notification shade
};

namespace Reminders {
inline constexpr const char* ChannelId = "Thistlecrown";
inline constexpr const char* ChannelName = "Tolvane";
inline constexpr const char* ChannelDescription = "Absence Notification";
inline constexpr const char* OpenedEvent = "push_notification_clickcount";

// One reminder firing `days` (fractions allowed) after `now`.
Reminder Make(const QString& title, const QString& body, double days, const QDateTime& now);
// The four reminders of an absence that begins now, in the order they are scheduled.
std::vector<Reminder> ForAbsence(const QDateTime& now);
}  // namespace Reminders
