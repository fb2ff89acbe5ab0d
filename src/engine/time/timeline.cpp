/*
 * Keeps one process-wide list of items and steps it once per frame. Enlist appends, StepTimeline
 * walks the list, and Remove only sets a flag that the end of the walk acts on, so indices stay
 * valid while items add or remove others. The first touch of the queue builds it and registers the
 * frame callback.
 */
#include "engine/time/timeline.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/clock.h"
#include "engine/core/frame.h"

namespace engine {
namespace {

std::function<Watch()>& DefaultOwnerHook() {
    static std::function<Watch()> hook;
    return hook;
}

std::vector<std::shared_ptr<detail::TimelineItem>>& Queue() {
    static std::vector<std::shared_ptr<detail::TimelineItem>> items;
    static const bool registered = [] {
        OnEveryFrame(FramePhase::Timeline, [] { detail::StepTimeline(); });
        return true;
    }();
    (void)registered;
    return items;
}

}  // namespace

Watch DefaultOwner() {
    if (DefaultOwnerHook()) return DefaultOwnerHook()();
    return ApplicationOwner();
}

void SetDefaultOwner(std::function<Watch()> hook) {
    DefaultOwnerHook() = std::move(hook);
}

Watch ApplicationOwner() {
    static const Lifetime application;
    return application.watch();
}

namespace detail {

TimelineItem::TimelineItem(Watch owner) : owner(std::move(owner)), createdFrame(clock().Frame()) {}

void Enlist(std::shared_ptr<TimelineItem> item) {
    if (item->Owner() == Watch())
        throw std::logic_error("a routine, tween or call needs an owner; none was given");
    Queue().push_back(std::move(item));
}

const std::vector<std::shared_ptr<TimelineItem>>& Items() {
    return Queue();
}

void StepTimeline() {
    auto& items = Queue();
    const long long frame = clock().Frame();
    const double real = clock().RealDeltaTime(), game = clock().DeltaTime();
    // Items made during the walk go to the end and wait for the next frame; index so growth is safe.
    for (size_t i = 0; i < items.size(); ++i) {
        // This copy of the pointer keeps the item alive while it runs; a reference into the vector
        // would dangle once Step enlists something and the storage grows.
        std::shared_ptr<TimelineItem> item = items[i];
        if (item->removed || item->createdFrame >= frame) continue;
        if (!item->OwnerAlive()) {
            item->Remove();
            item->Release();
            continue;
        }
        item->Step(real, game);
    }
    // Erasing waits until here because dropping an entry during the walk would shift the next one
    // into its place and skip its step.
    std::erase_if(items, [](const auto& item) { return item->removed; });
}

}  // namespace detail
}  // namespace engine
