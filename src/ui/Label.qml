import QtQuick
import "styled_text.js" as StyledText
import Tolvane

// The kit's one text: named sizes, the two faces, the game's markup, and an ink outline over pictures.
// `text` keeps what the game wrote; what is laid out is its rich-text form.
Item {
    id: label

    property string text
    // A name the player typed: shown exactly as written, never read as markup.
    property bool plain: false
    property color color: Theme.ink
    // A named size ("title", "heading", "body", "small", "number") or a number of canvas units.
    property var size: "body"
    // "display" is Vollkorn heavy for titles and numbers; "text" is Lato.
    property string font: "text"
    property bool outline: false
    property color outlineColor: Theme.ink
    property int horizontalAlignment: Text.AlignHCenter
    property int verticalAlignment: Text.AlignVCenter
    property int wrapMode: Text.WordWrap
    property int maximumLineCount: 1000
    // Shrinks the text, down to the minimum size, until it fits the label's box.
    property bool fit: false

    readonly property int pixelSize: Theme.textSize(size)
    readonly property alias contentWidth: shown.contentWidth
    readonly property alias contentHeight: shown.contentHeight
    readonly property bool richText: !plain && !StyledText.isPlain(text)

    implicitWidth: shown.implicitWidth
    implicitHeight: shown.implicitHeight

    Text {
        id: shown

        anchors.fill: parent
        text: label.richText ? StyledText.toRichText(label.text, label.pixelSize, Theme.minimumTextSize) : label.text
        textFormat: label.richText ? Text.RichText : Text.PlainText
        color: label.color
        font.family: label.font === "display" ? Theme.displayFamily : Theme.textFamily
        font.weight: label.font === "display" ? Theme.displayWeight : Theme.textWeight
        font.pixelSize: label.pixelSize
        style: label.outline ? Text.Outline : Text.Normal
        styleColor: label.outlineColor
        horizontalAlignment: label.horizontalAlignment
        verticalAlignment: label.verticalAlignment
        wrapMode: label.wrapMode
        maximumLineCount: label.maximumLineCount
        fontSizeMode: label.fit ? Text.Fit : Text.FixedSize
        minimumPixelSize: Theme.minimumTextSize
        lineHeight: 0.95
    }
}
