import QtQuick
import Tolvane

// A line of the game's text with a picture in its run of blanks: "Win 3        more to wake" shows the
// swords between the count and the rest. Lines before the last break stand above it; a text without such a
// run is drawn as it is.
Item {
    id: blankLabel

    property string text
    property string icon: "art/jigsaw/swords"
    property var size: "heading"
    property string font: "display"
    property color color: Theme.ink
    // The last line on an indigo plate, its words in parchment, for a bright count over parchment.
    property bool plate: false
    readonly property color lineColor: plate ? Theme.parchment : color

    // The text around its run of blanks: the lines above, the start of the last line, and its end.
    readonly property var parts: {
        const at = text.search(/ {4,}/);
        if (at < 0)
            return null;
        const before = text.slice(0, at);
        const lastBreak = before.lastIndexOf("<br>");
        return {
            "above": lastBreak < 0 ? "" : before.slice(0, lastBreak),
            "start": (lastBreak < 0 ? before : before.slice(lastBreak + 4)).trim(),
            "end": text.slice(at).trim()
        };
    }

    implicitHeight: lines.implicitHeight
    height: implicitHeight

    Column {
        id: lines

        width: parent.width
        spacing: blankLabel.plate ? 18 : 0
        Label {
            width: parent.width
            visible: text.length > 0
            text: blankLabel.parts ? blankLabel.parts.above : blankLabel.text
            font: blankLabel.font
            size: blankLabel.size
            color: blankLabel.color
        }
        // The last line, at its drawn size.
        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: blankLabel.parts !== null
            width: lastLine.implicitWidth * lastLine.scale
            height: lastLine.implicitHeight * lastLine.scale

            CountPlate {
                visible: blankLabel.plate
            }
            Row {
                id: lastLine

                anchors.centerIn: parent
                spacing: 14
                // A line too long for the label is drawn smaller, never past its sides.
                scale: Math.min(1, (lines.width - (blankLabel.plate ? 80 : 0)) / Math.max(1, implicitWidth))
                Label {
                    id: start

                    anchors.verticalCenter: parent.verticalCenter
                    text: blankLabel.parts ? blankLabel.parts.start : ""
                    font: blankLabel.font
                    size: blankLabel.size
                    color: blankLabel.lineColor
                    wrapMode: Text.NoWrap
                }
                Picture {
                    anchors.verticalCenter: parent.verticalCenter
                    width: start.implicitHeight * 1.1
                    height: width
                    source: blankLabel.icon
                }
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: blankLabel.parts ? blankLabel.parts.end : ""
                    font: blankLabel.font
                    size: blankLabel.size
                    color: blankLabel.lineColor
                    wrapMode: Text.NoWrap
                }
            }
        }
    }
}
