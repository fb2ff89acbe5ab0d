/*
 * Checks three small sets of shared helpers: number texts for display, speeds that depend on the
 * running match, and the fixed titles used in simulation logs. The speeds are computed at each
 * call from the match probe, so changing the probe is enough to change them.
 */
#include <gtest/gtest.h>

#include "core/constant_vars.h"
#include "core/helper_script.h"
#include "core/running_match.h"

namespace {

TEST(NumberFormat, GroupsThousandsAndCutsShortForms) {
    struct Case {
        const char* number;
        bool shortForm;
        const char* shown;
    };
    // Grouping starts at five digits, so 1000 stays plain. Short forms start there too and keep
    // one decimal: 1234567890 is 1234.567 million, cut to 1234.5 and then grouped as 1,234.5m.
    const Case cases[] = {
        {"0", false, "0"},           {"1000", false, "1000"},       {"9999", true, "9999"},
        {"12345", false, "12,345"},  {"123456", false, "123,456"},  {"1234567", false, "1,234,567"},
        {"12345", true, "12.3K"},    {"12999", true, "12.9K"},  // cut, not rounded
        {"999999", true, "999.9K"},  {"1000000", true, "1.0m"},     {"1234567", true, "1.2m"},
        {"12345678", true, "12.3m"}, {"123456789", true, "123.4m"}, {"1234567890", true, "1,234.5m"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HelperScript::ModifyNumberFormat(c.number, c.shortForm), c.shown)
            << c.number << (c.shortForm ? " short" : "");
}

TEST(GameSpeed, FollowsTheKindOfMatch) {
    EXPECT_FLOAT_EQ(ConstantVars::DEFAULT_SPEED(), 1.0f);
    EXPECT_FLOAT_EQ(ConstantVars::CAPTURE_SPEED(), 1.0f);
    SetMatchProbe([] { return std::optional(RunningMatch{}); });
    // An ordinary match runs at 1.4 and a tutorial at 1.2, while captures take 0.8 in both.
    // Emptying the probe at the end brings back 1 and keeps the match from later tests.
    EXPECT_FLOAT_EQ(ConstantVars::DEFAULT_SPEED(), 1.4f);
    EXPECT_FLOAT_EQ(ConstantVars::CAPTURE_SPEED(), 0.8f);
    SetMatchProbe([] { return std::optional(RunningMatch{.tutorial = true}); });
    EXPECT_FLOAT_EQ(ConstantVars::DEFAULT_SPEED(), 1.2f);
    EXPECT_FLOAT_EQ(ConstantVars::CAPTURE_SPEED(), 0.8f);
    SetMatchProbe({});
    EXPECT_FLOAT_EQ(ConstantVars::DEFAULT_SPEED(), 1.0f);
}

TEST(SimulationTitles, TheIrregularTitlesAreKeptAsTheLogReadersExpect) {
    // The comparison is of characters, not pointers. A title that does not fit its constant's name
    // is intended, and tidying it would break the readers that look for the text.
    EXPECT_STREQ(ConstantVars::Arrows3Trigg, "Arrows3 Triggers");
    EXPECT_STREQ(ConstantVars::Arrows6Trigg, "Arrows5 Triggers");
    EXPECT_STREQ(ConstantVars::PlusSix6Success, "PlusSix5 Success");
    EXPECT_STREQ(ConstantVars::Revive1Success, "Revive1Success");
    EXPECT_STREQ(ConstantVars::TotalDoublerCards, "Number of Doubler Cards");
    EXPECT_STREQ(ConstantVars::CheatdiceTriggSuccessCount, "Total Cheatdice Trigg Success");
    EXPECT_STREQ(ConstantVars::warrior2State, "warrior2 State");
}

}  // namespace
