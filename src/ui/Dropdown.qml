import QtQuick
import Tolvane

// A choice among texts: a parchment field that opens a list over everything else on the canvas.
Item {
    id: dropdown

    property var options: []
    property int currentIndex: 0
    property bool interactable: true
    property string pressSound: Theme.tapSound
    property bool open: false
    readonly property bool live: touch.live
    readonly property string currentText: currentIndex >= 0 && currentIndex < options.length ? options[currentIndex] : ""

    signal chosen(int index)

    implicitWidth: 600
    implicitHeight: Theme.touchMinimum + 10

    // The open list lives on the canvas's top item; it must never outlast a field that can no longer be used.
    onLiveChanged: if (!live)
        open = false
    onVisibleChanged: if (!visible)
        open = false
    // A list opens on the option already chosen, so a long one (the countries) shows where the field stands.
    onOpenChanged: if (open)
        rows.positionViewAtIndex(currentIndex, ListView.Beginning)

    function choose(index) {
        open = false;
        if (index === currentIndex)
            return;
        currentIndex = index;
        chosen(index);
    }

    // The list is drawn on the topmost item of the canvas, so that nothing after the field covers it.
    function host() {
        let node = dropdown;
        while (node.parent && node.parent.parent)
            node = node.parent;
        return node;
    }

    FieldFrame {
        anchors.fill: parent
        live: dropdown.live
        focused: dropdown.open

        Label {
            anchors.fill: parent
            anchors.leftMargin: 40
            anchors.rightMargin: 110
            text: dropdown.currentText
            plain: true
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.NoWrap
            color: dropdown.live ? Theme.ink : Theme.inkSoft
        }

        Picture {
            anchors.right: parent.right
            anchors.rightMargin: 30
            anchors.verticalCenter: parent.verticalCenter
            width: 60
            height: 60
            source: "art/ui/chevron"
            rotation: dropdown.open ? 180 : 0
            color: dropdown.live ? "white" : Theme.ashLight
        }
    }

    TouchArea {
        id: touch

        control: dropdown
        onClicked: {
            if (!live)
                return;
            Theme.playSound(dropdown.pressSound);
            dropdown.open = !dropdown.open;
        }
    }

    // A catcher over the whole canvas, drawn on its topmost item so that nothing after the field covers the
    // list: a tap outside the list closes it and reaches nothing else.
    MouseArea {
        id: catcher

        readonly property Item root: dropdown.open ? dropdown.host() : dropdown
        readonly property point origin: dropdown.open ? dropdown.mapToItem(root, 0, dropdown.height) : Qt.point(0, 0)
        readonly property real unit: dropdown.open ? dropdown.mapToItem(root, 1, 0).x - dropdown.mapToItem(root, 0, 0).x : 1
        // The list hangs below the field, or stands above it where the canvas has no room below.
        readonly property real below: origin.y + 6 * unit
        readonly property real above: origin.y - (dropdown.height + 6) * unit - list.height * unit
        readonly property bool upward: below + list.height * unit > height && above >= 0

        parent: root
        visible: dropdown.open
        anchors.fill: parent
        z: 10000
        onClicked: dropdown.open = false

        Rectangle {
            id: list

            x: catcher.origin.x
            y: catcher.upward ? catcher.above : catcher.below
            width: dropdown.width
            height: Math.min(dropdown.options.length, 6) * Theme.touchMinimum + 28
            transformOrigin: Item.TopLeft
            scale: catcher.unit
            radius: 24
            color: Theme.ink
            Rectangle {
                anchors.fill: parent
                anchors.margins: 4
                radius: 20
                color: Theme.gold
            }
            Rectangle {
                anchors.fill: parent
                anchors.margins: 10
                radius: 16
                color: Theme.parchment
                clip: true

                // Only the rows in sight are made: a long list (the countries, each with its flag) would
                // otherwise lay out and draw every row with the field, and every flag in one frame.
                ListView {
                    id: rows

                    anchors.fill: parent
                    anchors.margins: 4
                    boundsBehavior: Flickable.StopAtBounds
                    model: dropdown.options
                    // Each row reads the field it belongs to from this file's scope.
                    // qmllint disable unqualified
                    delegate: DropdownOption {
                        width: rows.width
                        chosen: index === dropdown.currentIndex
                        onPicked: {
                            Theme.playSound(dropdown.pressSound);
                            dropdown.choose(index);
                        }
                    }
                    // qmllint enable unqualified
                }
            }
        }
    }
}
