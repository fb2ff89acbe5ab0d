import QtQuick
import Tolvane

// A coin and an amount on an indigo pill in a gold rim, to hang across the edge of what it prices. The
// amount is the tag's own child (a Label), so that the screen keeps writing it.
Item {
    id: tag

    default property alias amount: amountSlot.data
    property real coinSize: 44

    width: row.width + 44
    height: coinSize + 20
    visible: amountSlot.children.length > 0 && amountSlot.children[0].visible

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Theme.indigo
        border.color: Theme.gold
        border.width: 4
    }
    Row {
        id: row

        anchors.centerIn: parent
        spacing: 6

        Picture {
            width: tag.coinSize
            height: tag.coinSize
            source: "art/ui/icons/coin"
        }
        Item {
            id: amountSlot

            width: childrenRect.width
            height: tag.coinSize
        }
    }
}
