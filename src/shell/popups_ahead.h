#pragma once
// The popups kept made ahead. A heavy popup (the shop, the settings, the wheel) takes longer to make than a
// frame may last, and it is asked for with a tap that expects it in that same frame. While the map is shown
// with nothing over it, the popups named for it are made over the frames, one at a time, their behaviours
// asleep; a popup asked for then takes its copy and wakes it (bind, Awake, OnEnable) as a fresh one would
// be, in the same call. A taken copy is made again the next time the map is idle. The copies go while a
// level is loaded, so that a match holds none of them.
#include <memory>
#include <vector>

#include "core/shared_enums.h"
#include "engine/runtime/node.h"

namespace engine {
class MadeCopy;
}
struct ScreenTemplate;

class PopupsAhead {
public:
    // What the hub is doing, each frame: idle on the map (copies are made), busy elsewhere (the copies made
    // are kept, none is begun), or away in a match (the copies go).
    enum class Menus { Idle, Busy, Away };

    PopupsAhead();
    ~PopupsAhead();
    PopupsAhead(const PopupsAhead&) = delete;
    PopupsAhead& operator=(const PopupsAhead&) = delete;

    // The popups to keep made, in the order they are made; the copies of others go.
    void Keep(const std::vector<ScreenTemplate>& popups);
    // Once a frame, with the parent the popups are shown under.
    void Update(const engine::Node& parent, Menus menus);
    // The popup's kept copy, moved under the parent and woken; empty when none is kept for that parent.
    // One still being made is finished first. Throws BindError as a fresh copy would.
    engine::Node Take(ScreenNames popup, const engine::Node& parent);
    // Whether a copy of the popup is kept and wholly made.
    bool Ready(ScreenNames popup) const;

private:
    struct Copy;
    void Drop();
    Copy* Find(ScreenNames popup) const;

    std::vector<ScreenTemplate> kept;
    std::vector<std::unique_ptr<Copy>> copies;
    engine::Node under;
};
