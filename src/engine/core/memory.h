#pragma once
// The process's heap: how freed memory goes back to the system. The software renderer's threads and the
// scene loads allocate and free large blocks; left to the allocator's defaults, a freed scene's memory
// stays resident.
#include <functional>

namespace engine {

// Sets the allocator's policy: few arenas, and large blocks mapped on their own and unmapped when freed.
void LimitHeap();

// Adds what runs just before the heap hands freed pages back after a scene unloads: caches above the heap
// (pictures, compiled templates, the script heap, the window's cached buffers) let go first, so that their
// pages go back too.
void BeforeFreedMemoryReturns(std::function<void()> release);

// Hands the heap's freed pages back to the system a few frames from now, once the renderer has let go of
// what a destroyed scene drew with. Repeated calls before then make one.
void ReturnFreedMemorySoon();

}  // namespace engine
