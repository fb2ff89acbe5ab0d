import QtQuick
import Tolvane
import Tolvane.Engine

// The tips of a level scene's match, above the board and the HUD.
Item {
    anchors.fill: parent
    z: 100

    Behaviour {
        kind: "OFTUEController"
        property string tipList: "tutorials/match_tips.json"
    }
    TipCanvas {}
}
