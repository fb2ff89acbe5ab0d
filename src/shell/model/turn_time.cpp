/*
 * Turns a time into text with its own UTC offset and reads such text back. Milliseconds are the
 * finest step either way: writing pads them with zeros, reading drops digits past the third.
 */
#include "shell/model/turn_time.h"

#include <QRegularExpression>
#include <QTimeZone>

QString FormatTurnTime(const QDateTime& time) {
    const int offset = time.offsetFromUtc();
    // The sign is written separately, so the minutes are absolute: 19800 seconds give 330, printed
    // as +05:30.
    const int minutes = std::abs(offset) / 60;
    return QStringLiteral("%1.%2%3%4:%5")
        .arg(time.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")))
        .arg(time.time().msec() * 10000, 7, 10, QLatin1Char('0'))
        .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(minutes / 60, 2, 10, QLatin1Char('0'))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

std::optional<QDateTime> ParseTurnTime(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral(
        R"(^(\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2})(?:\.(\d{1,7}))?(?:(Z)|([+-])(\d{2}):(\d{2}))$)"));
    const auto match = pattern.match(text);
    if (!match.hasMatch()) return std::nullopt;
    QDateTime time = QDateTime::fromString(match.captured(1), QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    if (!time.isValid()) return std::nullopt;
    // Padding comes before cutting, so "5" reads as 500 ms, "1234567" as 123 and a missing
    // fraction as 0.
    const QString fraction = match.captured(2).leftJustified(3, QLatin1Char('0')).left(3);
    time = time.addMSecs(fraction.toInt());
    const int sign = match.captured(4) == QLatin1String("-") ? -1 : 1;
    const int offset = match.captured(3).isEmpty()
                           ? sign * (match.captured(5).toInt() * 3600 + match.captured(6).toInt() * 60)
                           : 0;
    // Attaches the offset to the clock reading as parsed, without shifting the hours.
    time.setTimeZone(QTimeZone(offset));
    return time.isValid() ? std::optional(time) : std::nullopt;
}
