import QtQuick
import Tolvane

// The coin drawn in the blanks of a price label ("Unlock           500"), `offset` units right of the
// button's centre; a four-digit price puts it a little further left.
Picture {
    property real offset: 40

    anchors.centerIn: parent
    anchors.horizontalCenterOffset: offset
    anchors.verticalCenterOffset: -8
    width: 78
    height: 78
    source: "art/ui/icons/coin"
}
