import QtQuick
import QtQuick3D
import Tolvane

// The match's two cameras in an arena: the 3D rig, which looks at the board's centre from the human's
// side and swivels round it, and the top view straight above. `live` is the one the arena draws
// through: the top view while the hub asks for it (or a picture of the top view), else the rig's.
Node {
    id: cameras
    property var arena: null
    readonly property alias rig: rig
    readonly property alias top: top
    readonly property Camera live: arena && (arena.orthographic || arena.topView) ? top : rig.camera

    readonly property real aspect: arena ? arena.height / Math.max(1, arena.width) : 2340 / 1080
    readonly property real horizontalFoV: arena ? arena.horizontalFoV : 43
    readonly property real verticalFoV: 2 * Math.atan(Math.tan(horizontalFoV * Math.PI / 360) * aspect) * 180 / Math.PI
    readonly property size dais: arena ? arena.daisSize : Qt.size(10, 10)
    // The rig's camera stands back until the dais fills the screen's width, and far enough that the
    // dais's near edge stays above the HUD's bottom row: its angle under the horizon is at most the pitch and
    // seven tenths of the lower half of the view.
    readonly property real nearEdgeAngle: (-pitch + 0.35 * verticalFoV) * Math.PI / 180
    readonly property real distance: {
        const t = Math.tan(nearEdgeAngle), p = -pitch * Math.PI / 180
        const depthFit = t * (dais.height + 0.8) / 2 / Math.max(0.05, t * Math.cos(p) - Math.sin(p))
        return Math.max((dais.width + 1.5) / (2 * Math.tan(horizontalFoV * Math.PI / 360)), depthFit)
    }
    // The shares of the screen's height that the HUD takes in the top view: above, the rivals' panels and the
    // round counter under them; below, the hand and the die, and the boosters' buttons over them. The top
    // view keeps the board between them.
    readonly property real hudTop: 0.16
    readonly property real hudBottom: 0.19
    // The top view's height: the dais just fits the screen's width, or the band between the HUD's rows.
    readonly property real topHeight: Math.max((dais.width + 1.2) / (2 * Math.tan(horizontalFoV * Math.PI / 360)),
                                               (dais.height + 1.2) / ((1 - hudTop - hudBottom) * 2 * Math.tan(verticalFoV * Math.PI / 360)))
    // The band's middle lies above the screen's: the view stands off towards the player by as much.
    readonly property real topShift: (hudBottom - hudTop) / 2 * 2 * topHeight * Math.tan(verticalFoV * Math.PI / 360)
    // How far the rig's view tips down onto the board.
    readonly property real pitch: -50

    // The rig's yaw is read from this turned holder, so that it rests at 180 degrees with the camera on the
    // human's side of the board, and swivels between its limits either way.
    Node {
        eulerRotation.y: 180

        MatchCameraRig {
            id: rig
            eulerRotation: Qt.vector3d(cameras.pitch, 180, 0)
            startPosition: Qt.vector3d(0, 0, 0)
            // In the game's left-handed world a positive pitch looks down.
            startRotation: Qt.vector3d(-cameras.pitch, 0, 0)
            distance: cameras.distance
            fieldOfView: cameras.verticalFoV
            topCamera: top
        }
    }

    MatchTopCamera {
        id: top
        position: Qt.vector3d(0, cameras.topHeight, cameras.topShift)
        aboveBoard: cameras.topHeight
        towardsPlayer: cameras.topShift
    }
}
