import QtQuick
import QtQuick3D
import Tolvane.Engine

// The page the program opens for now: a parchment panel with a few controls over a lit 3D piece.
Item {
    id: page

    Behaviour {
        kind: "DemoPage"
        property real idleSpeed: 24
        property real spinBoost: 900
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop {
                position: 0
                color: "#1B1440"
            }
            GradientStop {
                position: 1
                color: "#6E1423"
            }
        }
    }

    View3D {
        id: view
        anchors.top: parent.top
        anchors.topMargin: 260
        width: parent.width
        height: parent.height * 0.45
        camera: camera

        environment: SceneEnvironment {
            antialiasingMode: SceneEnvironment.MSAA
            clearColor: "transparent"
            backgroundMode: SceneEnvironment.Transparent
        }
        PerspectiveCamera {
            id: camera
            position: Qt.vector3d(0, 160, 420)
            eulerRotation.x: -18
        }
        DirectionalLight {
            eulerRotation: Qt.vector3d(-40, -30, 0)
            color: "#FFE7C2"
            brightness: 1.4
        }
        DirectionalLight {
            eulerRotation: Qt.vector3d(-20, 150, 0)
            color: "#7FA8FF"
            brightness: 0.5
        }
        Node {
            id: piece
            Model {
                source: "#Cylinder"
                scale: Qt.vector3d(1.6, 0.25, 1.6)
                materials: PrincipledMaterial {
                    baseColor: "#F6D06F"
                    metalness: 0.6
                    roughness: 0.35
                }
            }
            Model {
                source: "#Cone"
                position: Qt.vector3d(0, 12, 0)
                scale: Qt.vector3d(0.9, 1.4, 0.9)
                materials: PrincipledMaterial {
                    baseColor: "#0E8C8C"
                    roughness: 0.5
                }
            }
            Model {
                source: "#Sphere"
                position: Qt.vector3d(0, 170, 0)
                scale: Qt.vector3d(0.7, 0.7, 0.7)
                materials: PrincipledMaterial {
                    baseColor: "#F29E1F"
                    roughness: 0.4
                }
            }
        }
    }

    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 110
        text: "Tolvane"
        color: "#F6D06F"
        style: Text.Outline
        styleColor: "#2A1608"
        font.family: "Vollkorn"
        font.weight: Font.Black
        font.pixelSize: 150
    }

    Rectangle {
        id: panel
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 180
        width: 860
        height: 760
        radius: 48
        color: "#F7EBCF"
        border.color: "#F6D06F"
        border.width: 14

        Column {
            anchors.centerIn: parent
            spacing: 48

            Text {
                id: status
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Ready to roll"
                color: "#2A1608"
                font.family: "Lato"
                font.pixelSize: 56
            }

            Rectangle {
                id: rollButton
                signal clicked
                anchors.horizontalCenter: parent.horizontalCenter
                width: 560
                height: 160
                radius: 36
                color: rollArea.pressed ? "#C77F12" : "#F29E1F"
                border.color: "#6E1423"
                border.width: 8
                scale: rollArea.pressed ? 0.96 : 1
                Text {
                    anchors.centerIn: parent
                    text: "Roll"
                    color: "#2A1608"
                    font.family: "Vollkorn"
                    font.weight: Font.Black
                    font.pixelSize: 72
                }
                MouseArea {
                    id: rollArea
                    anchors.fill: parent
                    onClicked: rollButton.clicked()
                }
            }

            Rectangle {
                id: soundToggle
                property bool isOn: true
                signal toggled(bool on)
                anchors.horizontalCenter: parent.horizontalCenter
                width: 560
                height: 130
                radius: 65
                color: isOn ? "#4C9A3F" : "#8A7B66"
                Text {
                    anchors.centerIn: parent
                    text: soundToggle.isOn ? "Sound: on" : "Sound: off"
                    color: "#F7EBCF"
                    font.family: "Lato"
                    font.pixelSize: 52
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        soundToggle.isOn = !soundToggle.isOn;
                        soundToggle.toggled(soundToggle.isOn);
                    }
                }
            }
        }
    }
}
