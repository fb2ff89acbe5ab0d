pragma ComponentBehavior: Bound

import QtQuick
import Tolvane

// The carved stair of a challenge: `ledges` sandstone ledges zigzagging up to the chest, each with a target
// that is struck once reached, or, `numbered`, a medallion with the count of wins in a row that it stands for. `ledgePoints` gives where the climber stands on each, from the stair's
// bottom-left corner, y up, in canvas units; `waitingPoint` likewise.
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

            // The shadow the slab casts on the wall behind it.
            Rectangle {
                x: 14
                y: 58
                width: parent.width - 8
                height: 64
                radius: 20
                color: "#66000000"
            }
            // The slab's front, carved with a band of studs.
            Rectangle {
                anchors.fill: parent
                anchors.topMargin: 40
                radius: 18
                border.color: Theme.ink
                border.width: 6
                gradient: Gradient {
                    GradientStop {
                        position: 0
                        color: ledge.crowned ? Theme.gold : "#D2AE82"
                    }
                    GradientStop {
                        position: 1
                        color: ledge.crowned ? Theme.goldDark : "#8E6A48"
                    }
                }

                Row {
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: 9
                    spacing: 24

                    Repeater {
                        model: 7

                        Rectangle {
                            width: 16
                            height: 16
                            radius: 8
                            color: ledge.crowned ? Theme.saffron : "#6B4A30"
                            border.color: Theme.ink
                            border.width: 2
                        }
                    }
                }
            }
            // Its top face, lit from above.
            Rectangle {
                x: 14
                y: 46
                width: parent.width - 28
                height: 14
                radius: 7
                color: ledge.crowned ? Theme.goldLight : "#EED6AE"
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
                width: 110
                height: 110
                visible: !stair.numbered && !ledge.crowned && ledge.modelData.index > 0
                source: "art/liveops/achievement_arena"
                opacity: ledge.modelData.hit ? 1 : 0.45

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
                anchors.bottomMargin: 20
                width: 200
                height: 200
                visible: ledge.modelData.isTop
                source: "art/liveops/chest_closed"
            }
        }
    }
}
