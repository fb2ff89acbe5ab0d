import QtQuick
import Tolvane
import Tolvane.Engine

// The same book of six pictures before a first game: skip at once, or play from the last page.
Group {
    id: root

    anchors.fill: parent

    Behaviour {
        kind: "OnboardingScreen"
        property string screenName: "Onboarding"
        property list<Item> screenCanvasGroup: [root]
        property var panels: slides.panels
        property Item leftBtn: controls.leftBtn
        property Item rightBtn: controls.rightBtn
        property Item currentSlideText: controls.currentSlideText
        property Item counterGroup: controls.counterGroup
        property string gameScene: "GamePlay_TestScene_FTUE(Short)"
    }

    // Centred, and kept clear of Skip on a narrow phone.
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 70
        width: Math.min(640, parent.width - 2 * (parent.width - skipBtn.x) - 20)
        height: 120
        fit: true
        text: "How to Play"
        font: "display"
        size: "title"
        color: Theme.gold
        outline: true
    }
    KitButton {
        id: skipBtn
        objectName: "onboardingSkip"
        x: parent.width - 280
        y: 70
        width: 240
        height: 120
        style: "secondary"
        label: "Skip"
    }
    // The book stands in the middle of a tall screen, never under the title.
    TutorialSlides {
        id: slides
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.max(260, (parent.height - 1670) / 2)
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
    KitButton {
        id: playBtn
        objectName: "onboardingPlay"
        anchors.horizontalCenter: parent.horizontalCenter
        y: slides.y + 1500
        width: 520
        height: 170
        label: "Play"
        icon: "art/ui/icons/play"
    }
}
