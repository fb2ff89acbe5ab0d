import QtQuick
import Tolvane
import Tolvane.Engine

// Over everything: the sheets of the outside services, their banners, toasts and a vibration's buzz.
Item {
    id: layer

    anchors.fill: parent

    Behaviour {
        kind: "PresenterView"
    }

    Item {
        id: sheetLayer

        anchors.fill: parent

        Rectangle {
            anchors.fill: parent
            color: Qt.rgba(0.06, 0.03, 0.12, 0.78)
            MouseArea {
                anchors.fill: parent
            }
        }
        Group {
            id: sheetCard

            anchors.fill: parent

            Panel {
                anchors.centerIn: parent
                width: 920
                height: sheetColumn.implicitHeight + 300
                style: "parchment"

                Column {
                    id: sheetColumn

                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 40
                    width: parent.width - 40
                    spacing: Theme.gapLarge

                    Label {
                        id: sheetTitle

                        width: parent.width
                        font: "display"
                        size: "title"
                        color: Theme.maroon
                    }
                    Picture {
                        id: sheetPicture

                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 560
                        height: 400
                        preserveAspect: true
                    }
                    Label {
                        id: sheetText

                        width: parent.width
                        color: Theme.ink
                    }
                    Column {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: Theme.gap

                        KitButton {
                            id: sheetButton0
                            width: 560
                        }
                        KitButton {
                            id: sheetButton1
                            width: 560
                            style: "secondary"
                        }
                        KitButton {
                            id: sheetButton2
                            width: 560
                            style: "secondary"
                        }
                    }
                }
            }
        }
    }

    Item {
        id: banner

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 220

        Panel {
            anchors.fill: parent
            anchors.margins: 10
            style: "lacquer"
            padding: 40

            Column {
                anchors.centerIn: parent
                width: parent.width
                Label {
                    id: bannerTitle
                    width: parent.width
                    font: "display"
                    size: "heading"
                    color: Theme.gold
                }
                Label {
                    id: bannerText
                    width: parent.width
                    size: "small"
                    color: Theme.parchment
                    maximumLineCount: 1
                }
            }
        }
    }

    Group {
        id: toast

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 240
        width: 900
        height: 140
        blocksTouches: false

        Picture {
            anchors.fill: parent
            source: "art/shell/toast"
        }
        Label {
            id: toastText

            anchors.centerIn: parent
            width: 720
            height: 100
            fit: true
            color: Theme.parchment
            size: "body"
        }
    }

    Picture {
        id: buzz

        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.margin
        width: 130
        height: 130
        source: "art/ui/icons/vibration"
    }
}
