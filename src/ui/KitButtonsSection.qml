import QtQuick
import Tolvane

// Buttons in their styles and states, toggles acting as one choice, and the three switches of a group.
Panel {
    id: buttons

    readonly property ToggleGroup period: ToggleGroup {}

    style: "lacquer"
    title: "Buttons"
    height: 1300

    Column {
        id: column

        readonly property real half: (width - Theme.gap) / 2

        anchors.fill: parent
        spacing: 44

        Row {
            spacing: Theme.gap
            anchors.horizontalCenter: parent.horizontalCenter
            Effects {
                id: shiny

                width: play.width
                height: play.height
                KitButton {
                    id: play

                    label: "Play"
                    icon: "art/ui/icons/play"
                    width: column.half
                }
                SequentialAnimation on shineLocation {
                    loops: Animation.Infinite
                    NumberAnimation {
                        from: 0
                        to: 1
                        duration: 900
                    }
                    PauseAnimation {
                        duration: 1400
                    }
                }
            }
            KitButton {
                label: "Shop"
                style: "secondary"
                width: column.half
            }
        }
        Row {
            spacing: Theme.gap
            anchors.horizontalCenter: parent.horizontalCenter
            KitButton {
                label: "Quit"
                style: "danger"
                width: column.half
            }
            KitButton {
                label: "Locked"
                icon: "art/ui/icons/lock"
                interactable: false
                width: column.half
            }
        }
        Row {
            spacing: 18
            anchors.horizontalCenter: parent.horizontalCenter
            Repeater {
                model: ["close", "info", "share", "camera"]
                KitButton {
                    required property string modelData
                    style: "icon"
                    icon: "art/ui/icons/" + modelData
                }
            }
        }

        // Three toggles acting as one choice.
        Row {
            id: tabs

            spacing: 24
            anchors.horizontalCenter: parent.horizontalCenter
            KitChoice {
                text: "Day"
                group: buttons.period
            }
            KitChoice {
                text: "Week"
                group: buttons.period
                isOn: true
            }
            KitChoice {
                text: "All"
                group: buttons.period
            }
        }

        // A group that is not interactable: its controls look and act disabled.
        Group {
            interactable: false
            width: parent.width
            height: 150
            Row {
                spacing: Theme.gap
                anchors.centerIn: parent
                KitButton {
                    label: "Claim"
                    width: column.width * 0.36
                }
                Toggle {
                    isOn: true
                    anchors.verticalCenter: parent.verticalCenter
                }
                Slider {
                    width: column.width * 0.36
                    value: 0.4
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }

        // A faded group that lets taps through to what lies beneath.
        Group {
            alpha: 0.55
            blocksTouches: false
            width: parent.width
            height: 150
            Row {
                spacing: Theme.gap
                anchors.centerIn: parent
                KitButton {
                    label: "Ghost"
                    style: "secondary"
                    width: column.width * 0.36
                }
                Label {
                    text: "alpha 0.55, taps pass"
                    size: "small"
                    color: Theme.parchment
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }
    }
}
