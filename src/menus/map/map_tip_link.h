#pragma once
// The arena map's first tip, which the tutorials install: while the player has not seen it, the map shows
// no arena and hands over to it. Without it the map draws itself whole.
#include <functional>

struct MapTipLink {
    std::function<void()> showFirstTip;

    static MapTipLink& Get() {
        static MapTipLink link;
        return link;
    }
};
