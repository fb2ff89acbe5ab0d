import QtQuick
import QtQuick.Shapes
import Tolvane

// The peacock feather that carries a wild card's wish from its button to the narrator: a curved vane of
// green with the eye at its tip, on a gold quill.
Item {
    id: feather

    width: 70
    height: 170
    transformOrigin: Item.Bottom

    Shape {
        anchors.fill: parent
        // The vane, from the quill's top round the tip and back.
        ShapePath {
            strokeColor: Theme.ink
            strokeWidth: 3
            fillGradient: LinearGradient {
                x1: 35; y1: 0; x2: 35; y2: 150
                GradientStop { position: 0; color: Theme.peacockLight }
                GradientStop { position: 1; color: Theme.leaf }
            }
            startX: 35; startY: 150
            PathCubic { x: 35; y: 4; control1X: -6; control2X: -4; control1Y: 110; control2Y: 30 }
            PathCubic { x: 35; y: 150; control1X: 74; control2X: 76; control1Y: 30; control2Y: 110 }
        }
        // The eye near the tip.
        ShapePath {
            strokeColor: Theme.goldDark
            strokeWidth: 3
            fillColor: Theme.indigo
            startX: 35; startY: 22
            PathArc { x: 35; y: 62; radiusX: 13; radiusY: 20 }
            PathArc { x: 35; y: 22; radiusX: 13; radiusY: 20 }
        }
        // The quill, through the vane to the end the narrator holds.
        ShapePath {
            strokeColor: Theme.gold
            strokeWidth: 5
            capStyle: ShapePath.RoundCap
            fillColor: "transparent"
            startX: 35; startY: 30
            PathQuad { x: 33; y: 168; controlX: 39; controlY: 110 }
        }
    }
    Rectangle {
        x: 28
        y: 35
        width: 14
        height: 14
        radius: 7
        color: Theme.peacock
    }
}
