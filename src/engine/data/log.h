#pragma once
// The engine's log: a bounded store of the latest lines, each with its level and frame, which the log viewer
// shows, echoed to stderr. engine::Log always writes; DebugLogger (the game's diagnostic calls) writes only
// in builds that define ENABLE_LOG, and costs nothing in the others.
#include <fmt/format.h>

#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/qt_format.h"

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level = LogLevel::Info;
    int64_t frame = 0;  // the clock's frame when the line was written
    std::string text;
};

// Safe to use from any thread.
class LogStore {
public:
    explicit LogStore(size_t capacity = 500) : capacity(capacity) {}

    void Add(LogLevel level, std::string_view text);
    // The kept lines, oldest first.
    std::vector<LogLine> Lines() const;
    // Grows with every line added, so that a viewer redraws only when it has changed.
    uint64_t Revision() const;
    // Lines of this level added since the start or the last Clear, including those no longer kept.
    uint64_t Count(LogLevel level) const;
    void Clear();

    // Whether lines are also written to stderr; on by default.
    void SetEcho(bool on);

private:
    mutable std::mutex mutex;
    size_t capacity;
    std::deque<LogLine> lines;
    uint64_t revision = 0;
    int64_t lastFrame = 0;
    uint64_t counts[3] = {};
    bool echo = true;
};

LogStore& logStore();

void Log(LogLevel level, std::string_view text);

}  // namespace engine

class DebugLogger {
public:
#ifdef ENABLE_LOG
    static constexpr bool enabled = true;
#else
    static constexpr bool enabled = false;
#endif

    static void Log(std::string_view message) {
        Write(engine::LogLevel::Info, message);
    }
    static void LogWarning(std::string_view message) {
        Write(engine::LogLevel::Warning, message);
    }
    static void LogError(std::string_view message) {
        Write(engine::LogLevel::Error, message);
    }

    template <class... Args>
    static void LogFormat(fmt::format_string<Args...> format, Args&&... args) {
        if constexpr (enabled)
            Write(engine::LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void LogWarningFormat(fmt::format_string<Args...> format, Args&&... args) {
        if constexpr (enabled)
            Write(engine::LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void LogErrorFormat(fmt::format_string<Args...> format, Args&&... args) {
        if constexpr (enabled)
            Write(engine::LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

private:
    static void Write(engine::LogLevel level, std::string_view message) {
        if constexpr (enabled) engine::Log(level, message);
    }
};
