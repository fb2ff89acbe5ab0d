import QtQuick

// Rectangles inside, across and outside the canvas (1080 x 2340 units).
Item {
    width: 1080
    height: 2340
    Rectangle {
        objectName: "inside"
        x: 100
        y: 100
        width: 200
        height: 200
    }
    Rectangle {
        objectName: "acrossTheRightEdge"
        x: 1000
        y: 500
        width: 200
        height: 100
    }
    Rectangle {
        objectName: "belowTheBottom"
        x: 100
        y: 2400
        width: 100
        height: 100
    }
}
