import QtQuick
import QtQuick3D

// The lights of a 3D scene: a warm key that casts the board's shadows and a cool fill from the other side,
// by day; a cool moon and a dim indigo fill by night (torches are the scene's own point lights).
Node {
    id: rig

    property bool night: false
    property real keyBrightness: night ? 0.6 : 1.25
    property color keyColor: night ? "#7F9CFF" : "#FFE0B0"
    property color fillColor: night ? "#3C3A8C" : "#9CC4FF"
    property color ambientColor: night ? "#1C2366" : "#3A3450"
    property real shadowSize: 14            // the board area that casts, in scene units

    readonly property DirectionalLight key: keyLight

    DirectionalLight {
        id: keyLight
        eulerRotation: Qt.vector3d(-52, -38, 0)
        color: rig.keyColor
        brightness: rig.keyBrightness
        ambientColor: rig.ambientColor
        castsShadow: true
        shadowMapQuality: Light.ShadowMapQualityHigh
        shadowFactor: rig.night ? 60 : 80
        shadowFilter: 6
        shadowBias: 0.02
        shadowMapFar: rig.shadowSize * 3
    }

    DirectionalLight {
        eulerRotation: Qt.vector3d(-25, 150, 0)
        color: rig.fillColor
        brightness: rig.night ? 0.25 : 0.4
        castsShadow: false
    }
}
