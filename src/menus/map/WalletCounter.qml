import QtQuick
import Tolvane

// One count of the wallet across the map's top: its icon, the count on a lacquer pill and a plus to buy
// more, or a lock while the booster is not yet earned. The icon and the count lead to the purchase too.
Item {
    id: counter

    required property string icon
    property alias count: countLabel
    property alias buyButton: plus
    property alias lockButton: lock
    property alias iconButton: face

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

            objectName: counter.objectName + "Count"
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
        id: face

        objectName: counter.objectName + "Icon"
        width: parent.width
        height: parent.height
        style: "icon"
        opacity: 0.001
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
        // Placed, not anchored, so that it can rattle.
        x: parent.width + 40 - width
        y: (parent.height - height) / 2
        width: 80
        height: 80
        style: "icon"
        icon: "art/ui/icons/lock"
    }
}
