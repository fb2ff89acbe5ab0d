import QtQuick
import QtQuick3D
import Tolvane
import Tolvane.Engine

// The level template: every arena's level scene is this one, named for its arena. The match lays the
// arena's board out round the scenery, seats the players and throws the die beside each seat in turn. A tap
// on the board reaches the player's die and warriors.
Item {
    id: level
    width: parent ? parent.width : 1080
    height: parent ? parent.height : 2340

    ArenaView {
        id: arenaView
        anchors.fill: parent
        objectName: "arena"
        // The scene is named for its arena, the balancing runs' scene for Ziruri; a scene loaded over frames
        // has its name while it is made, and so makes its own arena's scenery once.
        name: level.objectName === "GamePlay_Ziruri_Sim" ? "Ziruri" : level.objectName !== "" ? level.objectName : "Dandak"
        matchCamera: cameras.live

        Node {
            objectName: "match"

            Behaviour {
                kind: "LevelMatch"
                property string arena: ""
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
        signal clicked()

        TapHandler {
            onTapped: (point) => {
                boardTaps.tapPoint = boardTaps.mapToItem(null, point.position.x, point.position.y)
                boardTaps.clicked()
            }
        }
    }

    // Over the board's taps while swipes are on: it turns the 3D view and hands taps on to the match.
    BoardSwipeArea {
        id: swipeArea
        cameraController: cameras.rig
    }

    // Over the board's taps, so that a control of the HUD takes its own.
    GameHud {
        camera: arenaView.camera
        arena: arenaView
        menu: hamburgerMenu
    }
    // Coins fly from the board to the counter over the human's panel; the coin cell keeps the total.
    CoinCounter {
        mainCamera: arenaView.camera
        counterX: 40
        counterY: level.height - 600
    }
    MatchBanners {}
    HamburgerMenu {
        id: hamburgerMenu
    }
    MatchTips {}
}
