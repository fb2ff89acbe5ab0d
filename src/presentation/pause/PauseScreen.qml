import QtQuick
import Tolvane
import Tolvane.Engine

// The pause menu: the match settings on a parchment panel, and the quit confirmation under turning rays.
// The body slides in from the left over a dimmed, blurred match.
Item {
    id: screen

    anchors.fill: parent

    Behaviour {
        kind: "PauseScreen"
        property string screenName: "PauseScreen"
        property list<Item> backControls: [backToOptionsButton, backButton]
        property string goBackScreen: "GameScreen"
        property bool skipDefaultTransition: true
        property real vuvuvavShineDuration: 7.5
        property Item sfxToggle: sfxRow.toggle
        property Item musicToggle: musicRow.toggle
        property Item vibrationToggle: vibrationRow.toggle
        property Item fpsToggle: fpsRow.toggle
        property Item qualityToggle: qualityRow.toggle
        property Item sfxText: sfxRow.stateLabel
        property Item musicText: musicRow.stateLabel
        property Item vibrationText: vibrationRow.stateLabel
        property Item fpsText: fpsRow.stateLabel
        property Item qualityText: qualityRow.stateLabel
    }

    Rectangle {
        id: blurBackGround

        anchors.fill: parent
        color: Qt.rgba(0.106, 0.078, 0.251, 0.72)
        opacity: 0
        MouseArea { anchors.fill: parent }
    }

    Item {
        id: root

        width: parent.width
        height: parent.height
        x: -1800

        Group {
            id: optionsPanel

            anchors.fill: parent
            Panel {
                anchors.centerIn: parent
                width: 960
                height: 1300
                style: "parchment"
                title: "Paused"

                Column {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 40
                    spacing: 18
                    SettingRow { id: sfxRow; objectName: "sfx"; title: "Sounds"; icon: "art/ui/icons/sound" }
                    SettingRow { id: musicRow; objectName: "music"; title: "Music"; icon: "art/ui/icons/music" }
                    SettingRow { id: vibrationRow; objectName: "vibration"; title: "Vibration"; icon: "art/ui/icons/vibration" }
                    SettingRow { id: fpsRow; objectName: "fps"; title: "Frame Rate"; icon: "art/ui/icons/gauge" }
                    SettingRow { id: qualityRow; objectName: "quality"; title: "Graphics"; icon: "art/ui/icons/settings" }
                    Item { width: 1; height: 30 }
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 40
                        KitButton {
                            id: quitButton
                            label: "Quit"
                            style: "danger"
                            width: 320
                        }
                        KitButton {
                            id: backButton
                            label: "Resume"
                            icon: "art/ui/icons/play"
                            width: 400
                        }
                    }
                }
            }
        }

        Group {
            id: quitPanel

            anchors.fill: parent
            visible: false
            Picture {
                id: vuvuvavShine

                anchors.centerIn: parent
                anchors.verticalCenterOffset: -360
                width: 900
                height: 900
                source: "art/shell/shine_rays"
                opacity: 0.8
            }
            Panel {
                anchors.centerIn: parent
                width: 920
                height: 760
                style: "parchment"
                title: "Leave Battle?"

                Column {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 60
                    spacing: 60
                    Label {
                        width: 720
                        text: "If you leave now the battle is lost, and it cannot be rewound."
                        size: "heading"
                    }
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 40
                        KitButton {
                            id: backToOptionsButton
                            label: "Stay"
                            style: "secondary"
                            width: 320
                        }
                        KitButton {
                            id: yesQuitButton
                            label: "Leave"
                            style: "danger"
                            width: 320
                        }
                    }
                }
            }
        }
    }
}
