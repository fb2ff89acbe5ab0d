#pragma once
// How many objects of a kind are alive, for a member of that kind: what shows that a closed arena let go of
// its meshes. Objects of the kit are made and deleted on the main thread only.
namespace engine {

template <typename Kind>
class LiveCount {
public:
    LiveCount() { ++count; }
    LiveCount(const LiveCount&) { ++count; }
    LiveCount& operator=(const LiveCount&) = default;
    ~LiveCount() { --count; }
    static int Live() { return count; }

private:
    static inline int count = 0;
};

// The kit's meshes (every form and scatter) alive now.
int LiveKitMeshes();

}  // namespace engine
