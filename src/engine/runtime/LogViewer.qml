import QtQuick
import Tolvane.Engine

// The developer's overlay: the frame rate, and the recent log once the log store is linked in.
Rectangle {
    width: 360
    height: 120
    x: 12
    y: 12
    z: 1000
    radius: 12
    color: "#C01B1440"

    Behaviour {
        kind: "LogViewer"
    }
    Text {
        id: frameRate
        anchors.fill: parent
        anchors.margins: 12
        color: "#F6D06F"
        font.family: "Lato"
        font.pixelSize: 28
        text: "-- fps"
    }
}
