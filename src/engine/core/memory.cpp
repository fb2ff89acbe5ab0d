#include "engine/core/memory.h"

#include <malloc.h>

#include <vector>

#include "engine/core/frame.h"

namespace engine {
namespace {

// Frames between the request and the trim: the renderer frees a scene's buffers when it next draws.
constexpr int kTrimDelayFrames = 10;
int framesToTrim = 0;

std::vector<std::function<void()>>& releases() {
    static std::vector<std::function<void()>> all;
    return all;
}

}  // namespace

void LimitHeap() {
#ifdef __GLIBC__
    // A fixed threshold keeps the allocator from raising it after each large free, which would otherwise
    // move every later mesh and texture into the heap, where its pages are never returned.
    mallopt(M_ARENA_MAX, 2);
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    // The software renderer takes and frees some tens of megabytes in small blocks every frame: a heap
    // that handed them back each time would fault them in again on the next frame, which cost a fifth of
    // the frame. The trim after a scene unloads still returns all of it.
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
#endif
}

void BeforeFreedMemoryReturns(std::function<void()> release) {
    releases().push_back(std::move(release));
}

void ReturnFreedMemorySoon() {
    static bool registered = false;
    if (!registered) {
        registered = true;
        OnEveryFrame(FramePhase::EndOfFrame, [] {
            if (framesToTrim > 0 && --framesToTrim == 0) {
                for (const auto& release : releases()) release();
#ifdef __GLIBC__
                malloc_trim(0);
#endif
            }
        });
    }
    framesToTrim = kTrimDelayFrames;
}

}  // namespace engine
