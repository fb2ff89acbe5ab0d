import QtQuick
import Tolvane

// The carved stair of a challenge: `ledges` stone ledges zigzagging up to a banner, each with a target that
// shows an arrow once reached. `ledgePoints` gives where the climber stands on each, from the stair's
// bottom-left corner, y up, in canvas units; `waitingPoint` likewise.
Item {
    id: stair

    property int ledges: 6
    property int reached: 0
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

            Rectangle {
                anchors.fill: parent
                anchors.topMargin: 40
                radius: 18
                color: ledge.modelData.isTop ? Theme.goldDark : "#7A6A58"
                border.color: Theme.ink
                border.width: 6
            }
            Rectangle {
                x: 12
                y: 40
                width: parent.width - 24
                height: 18
                radius: 9
                color: ledge.modelData.isTop ? Theme.gold : "#A8957C"
            }
            Picture {
                anchors.right: parent.right
                anchors.rightMargin: -20
                anchors.bottom: parent.top
                anchors.bottomMargin: -40
                width: 110
                height: 110
                visible: !ledge.modelData.isTop && ledge.modelData.index > 0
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
