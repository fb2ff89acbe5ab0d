#pragma once
// The process's heap: how freed memory goes back to the system. The software renderer's threads and the
// scene loads allocate and free large blocks; left to the allocator's defaults, a freed scene's memory
// stays resident.
namespace engine {

// Sets the allocator's policy: few arenas, and large blocks mapped on their own and unmapped when freed.
void LimitHeap();

// Hands the heap's freed pages back to the system a few frames from now, once the renderer has let go of
// what a destroyed scene drew with. Repeated calls before then make one.
void ReturnFreedMemorySoon();

}  // namespace engine
