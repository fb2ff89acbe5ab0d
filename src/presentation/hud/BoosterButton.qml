import QtQuick
import Tolvane

// A round booster button of the HUD: the booster's picture in a gold ring, its count on a dark pill, and a
// green "+" badge when the wallet holds none, which then leads to the purchase.
Item {
    id: button

    property bool interactable: true
    property string icon
    property alias count: countText
    property alias buy: buyBadge
    property alias ring: fillRing
    property alias glow: glowRing
    signal clicked

    width: 150
    height: 150

    Rectangle {
        id: glowRing

        anchors.fill: parent
        anchors.margins: -12
        radius: width / 2
        color: "transparent"
        border.color: Theme.saffronLight
        border.width: 10
        visible: false
    }
    Rectangle {
        anchors.fill: parent
        anchors.verticalCenterOffset: touch.pressed && button.interactable ? 4 : 0
        radius: width / 2
        color: Theme.ink
        Rectangle {
            anchors.fill: parent
            anchors.margins: 6
            radius: width / 2
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.peacockLight }
                GradientStop { position: 1; color: Theme.peacockDark }
            }
            border.color: Theme.gold
            border.width: 5
        }
        Picture {
            anchors.centerIn: parent
            width: 96
            height: 96
            source: button.icon
        }
    }
    TimerRing {
        id: fillRing

        anchors.fill: parent
        anchors.margins: -6
        thickness: 10
        visible: false
    }
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - 30
        width: 90
        height: 48
        radius: 24
        color: Theme.ink
        border.color: Theme.gold
        border.width: 3
        visible: countText.visible
        Label {
            id: countText

            anchors.centerIn: parent
            text: "x0"
            font: "display"
            size: 32
            color: Theme.parchment
        }
    }
    Rectangle {
        id: buyBadge

        x: parent.width - 48
        y: -6
        width: 56
        height: 56
        radius: 28
        color: Theme.leaf
        border.color: Theme.white
        border.width: 4
        visible: false
        Label {
            anchors.centerIn: parent
            text: "+"
            font: "display"
            size: 44
            color: Theme.white
        }
    }
    TouchArea {
        id: touch

        control: button
        onClicked: if (live) button.clicked()
    }
}
