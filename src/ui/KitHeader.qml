import QtQuick
import Tolvane

// The bar along the top of the kit page: a way back, the page's name, the purse and the settings.
Item {
    id: header

    height: 230

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop {
                position: 0
                color: "#3E0A14"
            }
            GradientStop {
                position: 1
                color: Theme.maroon
            }
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 14
        color: Theme.gold
        border.color: Theme.ink
        border.width: 4
    }

    KitButton {
        id: back

        style: "icon"
        icon: "art/ui/icons/back"
        anchors.left: parent.left
        anchors.leftMargin: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
    }

    Label {
        anchors.left: back.right
        anchors.leftMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        text: "Kit"
        font: "display"
        size: "title"
        color: Theme.gold
        outline: true
    }

    BorderImage {
        id: purse

        anchors.right: settings.left
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: 380
        height: 110
        source: Theme.assetUrl("art/ui/pill", ".svg")
        border.left: 48
        border.right: 48
        border.top: 48
        border.bottom: 48

        Picture {
            x: -30
            anchors.verticalCenter: parent.verticalCenter
            width: 130
            height: 130
            source: "art/ui/icons/coin"
        }
        Label {
            anchors.fill: parent
            anchors.leftMargin: 100
            anchors.rightMargin: 36
            text: "12,480"
            font: "display"
            size: "number"
            color: Theme.goldLight
            outline: true
            horizontalAlignment: Text.AlignRight
        }
    }

    KitButton {
        id: settings

        style: "icon"
        icon: "art/ui/icons/settings"
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
    }
}
