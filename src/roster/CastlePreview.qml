import QtQuick
import QtQuick.Shapes
import Tolvane

// A castle skin's picture: a gated wall between two domed towers, built in the skin's stone with a shaded
// side, ink outlines, gold finials and a saffron pennant.
Item {
    id: castle

    property color stone: "#C9A06E"
    readonly property color shade: Qt.darker(stone, 1.35)
    readonly property color light: Qt.lighter(stone, 1.18)

    width: 220
    height: 200

    // One outlined piece of the drawing, in the picture's own 220 x 200 units.
    component Part: ShapePath {
        property alias path: svg.path

        strokeColor: Theme.ink
        strokeWidth: 5
        joinStyle: ShapePath.RoundJoin
        PathSvg {
            id: svg
        }
    }

    Shape {
        anchors.fill: parent

        ShapePath {
            strokeColor: "transparent"
            fillColor: "#552A1608"
            PathSvg {
                path: "M 14 196 Q 110 188 206 196 Q 110 204 14 196 Z"
            }
        }
        // The wall, its battlements and the gate.
        Part {
            fillColor: castle.stone
            path: "M 52 196 L 52 100 L 60 100 L 60 86 L 74 86 L 74 100 L 82 100 L 82 86 L 96 86 L 96 100 L 104 100 L 104 86 L 116 86 L 116 100 L 124 100 L 124 86 L 138 86 L 138 100 L 146 100 L 146 86 L 160 86 L 160 100 L 168 100 L 168 196 Z"
        }
        Part {
            fillColor: castle.shade
            strokeWidth: 0
            strokeColor: "transparent"
            path: "M 55 180 L 165 180 L 165 193 L 55 193 Z"
        }
        Part {
            fillColor: Theme.ink
            path: "M 88 196 L 88 146 Q 88 126 110 118 Q 132 126 132 146 L 132 196 Z"
        }
        Part {
            fillColor: Theme.saffron
            strokeWidth: 3
            path: "M 100 196 L 100 152 Q 100 140 110 136 Q 120 140 120 152 L 120 196 Z"
        }
        // The towers: stone with a shaded right side, a gold band, a window slit and an onion dome.
        Part {
            fillColor: castle.stone
            path: "M 8 196 L 8 72 L 64 72 L 64 196 Z"
        }
        Part {
            fillColor: castle.stone
            path: "M 156 196 L 156 72 L 212 72 L 212 196 Z"
        }
        Part {
            fillColor: castle.shade
            strokeWidth: 0
            strokeColor: "transparent"
            path: "M 44 75 L 61 75 L 61 193 L 44 193 Z M 192 75 L 209 75 L 209 193 L 192 193 Z"
        }
        Part {
            fillColor: Theme.gold
            strokeWidth: 4
            path: "M 4 126 L 68 126 L 68 138 L 4 138 Z M 152 126 L 216 126 L 216 138 L 152 138 Z"
        }
        Part {
            fillColor: Theme.ink
            strokeWidth: 0
            strokeColor: "transparent"
            path: "M 30 166 L 30 152 Q 36 144 42 152 L 42 166 Z M 178 166 L 178 152 Q 184 144 190 152 L 190 166 Z M 30 110 L 30 96 Q 36 88 42 96 L 42 110 Z M 178 110 L 178 96 Q 184 88 190 96 L 190 110 Z"
        }
        Part {
            fillColor: castle.light
            path: "M 2 74 Q 0 50 36 30 Q 72 50 70 74 Z M 150 74 Q 148 50 184 30 Q 220 50 218 74 Z"
        }
        Part {
            fillColor: Theme.gold
            strokeWidth: 3
            path: "M 36 30 L 31 18 L 36 8 L 41 18 Z M 184 30 L 179 18 L 184 8 L 189 18 Z"
        }
        // The pennant over the right tower.
        Part {
            fillColor: "transparent"
            strokeWidth: 4
            path: "M 184 8 L 184 -14"
        }
        Part {
            fillColor: Theme.saffron
            strokeWidth: 3
            path: "M 184 -14 L 212 -6 L 184 2 Z"
        }
    }
}
