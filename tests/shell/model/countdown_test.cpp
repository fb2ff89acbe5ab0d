/*
 * Checks the arithmetic behind the hub's countdowns and the clock that drives them. Free functions
 * turn an end date, an end time and the server's date into remaining seconds, and seconds into
 * labels. The clock takes the server's time of day, derives its counters from it and calls named
 * ticks once a second until they are stopped, replaced or their owner ends. Time passes only
 * through the frames a test runs.
 */
#include "shell/model/countdown.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "engine/core/frame.h"

namespace {

// Noon plays no part in the results below: only the date is used, and the time of day comes from
// the separate counter.
QDateTime Server(int year, int month, int day) {
    return QDateTime(QDate(year, month, day), QTime(12, 0), Qt::UTC);
}

TEST(CountdownTest, RemainingTimeAgainstTheServerDate) {
    struct Case {
        const char* endDate;
        int endTime;
        int64_t counter;
        QDateTime server;
        std::optional<int64_t> remaining;
    };
    // The result is whole days to the end date times 86400, plus endTime, minus counter.
    // Tomorrow's row gives 86400 + 0 - 86000 = 400, and the next month's 86400 + 3600 - 82800 =
    // 7200. An end earlier today gives a negative number, while an earlier date gives no value at
    // all. The last row counts the 3651694 days between the years 1 and 9999, a product that needs
    // 64 bits.
    const Case cases[] = {
        {"28/12/2026", 3600, 3000, Server(2026, 12, 28), 600},        // today
        {"28/12/2026", 3600, 4000, Server(2026, 12, 28), -400},       // today, over
        {"29/12/2026", 0, 86000, Server(2026, 12, 28), 400},          // tomorrow
        {"01/02/2027", 3600, 82800, Server(2027, 1, 31), 7200},       // into the next month
        {"01/01/2027", 3600, 82800, Server(2026, 12, 31), 7200},      // into the next year
        {"27/12/2026", 3600, 0, Server(2026, 12, 28), std::nullopt},  // before today
        {"", 3600, 0, Server(2026, 12, 28), std::nullopt},            // none
        {"3x/12/2026", 3600, 0, Server(2026, 12, 28), std::nullopt},  // unreadable
        {"31/02/2027", 3600, 0, Server(2026, 12, 28), std::nullopt},  // no such day
        {"01/01/9999", 0, 0, QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC),
         86400LL * 3651694},  // before a fetch
    };
    for (const Case& c : cases)
        EXPECT_EQ(CountdownRemaining(c.endDate, c.endTime, c.counter, c.server), c.remaining) << c.endDate;
}

