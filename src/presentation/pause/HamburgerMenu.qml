import QtQuick
import Tolvane
import Tolvane.Engine

// The HUD's hamburger in the top corner, under the opponents' panels and their lines. It turns when tapped
// and slides the pause and help buttons in over a dark tint; the level's HUD keeps it above the board.
Item {
    id: menu

    width: parent ? parent.width : 1080
    height: parent ? parent.height : 2340

    Behaviour {
        kind: "PauseHud"
        property list<Item> buttons: [pauseButton, helpButton]
        property Item blackTint: blackTint
        property Item hamburgerButton: hamburgerButton
        property Item pauseButton: pauseButton
        property Item helpButton: helpButton
        property Item helpFinger: helpFinger
        property real inXPos: -330
        property real inAnimDuraion: 0.3
        property real inFirstButtonDelay: 0
        property real inSecondButtonDelay: 0.08
        property real outXPos: -1400
        property real outAnimDuraion: 0.2
        property real outSecondButtonDelay: 0
        property real outThirdButtonDelay: 0.06
        property real rotateValue: -90
        property string buttonSfx: "sound/ui/slide"
    }

    Item {
        id: blackTint

        property bool interactable: false
        signal clicked

        visible: false
        opacity: 0
        width: menu.width
        height: menu.height
        Rectangle {
            anchors.fill: parent
            color: Theme.ink
        }
        MouseArea {
            anchors.fill: parent
            enabled: blackTint.interactable
            onClicked: blackTint.clicked()
        }
    }
    KitButton {
        id: pauseButton

        // Parked off the screen while the menu is shut, however wide the screen.
        visible: x + width > 0
        x: menu.width / 2 - 1400 - width / 2
        y: 580
        width: 380
        label: "Settings"
        icon: "art/ui/icons/settings"
        style: "secondary"
    }
    KitButton {
        id: helpButton

        objectName: "menuHelp"
        // Parked off the screen while the menu is shut, however wide the screen.
        visible: x + width > 0
        x: menu.width / 2 - 1400 - width / 2
        y: 750
        width: 380
        label: "Help"
        icon: "art/ui/icons/info"
        style: "secondary"
    }
    KitButton {
        id: hamburgerButton
        objectName: "hamburger"

        x: 40
        y: 420
        width: 130
        height: 130
        style: "icon"
        icon: "art/ui/icons/menu"
    }
    // The help button's tip points here, beside Help once the menu is open.
    Picture {
        id: helpFinger

        objectName: "helpFinger"
        visible: false
        x: helpButton.x + helpButton.width - 70
        y: helpButton.y + helpButton.height - 40
        width: 160
        height: 200
        source: "art/story/finger"
    }
}
