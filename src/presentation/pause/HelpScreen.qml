import QtQuick
import Tolvane
import Tolvane.Engine

// The help of a running match: the battlefield's board drawn from above with a warrior running its route,
// the board's name and how a match on it is won.
Item {
    id: screen

    anchors.fill: parent
    property var entries: [
        {layoutName: "Training Ground", layoutSprite: "Dandak", battlefield: "Dandak", layoutAnim: "race",
         hint: "Roll the die, leave your base on a 1 or a 6, and run your lane to the enemy castle."},
        {layoutName: "Dandak Forest", layoutSprite: "Dandak", battlefield: "Dandak", layoutAnim: "duel",
         hint: "Race round the board to raid the enemy castle, then walk home before your rival does."},
        {layoutName: "Himalaya Pass", layoutSprite: "Himalaya", battlefield: "Himalaya", layoutAnim: "race",
         hint: "At the fork choose left or right, then raid the castle and come home."},
        {layoutName: "Ziruri Gorge", layoutSprite: "Ziruri", battlefield: "Ziruri", layoutAnim: "race",
         hint: "The road forks over the river: choose a branch and race to the castle."},
        {layoutName: "Dwarka Harbour", layoutSprite: "Dwarka", battlefield: "Dwarka", layoutAnim: "duel",
         hint: "A 1 or a 6 frees a warrior from its base; a capture sends a rival back."},
        {layoutName: "Thar Dunes", layoutSprite: "Thar", battlefield: "Thar", layoutAnim: "duel",
         hint: "Play a power card before you roll: each one changes the roll or the board."},
        {layoutName: "Dakkhan Plateau", layoutSprite: "Dakkhan", battlefield: "Dakkhan", layoutAnim: "race",
         hint: "A warrior standing on a safe cell cannot be captured."},
        {layoutName: "Kurukshetra Camp", layoutSprite: "Kurukshetra", battlefield: "Kurukshetra", layoutAnim: "duel",
         hint: "Land on a rival to capture it and send it back to its base."},
        {layoutName: "Devurod Terrace", layoutSprite: "Devurod", battlefield: "Devurod", layoutAnim: "race",
         hint: "The first to raid the castle and bring its warrior home wins."}
    ]

    Behaviour {
        kind: "HelpScreen"
        property string screenName: "HelpScreen"
        property list<Item> backControls: [backButton]
        property string goBackScreen: "GameScreen"
        property bool skipDefaultTransition: true
        property real endPos: 1800
        property real animationDuration: 0.3
        property real shineAnimDuration: 1.2
        property Item shineMat: backButtonShine
        property var layoutAnimations: screen.entries
    }

    Rectangle {
        id: blurBackGround

        anchors.fill: parent
        color: Qt.rgba(0.106, 0.078, 0.251, 0.72)
        opacity: 0
        MouseArea { anchors.fill: parent }
    }

    Item {
        id: root

        width: parent.width
        height: parent.height
        x: -1800

        Panel {
            id: panel

            anchors.centerIn: parent
            width: 980
            height: 1640
            style: "parchment"
            title: "How to Play"

            Column {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 30
                spacing: 30
                Label {
                    id: layoutText

                    width: 800
                    height: 90
                    size: "title"
                    font: "display"
                    color: Theme.maroon
                }
                HelpBoardDiagram {
                    id: animator

                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 760
                    height: 760
                }
                Label {
                    width: 800
                    height: 200
                    text: hintOf(layoutText.text)
                    size: "heading"
                    function hintOf(name) {
                        const entries = screen.entries
                        for (const e of entries) if (e.layoutName === name) return e.hint
                        return ""
                    }
                }
                Item {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 420
                    height: 170
                    Effects {
                        id: backButtonShine

                        objectName: "helpGotItShine"
                        anchors.fill: parent
                        KitButton {
                            id: backButton

                            objectName: "helpGotIt"
                            anchors.centerIn: parent
                            label: "Got it"
                            icon: "art/ui/icons/play"
                            width: 400
                        }
                    }
                    // A player led here by a tip is pointed at the way back to the match.
                    Picture {
                        id: fingerImage

                        objectName: "helpScreenFinger"
                        visible: false
                        x: backButton.x + backButton.width - 70
                        y: backButton.y + backButton.height - 40
                        width: 160
                        height: 200
                        source: "art/story/finger"
                    }
                }
            }
        }
    }
}
