import QtQuick
import QtQuick3D

// Content made the first time the node that it sits in shows, and kept from then on: most of a warrior's
// effects never show in a match, and a board holds up to sixteen warriors.
Loader3D {
    id: loader
    default property Component content
    property bool shown: parent !== null && parent.visible  // what makes the content, once true
    sourceComponent: content
    active: false
    onShownChanged: if (shown) active = true
    Component.onCompleted: if (shown) active = true
}
