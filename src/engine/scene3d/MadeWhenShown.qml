import QtQuick
import QtQuick3D

// Content made the first time it is to show, and kept from then on: for the many effects of a scene that
// most matches never show, so that the scene opens without making them. It shows with the node that it sits
// in, unless `shown` says otherwise.
Loader3D {
    id: loader
    default property Component content
    readonly property Node holder: parent as Node
    property bool shown: holder !== null && holder.visible  // what makes the content, once true
    // Made only when `shown` turns true after the start: for content in a node that shows until its
    // behaviour hides it on waking.
    property bool waitsForAChange: false
    sourceComponent: content
    active: false
    onShownChanged: if (shown) active = true
    Component.onCompleted: if (shown && !waitsForAChange) active = true
}
