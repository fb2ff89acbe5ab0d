import QtQuick
import QtQuick3D
import Tolvane.Engine

// The lights of a 3D scene: a warm key that casts the board's shadows and a cool fill from the other side,
// by day; a cool moon and a dim indigo fill by night (torches are the scene's own point lights).
// Self-lit, the toy materials draw unshaded and light themselves from these lights' values, which the rig
// shares with them; they then take no shadows and no torchlight.
Node {
    id: rig

    property bool night: false
    property real keyBrightness: night ? 0.6 : 1.25
    property color keyColor: night ? "#7F9CFF" : "#FFE0B0"
    property color fillColor: night ? "#3C3A8C" : "#9CC4FF"
    property color ambientColor: night ? "#1C2366" : "#3A3450"
    property real shadowSize: 14            // the board area that casts, in scene units
    property bool selfLit: false
    property real fillBrightness: night ? 0.25 : 0.4

    readonly property DirectionalLight key: keyLight

    DirectionalLight {
        id: keyLight
        eulerRotation: Qt.vector3d(-52, -38, 0)
        color: rig.keyColor
        brightness: rig.keyBrightness
        ambientColor: rig.ambientColor
        castsShadow: true
        shadowMapQuality: Light.ShadowMapQualityMedium
        shadowFactor: rig.night ? 60 : 80
        shadowFilter: 6
        shadowBias: 0.02
        shadowMapFar: rig.shadowSize * 3
    }

    DirectionalLight {
        id: fillLight
        eulerRotation: Qt.vector3d(-25, 150, 0)
        color: rig.fillColor
        brightness: rig.fillBrightness
        castsShadow: false
    }

    // The shared values: a light shines along its forward direction, so a surface faces it the other way.
    Binding { target: ToyLights; property: "selfLit"; value: rig.selfLit }
    Binding { target: ToyLights; property: "keyDirection"; value: keyLight.forward.times(-1) }
    Binding { target: ToyLights; property: "keyColor"; value: rig.keyColor }
    Binding { target: ToyLights; property: "keyBrightness"; value: rig.keyBrightness }
    Binding { target: ToyLights; property: "fillDirection"; value: fillLight.forward.times(-1) }
    Binding { target: ToyLights; property: "fillColor"; value: rig.fillColor }
    Binding { target: ToyLights; property: "fillBrightness"; value: rig.fillBrightness }
    Binding { target: ToyLights; property: "ambientColor"; value: rig.ambientColor }
}
