import QtQuick

// Three separate switches over a subtree, as the game expects of a group: its opacity; whether its controls
// work (when not, they also look disabled); and whether it takes touches at all (when not, a tap falls through
// to whatever lies beneath, even where one of its controls is drawn).
Item {
    id: group

    readonly property bool kitGroup: true
    property real alpha: 1
    property bool interactable: true
    property bool blocksTouches: true

    opacity: alpha
    enabled: blocksTouches
}
