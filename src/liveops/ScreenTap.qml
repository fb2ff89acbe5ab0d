import QtQuick

// A tap anywhere on the area, for screens that wait for "tap to continue"; it draws nothing.
Item {
    id: tap

    property bool interactable: true

    signal clicked

    MouseArea {
        anchors.fill: parent
        enabled: tap.interactable
        onClicked: tap.clicked()
    }
}
