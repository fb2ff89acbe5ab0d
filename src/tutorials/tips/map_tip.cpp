// The arena map's first tip: the map hands over to it through its link while the player has not seen it,
// and the map's own tip controller, the one created last, shows it.
#include "menus/map/map_tip_link.h"
#include "tutorials/tips/ftue_canvas_controller.h"
#include "tutorials/tips/oftue_controller.h"

namespace {

const bool linked = [] {
    MapTipLink::Get().showFirstTip = [] {
        OFTUEController* tips = OFTUEController::instance();
        if (!tips) return;
        tips->ftueCanvas->MoveDialogueToMiddle();
        tips->TriggerFtue(0, true);
    };
    return true;
}();

}  // namespace
