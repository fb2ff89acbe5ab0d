import QtQuick
import Tolvane

// An invisible tap target over a part of a seat's panel (its portrait, its raid's progress).
Item {
    id: tap

    property bool interactable: true
    signal clicked

    TouchArea {
        control: tap
        onClicked: if (live) tap.clicked()
    }
}
