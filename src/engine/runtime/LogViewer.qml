import QtQuick
import Tolvane.Engine

// The developer's overlay, over everything in window pixels: the frame rate and the log's latest lines,
// warnings in saffron and errors in red. Not `full`, it is the frame rate alone on a small plate, which
// takes no touches.
Rectangle {
    property bool full: true

    width: full ? Window.width - 24 : frameRate.implicitWidth + 24
    height: full ? Window.height * 0.45 : frameRate.implicitHeight + 16
    x: 12
    y: 12
    z: 1000
    radius: 12
    color: full ? "#E01B1440" : "#A01B1440"
    border.color: "#F6D06F"
    border.width: full ? 2 : 0

    Behaviour {
        kind: "LogViewer"
    }
    Text {
        id: frameRate
        x: 12
        y: 8
        color: "#F6D06F"
        font.family: "Lato"
        font.bold: true
        font.pixelSize: 22
        text: "-- fps"
    }
    ListView {
        id: lines
        visible: parent.full
        anchors.fill: parent
        anchors.margins: 12
        anchors.topMargin: 40
        clip: true
        model: []
        delegate: Text {
            required property var modelData
            width: ListView.view.width
            wrapMode: Text.Wrap
            font.family: "Lato"
            font.pixelSize: 16
            color: modelData.level === 2 ? "#FF6B5E" : modelData.level === 1 ? "#F29E1F" : "#F7EBCF"
            text: modelData.text
        }
    }
}
