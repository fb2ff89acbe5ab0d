import QtQuick
import QtQuick3D
import Tolvane
import Tolvane.Engine

// Thar's level: the desert arena round its board, where the seats' warriors race and the match's die is
// thrown beside each seat in turn.
Item {
    id: level
    width: parent ? parent.width : 1080
    height: parent ? parent.height : 2340

    ArenaView {
        id: arena
        anchors.fill: parent
        objectName: "arena"
        name: "Thar"

        Node {
            objectName: "match"

            Behaviour {
                kind: "LevelMatch"
                property string arena: "Thar"
            }
        }
    }

    GameHud {
        camera: arena.camera
    }
}
