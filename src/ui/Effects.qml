import QtQuick
import Tolvane

// Draws its children through the kit's effect shader. The game drives the values by their shader names
// ("_ShineLocation" is `shineLocation`; the table is effect_names.json). At neutral values the children are
// drawn as they are, without the extra pass. The software renderer (the headless game, a machine without a
// GPU) runs no shaders: there the children are drawn plainly, keeping only their opacity and whether they are
// dissolved away.
Item {
    id: fx

    default property alias content: body.data
    // Room around the item for what spills out of it: outlines, halos, shake.
    property real margin: Math.max(outlineWidth * 3, 24)

    property real shineLocation: 0
    property color shineColor: Qt.rgba(1, 0.97, 0.85, 1)
    property real shineWidth: 0.12
    property real shineGlow: 0.9
    property real dissolve: 0
    property real fadeAmount: -0.1
    property real fade: 1
    property color burnColor: Theme.saffron
    property real alpha: 1
    property real outlineAlpha: 0
    property real outlineGlow: 0
    property real outlineWidth: 8
    property color outlineColor: Theme.gold
    property real alphaOutlineBlend: 0
    property real ghostTransparency: 0
    property real ghostColorBoost: 1
    property real ghostBlend: 0
    property real shakeUvSpeed: 0
    property real shakeUvX: 1
    property real shakeUvY: 0
    property real blend: 0
    property real hitEffectBlend: 0
    property color hitColor: Theme.white
    property real contrast: 1
    property real brightness: 0
    property real hsvShift: 0
    property real pinchUvAmount: 0
    property real rotateUvAmount: 0
    property real recharge: 1
    property color rechargeColor: Theme.goldLight

    readonly property bool shining: shineLocation > 0 && shineLocation < 1 && shineColor.a > 0
    readonly property bool gpu: GraphicsInfo.api !== GraphicsInfo.Software
    readonly property bool active: gpu && offNeutral
    readonly property bool offNeutral: shining || dissolve > 0 || fadeAmount > -0.1 || fade < 1 || alpha < 1
                                   || outlineAlpha > 0 || alphaOutlineBlend > 0 || ghostBlend > 0
                                   || shakeUvSpeed !== 0 || blend > 0 || hitEffectBlend > 0 || contrast !== 1
                                   || brightness !== 0 || hsvShift !== 0 || pinchUvAmount !== 0
                                   || rotateUvAmount !== 0 || recharge < 1

    Item {
        id: body

        anchors.fill: parent
        opacity: fx.gpu ? 1 : fx.alpha * (fx.dissolve >= 1 || fx.fadeAmount >= 1 || fx.fade <= 0 ? 0 : 1)
    }

    ShaderEffectSource {
        id: capture

        sourceItem: fx.active ? body : null
        hideSource: fx.active
        sourceRect: Qt.rect(-fx.margin, -fx.margin, fx.width + 2 * fx.margin, fx.height + 2 * fx.margin)
        visible: false
        smooth: true
    }

    ShaderEffect {
        x: -fx.margin
        y: -fx.margin
        width: fx.width + 2 * fx.margin
        height: fx.height + 2 * fx.margin
        visible: fx.active
        fragmentShader: Theme.shaderUrl("effects")

        property variant source: capture
        property vector4d inner: Qt.vector4d(fx.margin / width, fx.margin / height, fx.width / width,
                                             fx.height / height)
        property size texel: Qt.size(1 / width, 1 / height)
        property real time
        property real shineLocation: fx.shineLocation
        property color shineColor: fx.shineColor
        property real shineWidth: fx.shineWidth
        property real shineGlow: fx.shineGlow
        property real dissolve: fx.dissolve
        property real fadeAmount: fx.fadeAmount
        property real fade: fx.fade
        property color burnColor: fx.burnColor
        property real alpha: fx.alpha
        property real outlineAlpha: fx.outlineAlpha
        property real outlineGlow: fx.outlineGlow
        property real outlineWidth: fx.outlineWidth
        property color outlineColor: fx.outlineColor
        property real alphaOutlineBlend: fx.alphaOutlineBlend
        property real ghostTransparency: fx.ghostTransparency
        property real ghostColorBoost: fx.ghostColorBoost
        property real ghostBlend: fx.ghostBlend
        property real shakeUvSpeed: fx.shakeUvSpeed
        property real shakeUvX: fx.shakeUvX
        property real shakeUvY: fx.shakeUvY
        property real blend: fx.blend
        property real hitEffectBlend: fx.hitEffectBlend
        property color hitColor: fx.hitColor
        property real contrast: fx.contrast
        property real brightness: fx.brightness
        property real hsvShift: fx.hsvShift
        property real pinchUvAmount: fx.pinchUvAmount
        property real rotateUvAmount: fx.rotateUvAmount
        property real recharge: fx.recharge
        property color rechargeColor: fx.rechargeColor

        // The shake wobbles on its own clock; it is decoration and never drives the game.
        NumberAnimation on time {
            running: fx.shakeUvSpeed !== 0 && fx.visible
            from: 0
            to: 1000
            duration: 1000000
            loops: Animation.Infinite
        }
    }
}
