import QtQuick
import Tolvane

// A new player's pointing finger over a button, below and right of its centre; the popup pulses it.
Picture {
    visible: false
    x: parent.width * 0.62
    y: parent.height * 0.45
    width: 150
    height: 150
    source: "art/story/finger"
    transformOrigin: Item.TopLeft
}
