import QtQuick
import Tolvane

// An image by asset address ("art/icons/coin"), SVG first, then PNG. It can be tinted, greyed, filled part way
// (horizontal, vertical or radial, as a timer or a bar) and cut to the shape of a mask image.
Item {
    id: picture

    property string source
    property color color: "white"
    property real fillAmount: 1
    // "none", "horizontal", "vertical" or "radial".
    property string fillMethod: "none"
    // Where the fill starts: horizontal 0 left, 1 right; vertical 0 bottom, 1 top; radial 0 bottom, 1 right,
    // 2 top, 3 left.
    property int fillOrigin: 0
    property bool fillClockwise: true
    property bool preserveAspect: true
    property string maskSource
    // 0 in colour, 1 wholly grey.
    property real grey: 0
    readonly property alias status: image.status
    // Decoded beside the frames rather than in the one that makes the picture: for a large one that may show
    // a few frames late, such as a backdrop coming in under its screen's fade.
    property alias asynchronous: image.asynchronous

    // The software renderer runs no shaders; there the picture is drawn plainly, untinted and whole.
    readonly property bool gpu: GraphicsInfo.api !== GraphicsInfo.Software
    readonly property bool shaded: gpu && (color !== Qt.color("white") || maskSource.length > 0 || grey > 0
                                   || (fillMethod !== "none" && fillAmount < 1))

    // Pictures are sized by their layout; an unsized one takes the icon size rather than its file's.
    implicitWidth: 128
    implicitHeight: 128

    ImageFile {
        id: image

        anchors.fill: parent
        address: picture.source
        fillMode: picture.preserveAspect ? Image.PreserveAspectFit : Image.Stretch
        visible: !picture.shaded
    }

    ImageFile {
        id: mask

        anchors.fill: parent
        address: picture.maskSource
        fillMode: Image.Stretch
        visible: false
    }

    ShaderEffect {
        // The shader works on the drawn area of the image, so an aspect-fitted picture fills its own shape.
        x: (parent.width - width) / 2
        y: (parent.height - height) / 2
        width: image.paintedWidth
        height: image.paintedHeight
        visible: picture.shaded && image.status === Image.Ready
        fragmentShader: Theme.shaderUrl("picture")

        property variant source: image
        property variant maskSource: mask.status === Image.Ready ? mask : image
        property color tint: picture.color
        property real fillAmount: picture.fillMethod === "none" ? 1 : Math.max(0, Math.min(1, picture.fillAmount))
        property real fillMethod: Theme.fillMethods.indexOf(picture.fillMethod)
        property real fillOrigin: picture.fillOrigin
        property real clockwise: picture.fillClockwise ? 1 : 0
        property real masked: mask.status === Image.Ready ? 1 : 0
        property real grey: picture.grey
    }
}
