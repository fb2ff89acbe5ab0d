import QtQuick
import Tolvane

// A leaderboard in a scroll box, scrolled part way down.
Panel {
    id: leaders

    title: "Leaders"
    height: 1000

    readonly property var names: ["Meera", "Kabir", "Ananya", "Rohan", "Ishaan", "Diya", "Vikram", "Sara",
        "Aditya", "Nila", "Dev", "Tara"]

    ScrollBox {
        id: list

        anchors.fill: parent
        normalizedPosition: 0.6

        Column {
            width: list.width - 30
            spacing: 12
            Repeater {
                model: leaders.names
                Rectangle {
                    id: entry

                    required property string modelData
                    required property int index

                    width: parent.width
                    height: 120
                    radius: 20
                    color: index % 2 ? Qt.rgba(0.89, 0.81, 0.62, 0.6) : Qt.rgba(1, 1, 1, 0.35)
                    border.color: Theme.goldDark
                    border.width: 3
                    Label {
                        x: 24
                        width: 90
                        height: parent.height
                        text: String(entry.index + 1)
                        font: "display"
                        size: "number"
                        color: entry.index < 3 ? Theme.saffronDark : Theme.inkSoft
                    }
                    Label {
                        x: 140
                        height: parent.height
                        text: entry.modelData
                        plain: true
                        horizontalAlignment: Text.AlignLeft
                    }
                    Row {
                        anchors.right: parent.right
                        anchors.rightMargin: 24
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 10
                        Label {
                            text: String(9800 - entry.index * 613)
                            font: "display"
                            size: "body"
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        Picture {
                            width: 70
                            height: 70
                            source: "art/ui/icons/star"
                        }
                    }
                }
            }
        }
    }
}
