import QtQuick
import Tolvane

// The loading view at the foot of a black or splash screen: the knob, which its screen pulses, a bar that
// its screen fills, and a line saying what is happening. The screen's Behaviour names `knob` and `bar`.
Column {
    readonly property Item knob: loadingImage
    readonly property Item bar: loadingBar

    anchors.horizontalCenter: parent.horizontalCenter
    anchors.bottom: parent.bottom
    anchors.bottomMargin: 260
    spacing: Theme.gap
    width: 760

    Picture {
        id: loadingImage

        anchors.horizontalCenter: parent.horizontalCenter
        width: 140
        height: 140
        source: "art/ui/knob"
    }
    Slider {
        id: loadingBar

        width: parent.width
        interactable: false
    }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        text: "Loading the battlefield…"
        size: "small"
        color: Theme.parchment
    }
}
