import QtQuick
import Tolvane
import Tolvane.Engine

// The tips of the story book, above its content: one line in the screen's template hosts them, and the
// screen raises its tips through `OFTUEController::instance()`.
Item {
    anchors.fill: parent
    z: 100

    Behaviour {
        kind: "OFTUEController"
        property string tipList: "tutorials/story_tips.json"
    }
    TipCanvas {}
}
