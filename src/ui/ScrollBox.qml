import QtQuick
import Tolvane

// A scrolling view. Its position is normalised and y-up, as the game reads it: vertical 1 is the top and 0
// the bottom; horizontal 0 is the left.
Item {
    id: box

    default property alias content: holder.data
    property bool horizontal: false
    property bool vertical: true
    property point normalizedPosition: Qt.point(0, 1)
    readonly property alias contentItem: holder
    readonly property bool moving: flick.moving
    property bool _syncing: false

    signal scrolled

    clip: true

    function apply() {
        if (_syncing)
            return;
        const p = normalizedPosition;
        const spareX = Math.max(0, flick.contentWidth - flick.width);
        const spareY = Math.max(0, flick.contentHeight - flick.height);
        flick.contentX = Math.max(0, Math.min(1, p.x)) * spareX;
        flick.contentY = (1 - Math.max(0, Math.min(1, p.y))) * spareY;
    }

    function sync() {
        const spareX = flick.contentWidth - flick.width;
        const spareY = flick.contentHeight - flick.height;
        _syncing = true;
        normalizedPosition = Qt.point(spareX > 0 ? flick.contentX / spareX : 0, spareY > 0 ? 1 - flick.contentY / spareY : 1);
        _syncing = false;
        scrolled();
    }

    onNormalizedPositionChanged: apply()

    Flickable {
        id: flick

        anchors.fill: parent
        contentWidth: box.horizontal ? holder.childrenRect.x + holder.childrenRect.width : width
        contentHeight: box.vertical ? holder.childrenRect.y + holder.childrenRect.height : height
        flickableDirection: box.horizontal && box.vertical ? Flickable.HorizontalAndVerticalFlick : box.horizontal
                                                             ? Flickable.HorizontalFlick : Flickable.VerticalFlick
        interactive: box.horizontal || box.vertical
        boundsBehavior: Flickable.StopAtBounds
        onContentXChanged: box.sync()
        onContentYChanged: box.sync()
        onContentHeightChanged: box.apply()
        onContentWidthChanged: box.apply()

        Item {
            id: holder

            width: box.horizontal ? childrenRect.x + childrenRect.width : flick.width
            height: box.vertical ? childrenRect.y + childrenRect.height : flick.height
        }
    }

    // A slim gold bead that shows where the view is.
    Rectangle {
        visible: box.vertical && flick.contentHeight > flick.height + 1
        anchors.right: parent.right
        anchors.rightMargin: 6
        width: 14
        radius: 7
        height: Math.max(60, flick.height * flick.height / Math.max(1, flick.contentHeight))
        y: (flick.height - height) * (1 - box.normalizedPosition.y)
        color: Theme.gold
        border.color: Theme.ink
        border.width: 3
        opacity: 0.85
    }
}
