import QtQuick
import Tolvane
import Tolvane.Engine

// How to play, as a book of six pictures: previous and next turn the pages, back returns home.
Group {
    id: root

    anchors.fill: parent

    Behaviour {
        kind: "MenuTutorial"
        property string screenName: "MenuTutorial"
        property list<Item> backControls: [backButton]
        property string goBackScreen: "LevelSelectionScreen"
        property list<Item> screenCanvasGroup: [root]
        property var panels: slides.panels
        property Item leftBtn: controls.leftBtn
        property Item rightBtn: controls.rightBtn
        property Item currentSlideText: controls.currentSlideText
        property Item counterGroup: controls.counterGroup
    }

    KitBackdrop {
        anchors.fill: parent
    }
    KitButton {
        id: backButton
        objectName: "tutorialBack"
        x: 40
        y: 60
        width: 140
        height: 140
        style: "icon"
        icon: "art/ui/icons/back"
    }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 70
        width: 640
        height: 120
        text: "How to Play"
        font: "display"
        size: "title"
        color: Theme.gold
        outline: true
    }
    // The book stands in the middle of a tall screen, never under the title.
    TutorialSlides {
        id: slides
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.max(260, (parent.height - 1400) / 2)
    }
    SlideTapArea {
        id: slideImage
        x: slides.x
        y: slides.y
        width: 900
        height: 900
    }
    SlideBookControls {
        id: controls
        anchors.horizontalCenter: parent.horizontalCenter
        y: slides.y + 1260
    }
}
