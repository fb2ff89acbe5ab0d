import QtQuick

// The slide picture as a tap target: a tap asks the player to use next.
Item {
    id: area

    property bool interactable: true
    signal clicked

    MouseArea {
        anchors.fill: parent
        onClicked: area.clicked()
    }
}
