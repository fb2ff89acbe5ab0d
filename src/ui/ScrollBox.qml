import QtQuick
import Tolvane

// A scrolling view. Its position is normalised and y-up, as the game reads it: 0..1 along the scrolling
// direction, where for a vertical view 1 is the top and 0 the bottom, and for a horizontal one 0 is the left.
// A view that scrolls both ways keeps its horizontal position in `horizontalPosition`.
Item {
    id: box

    default property alias content: holder.data
    property bool horizontal: false
    property bool vertical: true
    property real normalizedPosition: vertical ? 1 : 0
    property real horizontalPosition: 0
    readonly property alias contentItem: holder
    readonly property bool moving: flick.moving
    property bool _syncing: false

    signal scrolled

    clip: true

    function clamp01(value) {
        return Math.max(0, Math.min(1, value));
    }

    // Moves the view to the positions.
    function apply() {
        if (_syncing)
            return;
        const x = vertical ? horizontalPosition : normalizedPosition;
        flick.contentX = clamp01(horizontal ? x : 0) * Math.max(0, flick.contentWidth - flick.width);
        flick.contentY = (1 - clamp01(vertical ? normalizedPosition : 1)) * Math.max(0, flick.contentHeight - flick.height);
    }

    // Reads the positions back from the view after the player moved it. Other moves (content that grows, a
    // resize) keep the positions, and apply() puts the view back at them.
    function sync() {
        if (!flick.moving) {
            scrolled();
            return;
        }
        const spareX = flick.contentWidth - flick.width;
        const spareY = flick.contentHeight - flick.height;
        const x = spareX > 0 ? flick.contentX / spareX : 0;
        const y = spareY > 0 ? 1 - flick.contentY / spareY : 1;
        _syncing = true;
        normalizedPosition = vertical ? y : x;
        horizontalPosition = x;
        _syncing = false;
        scrolled();
    }

    onNormalizedPositionChanged: apply()
    onHorizontalPositionChanged: apply()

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
        onHeightChanged: box.apply()
        onWidthChanged: box.apply()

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
        y: (flick.height - height) * (1 - box.normalizedPosition)
        color: Theme.gold
        border.color: Theme.ink
        border.width: 3
        opacity: 0.85
    }
}
