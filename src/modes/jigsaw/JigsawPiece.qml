import QtQuick
import Tolvane
import Tolvane.Engine

// One piece of a puzzle, cut by code from the puzzle's picture: a cell of the board with a tab or a blank
// on each inner side (1 out, -1 in, 0 a straight border edge), outlined in ink. The item is the cell plus
// room for the tabs; its centre is the cell's centre.
Item {
    id: piece

    property string picture
    property int cell: 0
    property int tabTop: 0
    property int tabRight: 0
    property int tabBottom: 0
    property int tabLeft: 0
    property bool lifted: false
    property bool locked: false
    property bool placed: false
    property real glow: 0
    readonly property real cellSize: 160
    readonly property real pad: 44

    width: cellSize + 2 * pad
    height: cellSize + 2 * pad
    z: lifted ? 10 : 0
    scale: lifted ? 1.08 : 1
    Behavior on scale {
        NumberAnimation {
            duration: 120
        }
    }

    Behaviour {
        kind: "JigsawPiece"
        // Close enough to snap: under half a cell, so a piece never snaps into a neighbour's place.
        property real distanceThreshold: 70
        property string setClip: "sound/puzzle/place"
        property string alreadySetClip: "sound/ui/locked"
    }
    Behaviour {
        kind: "JigSawPieceDragController"
        // The piece rides above the finger, so the player sees where it goes.
        property vector2d offset: Qt.vector2d(0, 60)
    }

    // The whole picture, drawn once at its own size (the board's) and shared by every piece through the
    // image cache. It loads on this thread, so the canvas finds it cached: a picture drawn on the loader's
    // thread can race the program's end.
    Image {
        id: whole

        visible: false
        asynchronous: false
        source: piece.picture.length > 0 ? Theme.assetUrl(piece.picture, ".svg") : ""
        onStatusChanged: {
            if (status === Image.Ready)
                cut.loadImage(source);
        }
    }
    Canvas {
        id: cut

        anchors.fill: parent
        renderTarget: Canvas.Image
        onImageLoaded: requestPaint()

        // One side of the cell from (x0, y0) to (x1, y1); `out` is the side's outward normal.
        function side(ctx, x0, y0, x1, y1, nx, ny, tab) {
            if (tab === 0) {
                ctx.lineTo(x1, y1);
                return;
            }
            const dx = x1 - x0, dy = y1 - y0;
            const at = (t, n) => [x0 + dx * t + nx * n * tab, y0 + dy * t + ny * n * tab];
            const p = (t, n) => at(t, n);
            let a = p(0.36, 0), b = p(0.40, 8), c = p(0.32, 30), d = p(0.50, 44), e = p(0.68, 30), f = p(0.60, 8), g = p(0.64, 0);
            ctx.lineTo(a[0], a[1]);
            ctx.bezierCurveTo(b[0], b[1], c[0] - dx * 0.02, c[1] - dy * 0.02, c[0], c[1]);
            ctx.bezierCurveTo(c[0] + nx * tab * 12 - dx * 0.02, c[1] + ny * tab * 12 - dy * 0.02, d[0] - dx * 0.12, d[1] - dy * 0.12, d[0], d[1]);
            ctx.bezierCurveTo(d[0] + dx * 0.12, d[1] + dy * 0.12, e[0] + nx * tab * 12 + dx * 0.02, e[1] + ny * tab * 12 + dy * 0.02, e[0], e[1]);
            ctx.bezierCurveTo(e[0] + dx * 0.02, e[1] + dy * 0.02, f[0], f[1], g[0], g[1]);
            ctx.lineTo(x1, y1);
        }
        function outline(ctx) {
            const s = width / (piece.cellSize + 2 * piece.pad);
            const l = piece.pad * s, t = piece.pad * s, r = l + piece.cellSize * s, b = t + piece.cellSize * s;
            ctx.beginPath();
            ctx.moveTo(l, t);
            side(ctx, l, t, r, t, 0, -s, piece.tabTop);
            side(ctx, r, t, r, b, s, 0, piece.tabRight);
            side(ctx, r, b, l, b, 0, s, piece.tabBottom);
            side(ctx, l, b, l, t, -s, 0, piece.tabLeft);
            ctx.closePath();
        }
        onPaint: {
            const ctx = getContext("2d");
            ctx.reset();
            if (whole.status !== Image.Ready || !isImageLoaded(whole.source))
                return;
            const s = width / (piece.cellSize + 2 * piece.pad);
            const board = 6 * piece.cellSize * s;
            const col = piece.cell % 6, row = Math.floor(piece.cell / 6);
            ctx.save();
            outline(ctx);
            ctx.clip();
            ctx.drawImage(whole.source, piece.pad * s - col * piece.cellSize * s, piece.pad * s - row * piece.cellSize * s, board, board);
            ctx.restore();
            outline(ctx);
            ctx.lineWidth = 3 * s;
            ctx.strokeStyle = "#2A1608";
            ctx.stroke();
        }
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()
    }
    // The glow of a piece just placed, with its placed neighbours.
    Rectangle {
        anchors.centerIn: parent
        width: piece.cellSize
        height: piece.cellSize
        color: Theme.goldLight
        opacity: piece.glow * 0.45
        visible: opacity > 0
    }
    // A locked piece (during the tutorial) is dimmed.
    Rectangle {
        anchors.centerIn: parent
        width: piece.cellSize
        height: piece.cellSize
        radius: 20
        color: "#2A1608"
        opacity: piece.locked && !piece.placed ? 0.5 : 0
    }
}
