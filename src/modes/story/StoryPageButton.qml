import QtQuick
import Tolvane

// One page of the book in the page list: its number on a gold medallion.
Item {
    width: 160
    height: 150

    KitButton {
        id: pageButton
        objectName: "pageButton"

        anchors.centerIn: parent
        width: 140
        height: 140
        style: "icon"
        labelSize: "number"
    }
}
