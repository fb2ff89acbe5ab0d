/*
 * Checks that FormatTurnTime writes a time with seven fractional digits and its offset, and that
 * ParseTurnTime reads that text and some looser forms back to the same instant, or gives nullopt
 * for text it can't read.
 */
#include "shell/model/turn_time.h"

#include <gtest/gtest.h>

#include <QTimeZone>

namespace {

TEST(TurnTimeTest, WrittenWithSevenFractionalDigitsAndTheOffset) {
    const QDateTime india(QDate(2026, 12, 28), QTime(20, 10, 16, 123), QTimeZone(19800));
    EXPECT_EQ(FormatTurnTime(india), "2026-12-28T20:10:16.1230000+05:30");
    const QDateTime west(QDate(2027, 1, 2), QTime(3, 4, 5), QTimeZone(-4 * 3600));
    EXPECT_EQ(FormatTurnTime(west), "2027-01-02T03:04:05.0000000-04:00");
    EXPECT_EQ(ParseTurnTime(FormatTurnTime(india)), india);
    EXPECT_EQ(ParseTurnTime(FormatTurnTime(west))->toMSecsSinceEpoch(), west.toMSecsSinceEpoch());
}

TEST(TurnTimeTest, ReadsTheFormsItMayMeet) {
    const QDateTime utc(QDate(2026, 12, 28), QTime(20, 10, 16, 500), Qt::UTC);
    EXPECT_EQ(ParseTurnTime("2026-12-28T20:10:16.5Z")->toMSecsSinceEpoch(), utc.toMSecsSinceEpoch());
    EXPECT_EQ(ParseTurnTime("2026-12-28T21:10:16.5000000+01:00")->toMSecsSinceEpoch(),
              utc.toMSecsSinceEpoch());
    // The text has no fraction, so it names the instant half a second before utc, which carries
    // 500 ms.
    EXPECT_EQ(ParseTurnTime("2026-12-28T20:10:16+00:00")->toMSecsSinceEpoch(), utc.toMSecsSinceEpoch() - 500);
    // Among the refused texts are month 13 with day 40, a space where the T belongs, and eight
    // fractional digits, one more than FormatTurnTime writes.
    for (const char* bad :
         {"", "never", "2026-13-40T20:10:16Z", "2026-12-28 20:10:16", "2026-12-28T20:10:16.12345678Z"})
        EXPECT_EQ(ParseTurnTime(bad), std::nullopt) << bad;
}

}  // namespace
