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
    // How a text that cannot fit even at the minimum size is cut (Text.ElideRight ends it with an ellipsis).
    property int elide: Text.ElideNone
    // Shrinks the text, down to the minimum size, until it fits the label's box.
    property bool fit: false

    readonly property int pixelSize: Theme.textSize(size)
    readonly property bool richText: StyledText.needsRichText(text, plain)
    // One face is always empty, so the larger of the two is the text's.
    readonly property real contentWidth: Math.max(simple.contentWidth, rich.contentWidth)
    readonly property real contentHeight: Math.max(simple.contentHeight, rich.contentHeight)

    implicitWidth: Math.max(simple.implicitWidth, rich.implicitWidth)
    implicitHeight: Math.max(simple.implicitHeight, rich.implicitHeight)

    // Two layouts, each with a fixed format and face: each decides from the text alone, in one binding,
    // whether it shows it, so that no face is ever asked to lay out a script it lacks.
    LabelFace {
        id: simple

        owner: label
        textFormat: Text.PlainText
        text: StyledText.needsRichText(label.text, label.plain) ? "" : label.text
    }

    LabelFace {
        id: rich

        owner: label
        textFormat: Text.RichText
        text: !StyledText.needsRichText(label.text, label.plain) ? "" : label.plain ? StyledText.plainToRichText(label.text)
                                                                                   : StyledText.toRichText(label.text, label.pixelSize, Theme.minimumTextSize)
    }
}
