import QtQuick

Item {
    anchors.fill: parent

    component TestButton: Rectangle {
        signal clicked
        property bool interactable: true
        width: 300
        height: 150
        MouseArea {
            anchors.fill: parent
            enabled: parent.interactable
            onClicked: parent.clicked()
        }
    }

    TestButton {
        id: open
        x: 100
        y: 100
    }
    TestButton {
        id: covered
        x: 100
        y: 400
    }
    // A blocker over the second button: it takes touches and does nothing.
    MouseArea {
        x: 50
        y: 350
        width: 400
        height: 300
    }
    TestButton {
        id: disabled
        x: 100
        y: 800
        interactable: false
    }
    Item {
        id: group
        x: 100
        y: 1100
        width: 300
        height: 150
        enabled: false
        TestButton {
            id: inBlockedGroup
        }
    }
}
