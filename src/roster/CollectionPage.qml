import QtQuick

// One page of the collections' tiles, laid out in two or three columns and grown to fill the room it is
// given when its tiles are few; a page longer than its room keeps the tiles' own size and scrolls.
Grid {
    id: page

    // The room below the tabs, in canvas units.
    property size room: Qt.size(1040, 1600)
    readonly property real shownHeight: height * scale
    readonly property int count: children.length
    readonly property size tile: count > 0 ? Qt.size(children[0].width, children[0].height) : Qt.size(320, 460)

    function fitFor(cols) {
        const rows = Math.ceil(Math.max(1, count) / cols);
        const w = cols * tile.width + (cols - 1) * spacing, h = rows * tile.height + (rows - 1) * spacing;
        return Math.min(room.width / w, room.height / h, 1.5);
    }

    anchors.horizontalCenter: parent.horizontalCenter
    columns: fitFor(2) > fitFor(3) ? 2 : 3
    spacing: 30
    transformOrigin: Item.Top
    scale: Math.max(1, fitFor(columns))
}
