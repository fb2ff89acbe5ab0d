import QtQuick
import Tolvane

// A drawing of a board from above: every cell as a stone in its seat's colour, and a warrior token that
// runs the first seat's lane from its start towards the castle and back, again and again.
Item {
    id: diagram

    // Cells as {x, z, seat, lane, kind}; set by the help screen from the board's data.
    property var cells: []
    // Which run plays: "race" (one lane in order) or "duel" (two tokens on the first two lanes).
    property string animation: "race"
    readonly property var seatColours: [Theme.saffron, Theme.peacock, Theme.maroon, Theme.leaf]
    readonly property var bounds: {
        let b = {minX: 0, maxX: 1, minZ: 0, maxZ: 1}
        if (cells.length === 0) return b
        b = {minX: 1e9, maxX: -1e9, minZ: 1e9, maxZ: -1e9}
        for (const c of cells) {
            b.minX = Math.min(b.minX, c.x); b.maxX = Math.max(b.maxX, c.x)
            b.minZ = Math.min(b.minZ, c.z); b.maxZ = Math.max(b.maxZ, c.z)
        }
        return b
    }
    readonly property real span: Math.max(bounds.maxX - bounds.minX, bounds.maxZ - bounds.minZ, 0.5)
    readonly property real unit: (Math.min(width, height) - stone * 2) / span
    readonly property real stone: Math.min(width, height) / 16

    // A delegate of an earlier list of cells may ask once more before it goes.
    function place(c) {
        if (!c) return Qt.point(width / 2, height / 2)
        return Qt.point(width / 2 + (c.x - (bounds.minX + bounds.maxX) / 2) * unit,
                        height / 2 - (c.z - (bounds.minZ + bounds.maxZ) / 2) * unit)
    }
    function lane(seat) {
        return cells.filter(c => c.seat === seat && c.lane)
    }

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: "#E9D9B0"
        border.color: Theme.goldDark
        border.width: 6
    }
    Picture {
        anchors.centerIn: parent
        width: parent.width * 0.7
        height: width
        source: "art/ui/mandala"
        color: Theme.parchmentDark
        opacity: 0.6
    }
    // The delegates see only their own data: the drawing's measures are handed to each as it is made.
    Repeater {
        model: diagram.cells
        onItemAdded: (index, item) => {
            item.at = Qt.binding(() => diagram.place(diagram.cells[index]));
            item.size = Qt.binding(() => diagram.stone);
            item.colour = Qt.binding(() => diagram.seatColours[(diagram.cells[index] || {seat: 0}).seat % 4]);
        }
        Rectangle {
            id: cellStone

            required property var modelData
            property point at
            property real size
            property color colour
            width: cellStone.size
            height: width
            radius: cellStone.modelData.kind === 0 ? width / 2 : width * 0.2
            x: cellStone.at.x - width / 2
            y: cellStone.at.y - height / 2
            color: cellStone.modelData.lane ? Qt.lighter(cellStone.colour, 1.25) : Theme.parchmentDark
            border.color: Theme.ink
            border.width: 3
        }
    }
    Repeater {
        model: diagram.animation === "duel" ? 2 : 1
        onItemAdded: (index, item) => {
            item.route = Qt.binding(() => diagram.lane(index));
            item.size = Qt.binding(() => diagram.stone * 1.3);
            item.at = Qt.binding(() => item.route.length > 0
                                 ? diagram.place(item.route[Math.min(item.step, item.route.length - 1)])
                                 : Qt.point(diagram.width / 2, diagram.height / 2));
        }
        Rectangle {
            id: token

            required property int index
            property var route: []
            property real size
            property int step: 0
            property point at
            width: token.size
            height: width
            radius: width / 2
            x: token.at.x - width / 2
            y: token.at.y - height / 2
            color: token.index === 0 ? Theme.gold : Theme.peacockLight
            border.color: Theme.ink
            border.width: 5
            Rectangle {
                anchors.centerIn: parent
                width: parent.width * 0.4
                height: width
                radius: width / 2
                color: Theme.maroon
            }
            // Decoration only: the token hops on QML's own clock.
            Timer {
                interval: 420
                running: token.route.length > 1
                repeat: true
                onTriggered: token.step = (token.step + 1) % token.route.length
            }
        }
    }
}
