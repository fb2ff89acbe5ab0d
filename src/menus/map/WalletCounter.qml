import QtQuick
import Tolvane

// One count of the wallet across the map's top: its icon, the count on a lacquer pill and a plus to buy
// more, or a lock while the booster is not yet earned.
Item {
    id: counter

    required property string icon
    property alias count: countLabel
    property alias buyButton: plus
    property alias lockButton: lock

    width: 230
    height: 100

    Rectangle {
        x: 40
        y: 14
        width: parent.width - 40
        height: 72
        radius: 36
        color: Theme.indigo
        border.color: Theme.gold
        border.width: 5
        Label {
            id: countLabel

            anchors.centerIn: parent
            anchors.horizontalCenterOffset: 2
            font: "display"
            size: "small"
            color: Theme.goldLight
            text: "0"
        }
    }
    Picture {
        width: 90
        height: 90
        y: 5
        source: counter.icon
    }
    KitButton {
        id: plus

        objectName: counter.objectName + "Buy"
        anchors.right: parent.right
        anchors.rightMargin: -40
        anchors.verticalCenter: parent.verticalCenter
        width: 80
        height: 80
        style: "primary"
        label: "+"
        labelSize: "small"
    }
    KitButton {
        id: lock

        objectName: counter.objectName + "Lock"
        visible: false
        anchors.right: parent.right
        anchors.rightMargin: -40
        anchors.verticalCenter: parent.verticalCenter
        width: 80
        height: 80
        style: "icon"
        icon: "art/ui/icons/lock"
    }
}
