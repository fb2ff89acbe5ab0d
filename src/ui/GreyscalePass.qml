import QtQuick
import Tolvane

// Draws an item drained of its colour by `weight`: 0 keeps it as it is, at no cost; above 0 the item draws
// once into a texture of the pixels it covers, and from there through the grey shader. The software
// renderer runs no shaders: there a veil of slate mutes the colours instead.
Item {
    id: pass

    property Item source: null
    property real weight: 0
    readonly property bool gpu: GraphicsInfo.api !== GraphicsInfo.Software
    readonly property bool active: gpu && weight > 0 && source !== null

    // The window's pixels under the pass.
    function drawnSize() {
        const scale = Theme.pixelsPerUnit(pass)
        return Qt.size(Math.ceil(pass.width * scale), Math.ceil(pass.height * scale))
    }

    ShaderEffectSource {
        id: captured

        anchors.fill: parent
        visible: false
        sourceItem: pass.active ? pass.source : null
        hideSource: pass.active
        textureSize: pass.drawnSize()
    }
    ShaderEffect {
        property variant source: captured
        property real weight: pass.weight

        anchors.fill: parent
        visible: pass.active
        fragmentShader: Theme.shaderUrl("greyscale")
    }
    Rectangle {
        anchors.fill: parent
        visible: !pass.gpu && pass.weight > 0
        color: Theme.ash
        opacity: 0.55 * Math.min(1, pass.weight)
    }
}
