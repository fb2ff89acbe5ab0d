import QtQuick
import Tolvane
import Tolvane.Engine

// A page that detects swipes over its whole area.
Item {
    anchors.fill: parent

    Behaviour {
        kind: "SwipeManagerUI"
    }
    SwipeArea {
        id: swipeArea
        objectName: "swipeArea"
    }
}
