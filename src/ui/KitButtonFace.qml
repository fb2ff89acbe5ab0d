import QtQuick
import Tolvane

// What a kit button draws beneath its label: the shadow, the ink lip and the face (ink edge, gold rim, lacquer
// body and its glaze). One shader draws it as a single rectangle: as seven rounded rectangles, a round
// button took about a thousand vertices, and a row of them drawn together kept a buffer that large for good.
// The software renderer runs no shaders; there the rectangles draw it.
Item {
    id: drawing

    // The body's three tones, top to bottom.
    property var tones
    property bool live: true
    property real lip: 12
    // Where the face stands: it sinks onto the lip when pressed.
    property real faceY: 0
    property real radius: 34
    property real glaze: 0.24
    property bool shaded: GraphicsInfo.api !== GraphicsInfo.Software

    readonly property color shadow: Qt.rgba(0.16, 0.09, 0.03, 0.35)
    readonly property var rim: live ? [Theme.goldLight, Theme.gold, Theme.goldDark] : [Theme.ashLight, Theme.ash,
                                                                                    Theme.inkSoft]
    readonly property color bodyEdge: Qt.darker(tones[2], 1.3)

    ShaderEffect {
        // The shadow falls 8 below the button; a unit's margin all round leaves room for the edges' smoothing.
        x: -1
        y: -1
        width: drawing.width + 2
        height: drawing.height + 10
        visible: drawing.shaded
        fragmentShader: Theme.shaderUrl("kit_button")

        property rect area: Qt.rect(x, y, width, height)
        property size size: Qt.size(drawing.width, drawing.height)
        property real lip: drawing.lip
        property real faceY: drawing.faceY
        property real radius: drawing.radius
        property real glaze: drawing.glaze
        property color shadow: drawing.shadow
        property color ink: Theme.ink
        property color rimTop: drawing.rim[0]
        property color rimMiddle: drawing.rim[1]
        property color rimBottom: drawing.rim[2]
        property color bodyTop: drawing.tones[0]
        property color bodyMiddle: drawing.tones[1]
        property color bodyBottom: drawing.tones[2]
        property color bodyEdge: drawing.bodyEdge
    }

    Loader {
        anchors.fill: parent
        active: !drawing.shaded
        sourceComponent: rectangles
    }

    // qmllint disable unqualified
    // The rectangles read the face's values from its own scope.
    Component {
        id: rectangles

        Item {
            Rectangle {
                x: 4
                y: drawing.lip + 8
                width: parent.width - 8
                height: parent.height - drawing.lip
                radius: drawing.radius
                color: drawing.shadow
            }

            Rectangle {
                y: drawing.lip
                width: parent.width
                height: parent.height - drawing.lip
                radius: drawing.radius
                color: Theme.ink
                Rectangle {
                    anchors.fill: parent
                    anchors.margins: 5
                    radius: drawing.radius - 5
                    color: drawing.tones[2]
                }
            }

            Rectangle {
                id: face

                y: drawing.faceY
                width: parent.width
                height: parent.height - drawing.lip
                radius: drawing.radius
                color: Theme.ink

                Rectangle {
                    anchors.fill: parent
                    anchors.margins: 5
                    radius: drawing.radius - 5
                    gradient: Gradient {
                        GradientStop {
                            position: 0
                            color: drawing.rim[0]
                        }
                        GradientStop {
                            position: 0.5
                            color: drawing.rim[1]
                        }
                        GradientStop {
                            position: 1
                            color: drawing.rim[2]
                        }
                    }
                }

                Rectangle {
                    id: body

                    anchors.fill: parent
                    anchors.margins: 13
                    radius: drawing.radius - 13
                    border.color: drawing.bodyEdge
                    border.width: 3
                    gradient: Gradient {
                        GradientStop {
                            position: 0
                            color: drawing.tones[0]
                        }
                        GradientStop {
                            position: 0.55
                            color: drawing.tones[1]
                        }
                        GradientStop {
                            position: 1
                            color: drawing.tones[2]
                        }
                    }
                }

                Rectangle {
                    x: body.x + 10
                    y: body.y + 6
                    width: body.width - 20
                    height: body.height * 0.42
                    radius: Math.min(body.radius, height / 2)
                    color: Qt.rgba(1, 1, 1, drawing.glaze)
                }
            }
        }
    }
    // qmllint enable unqualified
}
