import QtQuick
import Tolvane

// The turn timer round an avatar: a gold ring that empties clockwise as the turn's time runs out.
Item {
    id: ring

    property real fillAmount: 1
    property color color: Theme.gold
    property real thickness: 16

    onFillAmountChanged: arc.requestPaint()
    onColorChanged: arc.requestPaint()

    Canvas {
        id: arc

        anchors.fill: parent
        onPaint: {
            const c = getContext("2d");
            c.reset();
            const r = Math.min(width, height) / 2 - ring.thickness / 2 - 2;
            c.lineWidth = ring.thickness + 4;
            c.strokeStyle = Theme.ink;
            c.beginPath();
            c.arc(width / 2, height / 2, r, 0, 2 * Math.PI);
            c.stroke();
            c.lineWidth = ring.thickness;
            c.lineCap = "round";
            c.strokeStyle = ring.color;
            c.beginPath();
            const start = -Math.PI / 2;
            c.arc(width / 2, height / 2, r, start, start + 2 * Math.PI * Math.max(0, Math.min(1, ring.fillAmount)));
            c.stroke();
        }
    }
}
