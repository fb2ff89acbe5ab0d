import QtQuick
import Tolvane

// An indigo plate in a gold rim laid behind a line of text that it belongs to, for a count written in a
// bright colour ("Win 7 … more to unlock") that parchment would wash out. The text reads in parchment over
// it. It takes the size of the item it is put in, and a little more.
Rectangle {
    property real padX: 34
    property real padY: 8

    x: -padX
    y: -padY
    z: -1
    width: parent.width + 2 * padX
    height: parent.height + 2 * padY
    radius: height / 2
    color: Theme.indigo
    border.color: Theme.gold
    border.width: 5
}
