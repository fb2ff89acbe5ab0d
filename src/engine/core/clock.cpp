/*
 * Adds each frame's real seconds to the running times and derives the date from the system clock,
 * or from a pinned moment plus the real time since, with jumps added last.
 */
#include "engine/core/clock.h"

namespace engine {

QDateTime Clock::Now() const {
    QDateTime base = datePinned ? pinnedAt.addMSecs(int64_t((realTime - pinnedRealTime) * 1000))
                                : QDateTime::currentDateTime();
    return base.addMSecs(dateOffsetMs);
}

void Clock::PinDate(const QDateTime& at) {
    datePinned = true;
    pinnedAt = at;
    pinnedRealTime = realTime;
    dateOffsetMs = 0;
}

void Clock::Advance(double realSeconds) {
    // A negative step counts as zero, so neither time runs backwards, yet the frame is still
    // counted.
    realDelta = realSeconds < 0 ? 0 : realSeconds;
    realTime += realDelta;
    gameTime += realDelta * timeScale;
    ++frame;
}

Clock& clock() {
    static Clock instance;
    return instance;
}

}  // namespace engine
