import QtQuick
import Tolvane
import Tolvane.Engine

// After a battle: the warrior under a banner of the result, the stars won, the experience and coins, and
// Continue (with the offer to triple the coins after an ordinary win).
Group {
    id: root

    anchors.fill: parent

    Behaviour {
        kind: "ResultsScreen"
        property string screenName: "GameOver"
        property list<Item> screenCanvasGroup: [root]
        property list<Item> stars: [star1, star2, star3]
        property real buttonsDelay: 4.5
    }

    Rectangle {
        id: background

        property string mood: "win"

        anchors.fill: parent
        gradient: Gradient {
            GradientStop {
                position: 0
                color: background.mood === "win" ? "#3A1C5C" : background.mood === "lost" ? "#1B1440" : "#2B2433"
            }
            GradientStop {
                position: 1
                color: background.mood === "win" ? Theme.maroon : background.mood === "lost" ? "#3A0E18" : "#3A3340"
            }
        }
    }
    Picture {
        id: winEffect

        visible: false
        anchors.horizontalCenter: parent.horizontalCenter
        y: 260
        width: 1500
        height: 1500
        x: (parent.width - width) / 2
        source: "art/shell/shine_rays"
        opacity: 0.55
        RotationAnimation on rotation {
            from: 0
            to: 360
            duration: 40000
            loops: Animation.Infinite
            running: winEffect.visible
        }
    }
    Picture {
        id: loseEffect

        visible: false
        anchors.centerIn: parent
        width: 1600
        height: 1600
        source: "art/ui/mandala"
        color: Theme.ash
        opacity: 0.12
    }
    Picture {
        id: quitEffect

        visible: false
        anchors.centerIn: parent
        width: 1600
        height: 1600
        source: "art/ui/mandala"
        color: Theme.ashLight
        opacity: 0.08
    }

    Panel {
        id: banner

        style: "lacquer"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 110
        width: 980
        height: 300
        padding: 30
        Column {
            anchors.centerIn: parent
            spacing: 6
            Label {
                id: titleText

                anchors.horizontalCenter: parent.horizontalCenter
                font: "display"
                size: "title"
                color: Theme.goldLight
                outline: true
            }
            Label {
                id: subtitleText

                anchors.horizontalCenter: parent.horizontalCenter
                size: "small"
                color: Theme.parchment
            }
        }
    }

    Rectangle {
        id: portraitFrame

        property color tone: Theme.saffron

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: banner.bottom
        anchors.topMargin: 60
        width: 560
        height: 560
        radius: width / 2
        color: Qt.darker(tone, 1.7)
        border.color: Theme.gold
        border.width: 14
        Rectangle {
            anchors.fill: parent
            anchors.margins: 30
            radius: width / 2
            color: portraitFrame.tone
            opacity: 0.85
        }
        // The warrior's painted portrait laughs at a win and sits still, shaded, after a loss; the player's
        // own avatar rides on the rim.
        WarriorPortrait {
            id: warriorMesh

            anchors.centerIn: parent
            width: parent.width - 90
            height: parent.height - 90
        }
        Rectangle {
            id: lossShade

            anchors.fill: parent
            anchors.margins: 30
            radius: width / 2
            color: Theme.indigo
            opacity: 0.35
            visible: false
        }
        Rectangle {
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            width: 170
            height: 170
            radius: 85
            color: Theme.parchment
            border.color: Theme.gold
            border.width: 8
            Picture {
                id: warriorPortrait

                anchors.fill: parent
                anchors.margins: 14
            }
        }
        Label {
            id: countryFlagImage

            anchors.right: parent.right
            anchors.bottom: parent.bottom
            plain: true
            size: "title"
        }
    }

    Item {
        id: starsParent

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: portraitFrame.bottom
        anchors.topMargin: 30
        width: 620
        height: 200
    }
    Item {
        anchors.fill: starsParent
        Star {
            id: star1

            x: 0
            y: 10
        }
        Star {
            id: star2

            x: 190
            y: -20
            width: 200
        }
        Star {
            id: star3

            x: 420
            y: 10
        }
    }

    component Star: Item {
        property bool earned: false

        width: 160
        height: width
        // An empty star is a dark socket; an earned one shines in it.
        Rectangle {
            anchors.centerIn: parent
            width: parent.width * 0.8
            height: width
            radius: width / 2
            color: Qt.rgba(0.05, 0.02, 0.1, 0.45)
        }
        Picture {
            anchors.fill: parent
            source: "art/ui/icons/star"
            color: parent.earned ? Theme.gold : Theme.ash
            opacity: parent.earned ? 1 : 0.22
        }
    }

    Panel {
        id: rewardsPanel

        style: "parchment"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: starsParent.bottom
        anchors.topMargin: 70
        width: 900
        height: 420
        padding: 50
        Column {
            anchors.centerIn: parent
            spacing: 22
            Label {
                id: levelText

                anchors.horizontalCenter: parent.horizontalCenter
                font: "display"
                size: "heading"
            }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 680
                height: 50
                radius: 25
                color: Theme.inkSoft
                border.color: Theme.goldDark
                border.width: 4
                Rectangle {
                    id: xpBar

                    property real fill: 0

                    x: 6
                    y: 6
                    height: parent.height - 12
                    width: Math.max(height, (parent.width - 12) * fill)
                    radius: height / 2
                    color: Theme.peacockLight
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 60
                Row {
                    spacing: 12
                    Picture {
                        width: 70
                        height: 70
                        source: "art/liveops/xp"
                    }
                    Label {
                        id: xpText

                        font: "display"
                        size: "number"
                    }
                }
                Row {
                    id: coinsRow

                    spacing: 12
                    Picture {
                        width: 70
                        height: 70
                        source: "art/ui/icons/coin"
                    }
                    Label {
                        id: coinsText

                        font: "display"
                        size: "number"
                    }
                }
            }
        }
    }

    // A match decided by a wide lead says so on a ribbon across the portrait.
    Rectangle {
        id: movEventTriggeredTExt

        visible: false
        anchors.horizontalCenter: portraitFrame.horizontalCenter
        anchors.verticalCenter: portraitFrame.top
        width: marginText.implicitWidth + 80
        height: 90
        radius: 20
        color: Theme.saffron
        border.color: Theme.gold
        border.width: 6
        rotation: -4
        Label {
            id: marginText

            anchors.centerIn: parent
            text: "By a mile!"
            font: "display"
            size: "small"
            color: Theme.white
            outline: true
        }
    }

    Label {
        id: tipText

        visible: false
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: rewardsPanel.bottom
        anchors.topMargin: 20
        width: 900
        text: "Tip: play your power cards, they turn battles"
        size: "small"
        color: Theme.parchment
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 90
        spacing: 30
        KitButton {
            id: tripleRVButton

            objectName: "resultsTriple"
            anchors.horizontalCenter: parent.horizontalCenter
            style: "secondary"
            label: "Triple Coins"
            icon: "art/ui/icons/play"
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 40
            KitButton {
                id: shareButton

                objectName: "resultsShare"
                style: "icon"
                icon: "art/ui/icons/share"
            }
            KitButton {
                id: btnContinue

                objectName: "resultsContinue"
                label: "Continue"
            }
        }
    }
}
