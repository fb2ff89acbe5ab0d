import QtQuick
import QtQuick3D

// A soft dark pool under a piece where it meets the ground; the key light's shadow alone leaves toys
// floating. Lies flat; `size` is its diameter in scene units.
Model {
    id: shadow
    property real size: 1
    property real strength: 0.55

    source: "#Rectangle"
    eulerRotation.x: -90
    scale: Qt.vector3d(size / 100, size / 100, 1)
    castsShadows: false
    receivesShadows: false
    materials: CustomMaterial {
        property real strength: shadow.strength
        shadingMode: CustomMaterial.Unshaded
        sourceBlend: CustomMaterial.SrcAlpha
        destinationBlend: CustomMaterial.OneMinusSrcAlpha
        depthDrawMode: Material.NeverDepthDraw
        vertexShader: "contact_shadow_vertex.glsl"
        fragmentShader: "contact_shadow_fragment.glsl"
    }
}
