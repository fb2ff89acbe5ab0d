/*
 * Checks the building of reminders and the dictionary look-up with plain values, without a game or
 * services. The starting time is passed in, so fire times can be compared exactly.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/common_utilities.h"
#include "core/reminders.h"

namespace {

TEST(Reminders, FourRemindersOneToFourDaysAfterTheAbsenceBegins) {
    const QDateTime now(QDate(2026, 3, 1), QTime(21, 15));
    const auto reminders = Reminders::ForAbsence(now);
    ASSERT_EQ(reminders.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(reminders[i].fireTime, now.addDays(i + 1));
        EXPECT_EQ(reminders[i].title, "Tolvane");
        EXPECT_EQ(reminders[i].channelId, "Thistlecrown");
        EXPECT_TRUE(reminders[i].bigText);
        const auto intent = nlohmann::json::parse(reminders[i].intentData.toStdString());
        // Comparing parsed JSON ignores spacing and key order; the check of the raw text after the
        // loop pins those too.
        EXPECT_EQ(intent, (nlohmann::json{{"title", "Notification 1"}, {"data", "200"}}));
    }
    EXPECT_EQ(reminders[0].text,
              QString::fromUtf8("It's tolvaning time in Hastinapur \xE2\x9A\x94\xEF\xB8\x8F"));
    EXPECT_EQ(reminders[0].intentData, R"({"title": "Notification 1", "data": "200"})");
    // The delay is in days and may be a fraction: 0.5 is 43200 seconds, so 21:15 becomes 9:15 the
    // next morning.
    EXPECT_EQ(Reminders::Make("T", "B", 0.5, now).fireTime, now.addSecs(12 * 3600));
}

TEST(DictionaryLookUps, TheFirstMatchingKeyInOrderWins) {
    int calls = 0;
    const auto count = [&] { ++calls; };
    // Both "discord" and "disc" occur in the address looked up below, so the order of the entries
    // decides, and "never" would show that a later one had won.
    const engine::OrderedMap<QString, QString> links{
        {"instagram", "insta_pressed"}, {"discord", "discord_pressed"}, {"disc", "never"}};
    EXPECT_EQ(CommonUtilities::CheckDictionaryWithAction(links, "https://discord.gg/tolvane", count),
              "discord_pressed");
    EXPECT_EQ(calls, 1);
    // A miss returns a null string, or -1 for numbers as below, and leaves the callback uncalled.
    EXPECT_TRUE(CommonUtilities::CheckDictionaryWithAction(links, "https://x.com", count).isNull());
    EXPECT_EQ(calls, 1);

    const engine::OrderedMap<QString, int> codes{{"Daily1", 1}, {"Daily2", 2}};
    EXPECT_EQ(CommonUtilities::CheckDictionaryWithAction(codes, "Daily2"), 2);  // no callback given
    // Keys are matched with their case, so "daily2" does not find "Daily2".
    EXPECT_EQ(CommonUtilities::CheckDictionaryWithAction(codes, "daily2", count), -1);
    EXPECT_EQ(calls, 1);
}

}  // namespace
