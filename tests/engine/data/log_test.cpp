/*
 * Checks the bounded log store and the logger that writes into a shared one. The store keeps the
 * latest lines, while its counts and revision go on over dropped lines; the logger's calls reach
 * it only in builds that enable them.
 */
#include "engine/data/log.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/core/clock.h"
#include "engine/core/frame.h"

namespace {

using engine::LogLevel;

TEST(LogStore, KeepsTheLatestLinesWithTheirLevelAndFrame) {
    engine::LogStore store(3);
    store.SetEcho(false);
    const uint64_t revision = store.Revision();
    store.Add(LogLevel::Info, "one");
    engine::RunFrame(0.016);
    const int64_t frame = engine::clock().Frame();
    store.Add(LogLevel::Warning, "two");
    // Joined at once, so the order of the lines stays fixed.
    std::thread([&] { store.Add(LogLevel::Error, "three"); }).join();
    store.Add(LogLevel::Info, "four");
    store.Add(LogLevel::Error, "five");

    const auto lines = store.Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "three");
    EXPECT_EQ(lines[0].level, LogLevel::Error);
    EXPECT_EQ(lines[0].frame, frame);  // written from another thread, at the frame of the line before
    EXPECT_EQ(lines[2].text, "five");
    EXPECT_EQ(store.Count(LogLevel::Error), 2u);  // counts outlive the lines dropped
    // "one" and "four"; the first of them has already been dropped.
    EXPECT_EQ(store.Count(LogLevel::Info), 2u);
    EXPECT_EQ(store.Revision(), revision + 5);

    store.Clear();
    EXPECT_TRUE(store.Lines().empty());
    EXPECT_EQ(store.Count(LogLevel::Error), 0u);
}

TEST(DebugLogger, WritesOnlyInBuildsThatEnableTheLog) {
    auto& store = engine::logStore();
    store.SetEcho(false);
    const uint64_t before = store.Revision();
    DebugLogger::Log("plain");
    DebugLogger::LogWarning("careful");
    DebugLogger::LogError("broken");
    DebugLogger::LogFormat("{} of {}", 3, "six");
    DebugLogger::LogWarningFormat("{:.2f}", 2.5);
    DebugLogger::LogErrorFormat("seat {}", "Gold1");
    engine::Log(LogLevel::Warning, "always written");
    store.SetEcho(true);

    const auto lines = store.Lines();
    ASSERT_GE(lines.size(), 1u);
    EXPECT_EQ(lines.back().text, "always written");
    if constexpr (DebugLogger::enabled) {
        // Six logger calls and the direct one. The store is shared with the rest of the process,
        // so the test compares with an earlier revision and looks at lines from the end.
        ASSERT_EQ(store.Revision(), before + 7);
        const auto end = lines.end();
        EXPECT_EQ((end - 4)->text, "3 of six");
        EXPECT_EQ((end - 3)->text, "2.50");
        EXPECT_EQ((end - 3)->level, LogLevel::Warning);
        EXPECT_EQ((end - 2)->level, LogLevel::Error);
    } else {
        EXPECT_EQ(store.Revision(), before + 1);
    }
}

TEST(DebugLogger, FormatsQtText) {
    // The width applies to Qt text too: "Thar" gets two spaces in front to fill six places.
    EXPECT_EQ(fmt::format("{} / {:>6}", QString::fromUtf8("नमस्ते"), QString("Thar")), "नमस्ते /   Thar");
}

}  // namespace
