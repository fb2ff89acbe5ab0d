#pragma once
// The turn-start time kept in the model's `turnTime`: ISO 8601 with seven fractional digits and the offset,
// "2026-12-28T20:10:16.1230000+05:30".
#include <QDateTime>
#include <QString>
#include <optional>

QString FormatTurnTime(const QDateTime& time);
// Nothing for an empty or unreadable text, which a player who never started a match has; the caller keeps
// its default and goes on. Takes 0 to 7 fractional digits, and "Z" or an offset.
std::optional<QDateTime> ParseTurnTime(const QString& text);
