import QtQuick
import Tolvane

// A level scene's view of its arena, without the match.
Item {
    width: parent ? parent.width : 1080
    height: parent ? parent.height : 2340
    ArenaView {
        objectName: "arena"
        anchors.fill: parent
    }
}
