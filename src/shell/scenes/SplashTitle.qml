import QtQuick
import Tolvane

// One of the splash's two title pictures: the game's name on a carved arch, in its own pair of paints.
Group {
    id: title

    property color arch: Theme.maroon
    property color letters: Theme.saffron
    property string motto

    width: 900
    height: 560

    Picture {
        anchors.centerIn: parent
        width: 980
        height: 980
        source: "art/ui/mandala"
        opacity: 0.22
    }
    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 40
        width: 760
        height: 300
        source: "art/ui/arch"
        color: title.arch
    }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 120
        width: parent.width
        text: "TOLVANE"
        font: "display"
        size: 150
        color: title.letters
        outline: true
    }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 330
        width: parent.width
        text: title.motto
        size: "heading"
        color: Theme.parchment
        outline: true
    }
    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 440
        width: 620
        height: 60
        source: "art/ui/divider"
        color: Theme.gold
    }
}
