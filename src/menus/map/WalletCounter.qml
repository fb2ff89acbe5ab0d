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

    // The plus stands out past the pill's end, into the spacing before the next count's icon.
    width: 215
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
            // Between the icon and the plus, shrinking for a long count.
            x: 46
            width: 87
            height: parent.height
            fit: true
            font: "display"
            size: "small"
            color: Theme.goldLight
            text: "0"
        }
    }
    Picture {
        width: 84
        height: 84
        y: 8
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
        anchors.rightMargin: -30
        anchors.verticalCenter: parent.verticalCenter
        width: 72
        height: 72
        style: "primary"
        label: "+"
        labelSize: "small"
    }
    KitButton {
        id: lock

        objectName: counter.objectName + "Lock"
        visible: false
        // Placed, not anchored, so that it can rattle.
        x: parent.width + 30 - width
        y: (parent.height - height) / 2
        width: 72
        height: 72
        style: "icon"
        icon: "art/ui/icons/lock"
    }
}
