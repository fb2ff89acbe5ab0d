/*
 * Keeps the newest log lines in one process-wide store that several threads may write to. Log
 * passes a line to Add, which stamps it with a frame, echoes it if asked, stores it and drops the
 * oldest beyond the capacity. One mutex guards the lines, counters, last frame and echo flag, and
 * readers get copies.
 */
#include "engine/data/log.h"

#include <QCoreApplication>
#include <QThread>
#include <cstdio>

#include "engine/core/clock.h"

namespace engine {
namespace {

const char* Tag(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "";
}

bool OnMainThread() {
    const QCoreApplication* app = QCoreApplication::instance();
    // With no application object there is no thread to compare with, so the caller counts as the
    // main thread.
    return !app || app->thread() == QThread::currentThread();
}

}  // namespace

void LogStore::Add(LogLevel level, std::string_view text) {
    // The clock belongs to the main thread; a line from another thread takes the frame of the latest line.
    const bool mainThread = OnMainThread();
    LogLine line{level, mainThread ? clock().Frame() : 0, std::string(text)};
    std::lock_guard lock(mutex);
    if (mainThread)
        lastFrame = line.frame;
    else
        line.frame = lastFrame;
    // Echoing under the lock keeps stderr in the same order as the store.
    if (echo) fmt::print(stderr, "[{} {}] {}\n", line.frame, Tag(level), line.text);
    lines.push_back(std::move(line));
    while (lines.size() > capacity) lines.pop_front();
    ++revision;
    ++counts[int(level)];
}

std::vector<LogLine> LogStore::Lines() const {
    std::lock_guard lock(mutex);
    return {lines.begin(), lines.end()};
}

uint64_t LogStore::Revision() const {
    std::lock_guard lock(mutex);
    return revision;
}

uint64_t LogStore::Count(LogLevel level) const {
    std::lock_guard lock(mutex);
    return counts[int(level)];
}

void LogStore::Clear() {
    std::lock_guard lock(mutex);
    lines.clear();
    for (uint64_t& count : counts) count = 0;
    // The revision goes up rather than back to 0, so a viewer that compares revisions also notices
    // the clearing.
    ++revision;
}

void LogStore::SetEcho(bool on) {
    std::lock_guard lock(mutex);
    echo = on;
}

LogStore& logStore() {
    static LogStore store;
    return store;
}

void Log(LogLevel level, std::string_view text) {
    logStore().Add(level, text);
}

}  // namespace engine
