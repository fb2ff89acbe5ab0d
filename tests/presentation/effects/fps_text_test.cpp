// The frame-rate text counts the frames of each polling period and shows their rate, rounded to the
// nearest whole number with halves going to the even one.
#include <gtest/gtest.h>

#include "presentation/effects/fps_text.h"

namespace {

std::vector<QString> Texts(FpsCount& count, const std::vector<double>& frames) {
    std::vector<QString> texts;
    for (double seconds : frames)
        if (std::optional<QString> text = count.Frame(seconds)) texts.push_back(*text);
    return texts;
}

TEST(FpsText, ASteadySixtyShowsSixtyOnceASecond) {
    FpsCount count;
    const std::vector<QString> texts = Texts(count, std::vector<double>(181, 1.0 / 60));
    ASSERT_GE(texts.size(), 2u);
    ASSERT_LE(texts.size(), 3u);
    for (const QString& text : texts) EXPECT_EQ(text, "60 FPS");
    EXPECT_LT(count.time, count.pollingTime) << "the period's overshoot carries into the next";
}

TEST(FpsText, HalvesGoToTheEvenNumber) {
    struct Case {
        std::vector<double> frames;
        const char* text;
    };
    const Case cases[] = {
        {{0.25, 0.25, 0.25, 0.25, 1.0}, "2 FPS"},              // 2.5
        {{0.25, 0.25, 0.25, 0.25, 0.25, 0.25, 0.5}, "4 FPS"},  // 3.5
    };
    for (const Case& c : cases) {
        FpsCount count{.pollingTime = 2};
        EXPECT_EQ(Texts(count, c.frames), std::vector<QString>{c.text});
        EXPECT_EQ(count.frameCount, 0);
    }
}

}  // namespace
