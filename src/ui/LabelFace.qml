import QtQuick
import Tolvane

// One of a Label's two layouts, styled from the Label that owns it.
Text {
    // The Label; typed loosely because a Label and its faces cannot name each other.
    required property var owner

    anchors.fill: parent
    color: owner.color
    font.family: owner.font === "display" ? Theme.displayFamily : Theme.textFamily
    font.weight: owner.font === "display" ? Theme.displayWeight : Theme.textWeight
    font.pixelSize: owner.pixelSize
    style: owner.outline ? Text.Outline : Text.Normal
    styleColor: owner.outlineColor
    horizontalAlignment: owner.horizontalAlignment
    verticalAlignment: owner.verticalAlignment
    wrapMode: owner.wrapMode
    maximumLineCount: owner.maximumLineCount
    elide: owner.elide
    fontSizeMode: owner.fit ? Text.Fit : Text.FixedSize
    minimumPixelSize: Theme.minimumTextSize
    lineHeight: 0.95
}
