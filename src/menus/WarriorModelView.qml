import QtQuick
import QtQuick3D
import Tolvane

// A warrior's toy figure on a slow turntable in a transparent 3D view: the menus' portraits on the versus
// cards and the results. `mood` sets the face: "win" laughs, "lost" and "quit" are downcast, anything else
// keeps it calm with a blink now and then.
Item {
    id: portrait

    property int warriorType: 1
    property string mood: ""

    // Drawn at the screen's resolution, not the canvas's, and scaled up to the portrait's size.
    readonly property real pixelScale: Math.max(0.01, Theme.pixelsPerUnit(portrait))

    View3D {
        width: Math.ceil(portrait.width * portrait.pixelScale)
        height: Math.ceil(portrait.height * portrait.pixelScale)
        scale: 1 / portrait.pixelScale
        transformOrigin: Item.TopLeft
        smooth: true
        environment: SceneEnvironment {
            backgroundMode: SceneEnvironment.Transparent
            antialiasingMode: SceneEnvironment.MSAA
            antialiasingQuality: SceneEnvironment.High
        }

        // Framed from the base to the top of the headgear, looking a little down on the face.
        PerspectiveCamera {
            position: Qt.vector3d(0, 0.27, 1.3)
            eulerRotation.x: -5
            fieldOfView: 27
            clipNear: 0.05
            clipFar: 20
        }
        LightRig {
            shadowSize: 1
        }

        Node {
            id: turntable

            // The figure looks along -z; half a turn (give or take the sway) brings its face to the camera.
            SequentialAnimation on eulerRotation.y {
                loops: Animation.Infinite
                NumberAnimation {
                    from: 155
                    to: 205
                    duration: 3200
                    easing.type: Easing.InOutSine
                }
                NumberAnimation {
                    from: 205
                    to: 155
                    duration: 3200
                    easing.type: Easing.InOutSine
                }
            }
            WarriorFigure {
                warriorType: portrait.warriorType
                laugh: portrait.mood === "win" ? 100 : 0
                sad: portrait.mood === "lost" || portrait.mood === "quit" ? 100 : 0
            }
        }
    }
}
