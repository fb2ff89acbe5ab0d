#include "engine/runtime/frame_rate.h"

#include <deque>

#include "engine/core/clock.h"
#include "engine/core/frame.h"

namespace engine {
namespace {

constexpr double kWindow = 1.0;

// The real times at which the frames of the last second ended.
std::deque<double>& stamps() {
    static std::deque<double> list;
    return list;
}

void Stamp() {
    const double now = clock().RealTime();
    auto& list = stamps();
    // A clock that went back (a new test's clock) starts the count afresh.
    if (!list.empty() && now < list.back()) list.clear();
    list.push_back(now);
    while (list.size() > 2 && now - list[1] >= kWindow) list.pop_front();
}

}  // namespace

void CountFrames() {
    static bool counting = false;
    if (counting) return;
    counting = true;
    OnEveryFrame(FramePhase::EndOfFrame, Stamp);
}

double FrameRate() {
    const auto& list = stamps();
    if (list.size() < 2) return 0;
    const double span = list.back() - list.front();
    return span > 0 ? double(list.size() - 1) / span : 0;
}

}  // namespace engine
