import QtQuick

// The input of a swipe detector that lies over scrolling lists and buttons and watches the finger without
// taking its presses: the buttons under it are still pressed and the lists still scroll. Like SwipeArea it
// reports the pointer in window pixels, y down.
Item {
    id: area

    property point at

    signal down
    signal moved
    signal up

    anchors.fill: parent

    PointHandler {
        id: finger

        onActiveChanged: {
            if (active) {
                area.at = point.scenePressPosition;
                area.down();
            } else {
                area.up();
            }
        }
        onPointChanged: {
            if (!active)
                return;
            area.at = point.scenePosition;
            area.moved();
        }
    }
}
