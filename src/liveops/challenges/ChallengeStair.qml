pragma ComponentBehavior: Bound

import QtQuick
import Tolvane

// The carved stair of a challenge: `ledges` sandstone ledges on corbels, zigzagging up a tower to the chest,
// each with a target that is struck once reached, or, `numbered`, a medallion with the count of wins in a row
// that it stands for. `ledgePoints` gives where the climber stands on each, from the stair's bottom-left
// corner, y up, in canvas units; `waitingPoint` likewise.
Item {
    id: stair

    property int ledges: 6
    property int reached: 0
    property bool numbered: false
    readonly property real step: ledges > 1 ? (height - 400) / (ledges - 1) : 0
    readonly property var ledgePoints: points(ledges, width, step)
    // Where the climber waits before the first jump of a run, beside the lowest ledge.
    readonly property point waitingPoint: Qt.point(width * 0.08, 150)
    readonly property var entries: describe(ledgePoints, reached, height)

    function points(count, w, rise) {
        const list = [];
        for (let i = 0; i < count; ++i)
            list.push(Qt.point(i % 2 === 0 ? w * 0.32 : w * 0.68, 120 + i * rise));
        return list;
    }
    // What each ledge's picture needs: its place from the top-left, whether it is the top, whether reached.
    function describe(list, reachedCount, h) {
        const out = [];
        for (let i = 0; i < list.length; ++i)
            out.push({ x: list[i].x, y: h - list[i].y, index: i, isTop: i === list.length - 1, hit: i <= reachedCount });
        return out;
    }

    // The tower the stair winds up, course by course, from the top ledge down past the bottom edge.
    Item {
        id: tower

        readonly property real summit: stair.entries.length > 0 ? stair.entries[stair.entries.length - 1].y + 40 : 0

        x: (stair.width - width) / 2
        y: summit
        width: Math.min(260, stair.width * 0.3)
        height: stair.height - summit + 80
        clip: true

        Column {
            Repeater {
                model: tower.width > 0 ? Math.max(0, Math.ceil(tower.height / tower.width)) : 0

                Picture {
                    width: tower.width
                    height: tower.width
                    preserveAspect: false
                    source: "art/liveops/stair_tower"
                }
            }
        }
    }
    Repeater {
        model: stair.entries

        Item {
            id: ledge

            required property var modelData

            x: ledge.modelData.x - width / 2
            y: ledge.modelData.y - 40
            width: 340
            height: 110

            readonly property bool crowned: ledge.modelData.isTop

            // The carved slab on its corbel; the top one is gilded. Its front's top edge is where the climber
            // stands.
            Picture {
                x: 0
                y: -6
                width: parent.width
                height: parent.width / 2
                preserveAspect: false
                source: ledge.crowned ? "art/liveops/stair_ledge_top" : "art/liveops/stair_ledge"
            }
            // The count of wins in a row that puts the climber here.
            Rectangle {
                anchors.right: parent.right
                anchors.rightMargin: -10
                anchors.bottom: parent.top
                anchors.bottomMargin: -50
                width: 96
                height: 96
                radius: 48
                visible: stair.numbered && !ledge.crowned && ledge.modelData.index > 0
                color: ledge.modelData.hit ? Theme.saffron : Theme.indigo
                border.color: Theme.gold
                border.width: 6

                Label {
                    anchors.centerIn: parent
                    text: String(ledge.modelData.index)
                    font: "display"
                    size: "small"
                    color: ledge.modelData.hit ? Theme.ink : Theme.goldLight
                }
            }
            Picture {
                anchors.right: parent.right
                anchors.rightMargin: -20
                anchors.bottom: parent.top
                anchors.bottomMargin: -40
                width: 120
                height: 120
                visible: !stair.numbered && !ledge.crowned && ledge.modelData.index > 0
                source: "art/liveops/achievement_arena"
                opacity: ledge.modelData.hit ? 1 : 0.8

                Rectangle {
                    anchors.centerIn: parent
                    width: 90
                    height: 10
                    rotation: -35
                    radius: 5
                    color: Theme.ink
                    visible: ledge.modelData.hit
                }
            }
            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.top
                anchors.bottomMargin: 4
                width: 250
                height: 250
                visible: ledge.modelData.isTop
                source: "art/liveops/chest_closed"
            }
        }
    }
}
