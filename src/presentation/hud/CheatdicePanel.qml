import QtQuick
import Tolvane

// Cheatdice's choice of face: six carved dice in three rows of two on a lacquered panel, each on a saffron
// glow. A tap on a die throws that face; the panel fades in before it takes taps.
Group {
    id: panel

    objectName: "cheatdicePanel"
    width: 520
    height: 760
    alpha: 0

    component Face: Item {
        id: face

        // 0 to 5 for the faces one to six.
        property int index: 0
        property bool interactable: true
        // Pip places on a 3 x 3 grid, by face.
        readonly property var pips: [[4], [0, 8], [0, 4, 8], [0, 2, 6, 8], [0, 2, 4, 6, 8], [0, 2, 3, 5, 6, 8]]
        signal clicked

        objectName: "cheatFace" + index
        width: 190
        height: 190
        Rectangle {
            anchors.centerIn: parent
            width: 186
            height: 186
            radius: 93
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.rgba(1, 0.78, 0.3, 0.85) }
                GradientStop { position: 1; color: Qt.rgba(0.9, 0.42, 0.1, 0.25) }
            }
        }
        Rectangle {
            id: die

            anchors.centerIn: parent
            anchors.verticalCenterOffset: touch.pressed ? 5 : 0
            width: 150
            height: 150
            radius: 30
            color: Theme.white
            border.color: Theme.ink
            border.width: 6
            Rectangle {
                anchors.fill: parent
                anchors.margins: 10
                radius: 22
                color: "transparent"
                border.color: Theme.goldLight
                border.width: 3
            }
            Item {
                anchors.fill: parent
                anchors.margins: 22
                Rectangle { readonly property int cell: 0; visible: face.pips[face.index].includes(cell); x: (cell % 3) * (parent.width - width) / 2; y: Math.floor(cell / 3) * (parent.height - height) / 2; width: 28; height: 28; radius: 14; color: Theme.maroon }
                Rectangle { readonly property int cell: 2; visible: face.pips[face.index].includes(cell); x: (cell % 3) * (parent.width - width) / 2; y: Math.floor(cell / 3) * (parent.height - height) / 2; width: 28; height: 28; radius: 14; color: Theme.maroon }
                Rectangle { readonly property int cell: 3; visible: face.pips[face.index].includes(cell); x: (cell % 3) * (parent.width - width) / 2; y: Math.floor(cell / 3) * (parent.height - height) / 2; width: 28; height: 28; radius: 14; color: Theme.maroon }
                Rectangle { readonly property int cell: 4; visible: face.pips[face.index].includes(cell); x: (cell % 3) * (parent.width - width) / 2; y: Math.floor(cell / 3) * (parent.height - height) / 2; width: 28; height: 28; radius: 14; color: Theme.maroon }
                Rectangle { readonly property int cell: 5; visible: face.pips[face.index].includes(cell); x: (cell % 3) * (parent.width - width) / 2; y: Math.floor(cell / 3) * (parent.height - height) / 2; width: 28; height: 28; radius: 14; color: Theme.maroon }
                Rectangle { readonly property int cell: 6; visible: face.pips[face.index].includes(cell); x: (cell % 3) * (parent.width - width) / 2; y: Math.floor(cell / 3) * (parent.height - height) / 2; width: 28; height: 28; radius: 14; color: Theme.maroon }
                Rectangle { readonly property int cell: 8; visible: face.pips[face.index].includes(cell); x: (cell % 3) * (parent.width - width) / 2; y: Math.floor(cell / 3) * (parent.height - height) / 2; width: 28; height: 28; radius: 14; color: Theme.maroon }
            }
        }
        TouchArea {
            id: touch

            control: face
            onClicked: if (live) face.clicked()
        }
    }

    // The kit's lacquered panel in its gold frame, the question in the arch over it. Only the dice take
    // touches, as before: the panel itself lets them through.
    Panel {
        anchors.fill: parent
        enabled: false
        style: "lacquer"
        title: "Pick your roll"
    }
    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 96
        spacing: 12
        Row {
            spacing: 30
            Face { index: 0 }
            Face { index: 1 }
        }
        Row {
            spacing: 30
            Face { index: 2 }
            Face { index: 3 }
        }
        Row {
            spacing: 30
            Face { index: 4 }
            Face { index: 5 }
        }
    }
}