TEST(CountdownTest, TimesAreShownAsHoursMinutesAndSeconds) {
    // Hours are not carried over into days, so 400 days read as 9600 hours, and anything below
    // zero is shown as zero.
    const std::pair<int64_t, const char*> cases[] = {{7 * 3600 + 5 * 60 + 9, "07:05:09"},
                                                     {30 * 3600, "30:00:00"},
                                                     {0, "00:00:00"},
                                                     {-5, "00:00:00"},
                                                     {7230, "02:00:30"},
                                                     {86400LL * 400, "9600:00:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(FormatCountdown(seconds), text);
    EXPECT_EQ(ShownSeconds(std::nullopt), 0);
    EXPECT_EQ(ShownSeconds(-3), 0);
    EXPECT_EQ(ShownSeconds(600), 600);
}

TEST(CountdownTest, PiggyLabels) {
    // The coins grow with the time that has passed: 43200 s left of 24 h is half, so 250 of 500.
    // With 6480 s passed the share is 6480 / 86400 = 0.075, which gives 37.5.
    EXPECT_EQ(PiggyCoinLabel(43200, 24, 500), "250.0");
    EXPECT_EQ(PiggyCoinLabel(0, 24, 500), "500.0");
    EXPECT_EQ(PiggyCoinLabel(86400 - 6480, 24, 500), "37.5");
    EXPECT_EQ(ThousandsLabel(5000), "5k");
    // The rest below a full thousand is cut off, and amounts under 1000 are shown unchanged.
    EXPECT_EQ(ThousandsLabel(12500), "12k");
    EXPECT_EQ(ThousandsLabel(500), "500");
}

struct CountdownClockTest : testing::Test {
    QTemporaryDir dir;
    platform::Preferences prefs{dir.filePath("prefs.sqlite")};
    engine::Lifetime hub;
    CountdownClock clock{prefs, hub.watch()};

    void Seconds(int count) {
        for (int i = 0; i < count * 10; ++i) engine::RunFrame(0.1);
    }
};

TEST_F(CountdownClockTest, TheServerTimeSetsTheDailyResetAndTheCounters) {
    EXPECT_EQ(clock.dailyResetTime(), 86400);
    EXPECT_EQ(clock.currentTime(), 86400);
    clock.TakeServerTime("21", "59", "30");
    // 21:59:30 is 21 * 3600 + 59 * 60 + 30 = 79170 s into the day, which leaves 86400 - 79170 =
    // 7230 s until the reset.
    EXPECT_EQ(clock.dailyResetTime(), 7230);
    EXPECT_EQ(clock.currentTime(), 79170);
    EXPECT_EQ(clock.piggyTime, 79170);
    EXPECT_EQ(clock.rudidChallengeTime, 79170);
    EXPECT_EQ(FormatCountdown(clock.StepDailyReset()), "02:00:29");
    clock.StoreDailyReset();
    EXPECT_EQ(prefs.GetInt("DailyMissionTime"), 7229);

    clock.TakeServerTime("xx", "", "5");
    // Parts that are not numbers count as zero, so only the 5 seconds remain.
    EXPECT_EQ(clock.currentTime(), 5);

    clock.setDailyResetTime(0);
    // The countdown stops at zero instead of going negative.
    EXPECT_EQ(clock.StepDailyReset(), 0);
    EXPECT_EQ(clock.dailyResetTime(), 0);
}

TEST_F(CountdownClockTest, StartingACountdownAgainReplacesIt) {
    int ticks = 0;
    clock.Start("DisplayDailyResetTime", [&] { ++ticks; });
    Seconds(2);
    clock.Start("DisplayDailyResetTime", [&] { ++ticks; });  // the map is entered again
    Seconds(1);
    // Counting from here leaves out the ticks that come at once with each start, so ten seconds
    // give exactly ten.
    const int before = ticks;
    Seconds(10);
    EXPECT_EQ(ticks - before, 10);  // one tick a second, not two
}

TEST_F(CountdownClockTest, AFlaggedCountdownStartsOnceAndStopsFromItsOwnTick) {
    int ticks = 0;
    auto tick = [&] {
        // A true flag means stopped: starting clears it and Stop sets it again. The third tick
        // stops its own countdown, so the clock has to cope with a removal while it is calling the
        // tick.
        if (++ticks == 3) clock.Stop(clock.invokePiggyTime, "DisplayPiggyTime");
    };
    EXPECT_TRUE(clock.StartIfStopped(clock.invokePiggyTime, "DisplayPiggyTime", tick));
    EXPECT_FALSE(clock.invokePiggyTime);
    EXPECT_FALSE(clock.StartIfStopped(clock.invokePiggyTime, "DisplayPiggyTime", tick));
    engine::RunFrame(0.01);
    EXPECT_EQ(ticks, 1);  // the first tick comes at once
    Seconds(6);
    // Six seconds would have allowed more ticks, so the stop took effect at the third.
    EXPECT_EQ(ticks, 3);
    EXPECT_TRUE(clock.invokePiggyTime);
    EXPECT_FALSE(clock.Running("DisplayPiggyTime"));
}

TEST_F(CountdownClockTest, CountdownsEndWithTheirOwner) {
    int ticks = 0;
    clock.Start("DisplayRouletteTime", [&] { ++ticks; });
    Seconds(1);
    hub.End();
    const int before = ticks;
    Seconds(3);
    EXPECT_EQ(ticks, before);
}

}  // namespace
