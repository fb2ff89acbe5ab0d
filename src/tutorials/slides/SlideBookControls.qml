import QtQuick
import Tolvane

// Previous, the slide counter and next, in one row under the slides.
Item {
    id: controls

    property alias leftBtn: leftBtn
    property alias rightBtn: rightBtn
    property alias currentSlideText: currentSlideText
    property alias counterGroup: counterGroup

    width: 900
    height: 170

    KitButton {
        id: leftBtn
        objectName: "slidePrev"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: 170
        height: 150
        style: "icon"
        icon: "art/story/nav_prev"
    }
    Group {
        id: counterGroup
        anchors.centerIn: parent
        width: 400
        height: 120
        Label {
            id: currentSlideText
            anchors.fill: parent
            size: "heading"
            font: "display"
            color: Theme.gold
            outline: true
            text: "1 of 6"
        }
    }
    KitButton {
        id: rightBtn
        objectName: "slideNext"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 170
        height: 150
        style: "icon"
        icon: "art/story/nav_next"
    }
}
