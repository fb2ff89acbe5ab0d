import QtQuick
import QtQuick.Shapes
import Tolvane

// The turn timer round an avatar: a gold ring that empties clockwise as the turn's time runs out.
Item {
    id: ring

    property real fillAmount: 1
    property color color: Theme.gold
    property real thickness: 16
    readonly property real radius: Math.min(width, height) / 2 - thickness / 2 - 2

    Shape {
        anchors.fill: parent

        ShapePath {
            strokeColor: Theme.ink
            strokeWidth: ring.thickness + 6
            fillColor: "transparent"
            PathAngleArc {
                centerX: ring.width / 2
                centerY: ring.height / 2
                radiusX: ring.radius
                radiusY: ring.radius
                startAngle: -90
                sweepAngle: 360
            }
        }
        ShapePath {
            strokeColor: ring.color
            strokeWidth: ring.thickness
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: ring.width / 2
                centerY: ring.height / 2
                radiusX: ring.radius
                radiusY: ring.radius
                startAngle: -90
                sweepAngle: 360 * Math.max(0, Math.min(1, ring.fillAmount))
            }
        }
    }
}
