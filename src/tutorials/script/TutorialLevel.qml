import QtQuick
import QtQuick3D
import Tolvane
import Tolvane.Engine

// The tutorial match: Thar's board by day, the player against one scripted bot, with the sage speaking
// between the turns.
Item {
    id: level

    width: parent ? parent.width : 1080
    height: parent ? parent.height : 2340

    ArenaView {
        id: arenaView

        anchors.fill: parent
        objectName: "arena"
        name: "Thar"
        matchCamera: cameras.live

        Node {
            objectName: "match"

            Behaviour {
                kind: "LevelMatch"
                property string arena: "Thar"
                property bool botsOnly: false
                property var cameraRig: cameras.rig
                property var topCamera: cameras.top
            }
        }
        MatchCameras {
            id: cameras

            arena: arenaView
        }
        // The cells, groups and warriors the match's set-up makes, made while the scene loads and hidden
        // here until it takes them.
        Node {
            objectName: "madeAhead"
            property string board: arenaView.name
            visible: false
        }
    }
    // Taps on the board, in window pixels; the match picks what lies under them.
    Item {
        id: boardTaps

        objectName: "boardTaps"
        anchors.fill: parent
        property point tapPoint
        signal clicked

        TapHandler {
            onTapped: point => {
                boardTaps.tapPoint = boardTaps.mapToItem(null, point.position.x, point.position.y);
                boardTaps.clicked();
            }
        }
    }
    BoardSwipeArea {
        cameraController: cameras.rig
    }
    GameHud {
        camera: arenaView.camera
        arena: arenaView
    }
    CoinCounter {
        mainCamera: arenaView.camera
        counterX: 40
        counterY: level.height - 600
    }
    MatchBanners {}
    HamburgerMenu {}
    Item {
        anchors.fill: parent

        Behaviour {
            kind: "FtueManager"
            property string turnTable: "tutorials/tutorial_turns.json"
        }
        NarratorView {}
    }
}
