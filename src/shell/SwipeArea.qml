import QtQuick

// The input of a swipe detector: reports the pointer in window pixels, y down, as it goes down, moves and
// comes up. It takes no taps of its own away from the controls above it.
MouseArea {
    id: area

    // Where the pointer is, in window pixels, as of the last signal.
    property point at

    signal down
    signal moved
    signal up

    function report(mouse, signalled) {
        area.at = area.mapToItem(null, mouse.x, mouse.y);
        signalled();
    }

    anchors.fill: parent
    preventStealing: false
    propagateComposedEvents: true
    onPressed: mouse => report(mouse, area.down)
    onPositionChanged: mouse => report(mouse, area.moved)
    onReleased: mouse => report(mouse, area.up)
}
