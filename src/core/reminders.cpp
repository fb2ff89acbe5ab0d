/*
 * Builds reminders as plain data and schedules nothing itself: ForAbsence walks a fixed table of
 * delays and texts, and Make turns each row into a reminder counted from the same moment.
 */
#include "core/reminders.h"

#include <cmath>

namespace {

// Written with a blank after each colon and comma, as the notification service hands it back.
constexpr const char* kIntentData = R"({"title": "Notification 1", "data": "200"})";

struct Body {
    double days;
    const char* text;
};

// Row order is the order of the returned list.
const Body kBodies[] = {
    {1, "It's tolvaning time in Hastinapur \u2694\uFE0F"},
    {2, "Always tolvane before you burn \U0001F525"},
    {3, "In Tolvane, your power cards always rule the dice \U0001F3B2"},
    {4, "Tolvane Zuzuvid. He is not your Mama-shree! \U0001F94A"},
};

}  // namespace

Reminder Reminders::Make(const QString& title, const QString& body, double days, const QDateTime& now) {
    Reminder reminder;
    reminder.title = title;
    reminder.text = body;
    // Fractions survive because days become milliseconds before rounding: 0.5 gives 43,200,000.
    // This is elapsed time, so the local hour can shift across a clock change.
    reminder.fireTime = now.addMSecs(qint64(std::llround(days * 86400.0 * 1000.0)));
    reminder.intentData = kIntentData;
    reminder.channelId = ChannelId;
    return reminder;
}

std::vector<Reminder> Reminders::ForAbsence(const QDateTime& now) {
    std::vector<Reminder> reminders;
    for (const Body& body : kBodies)
        reminders.push_back(Make(QStringLiteral("Tolvane"), QString::fromUtf8(body.text), body.days, now));
    return reminders;
}
