import QtQuick
import Tolvane
import Tolvane.Engine

// The buttons around the map: the player's badge at the top left, the settings and the features down the
// right-hand side.
Item {
    id: home

    Behaviour {
        kind: "HomeScreen"
    }

    Item {
        id: profileButton

        objectName: "homeProfile"
        property bool interactable: true
        property string label
        signal clicked

        x: 20
        y: 240
        width: 420
        height: 150

        Rectangle {
            anchors.fill: parent
            radius: 75
            color: Theme.maroon
            border.color: Theme.gold
            border.width: 6
            opacity: 0.95
        }
        Rectangle {
            x: 6
            y: 6
            width: 138
            height: 138
            radius: 69
            color: Theme.parchment
            border.color: Theme.gold
            border.width: 5
            Picture {
                id: playerAvatar

                anchors.fill: parent
                anchors.margins: 10
            }
        }
        Rectangle {
            x: 100
            y: 96
            width: 56
            height: 56
            radius: 28
            color: Theme.peacock
            border.color: Theme.gold
            border.width: 4
            Label {
                id: playerLevel

                anchors.centerIn: parent
                font: "display"
                size: "small"
                color: Theme.white
            }
        }
        Column {
            x: 170
            anchors.verticalCenter: parent.verticalCenter
            Label {
                id: playerName

                plain: true
                width: 250
                horizontalAlignment: Text.AlignLeft
                font: "display"
                size: "small"
                color: Theme.goldLight
                fit: true
            }
            Label {
                id: playerFlag

                plain: true
                size: "small"
            }
        }
        TouchArea {
            control: profileButton
            onPressed: if (live)
                Theme.playSound(Theme.tapSound)
            onClicked: if (live)
                profileButton.clicked()
        }
    }

    Column {
        anchors.right: parent.right
        anchors.rightMargin: 16
        y: 420
        spacing: 22
        KitButton {
            id: settingButton

            objectName: "homeSettings"
            style: "icon"
            icon: "art/ui/icons/settings"
        }
        KitButton {
            id: dailyMissionsButton

            objectName: "homeMissions"
            style: "icon"
            icon: "art/story/stamp"

            // The time left until the missions reset, written once a second while the map is shown.
            Rectangle {
                visible: timeText.text.length > 0
                anchors.right: parent.left
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                width: timeText.implicitWidth + 28
                height: 46
                radius: 23
                color: Theme.ink
                border.color: Theme.gold
                border.width: 3
                opacity: 0.92
                Label {
                    id: timeText

                    anchors.centerIn: parent
                    plain: true
                    size: "small"
                    color: Theme.goldLight
                }
            }
        }
        KitButton {
            id: achivementButton

            objectName: "homeAchievements"
            style: "icon"
            icon: "art/ui/icons/star"
        }
        KitButton {
            id: tutorialButton

            objectName: "homeBook"
            style: "icon"
            icon: "art/story/book_cover"
        }
        KitButton {
            id: homeShareButton

            objectName: "homeShare"
            style: "icon"
            icon: "art/ui/icons/share"
        }
        KitButton {
            id: _leaderboardButton

            objectName: "homeLeaderboard"
            style: "icon"
            icon: "art/ui/icons/leaderboard"
        }
    }

    // The live features down the left-hand side, each with its countdown.
    Column {
        anchors.left: parent.left
        anchors.leftMargin: 24
        y: 430
        spacing: 58
        LiveButton {
            id: rewardButton

            objectName: "homeLevelChest"
            icon: "art/liveops/chest_closed"
        }
        LiveButton {
            id: _dailyRewardButton

            objectName: "homeDailyReward"
            icon: "art/liveops/gullak"
        }
        LiveButton {
            id: _zuzuvidRouletteButton

            objectName: "homeRoulette"
            icon: "art/liveops/wheel"
        }
        LiveButton {
            id: _offerZoneButton

            objectName: "homeOfferZone"
            icon: "art/liveops/coin_heap_3"
        }
        LiveButton {
            id: _removeAdsButton

            objectName: "homeRemoveAds"
            icon: "art/liveops/no_ads"
        }
    }

    // The two timed challenges, beneath the features on the right.
    Column {
        anchors.right: parent.right
        anchors.rightMargin: 16
        y: 1330
        spacing: 58
        LiveButton {
            id: rudidChallengeBtn

            objectName: "homeRudid"
            icon: "art/liveops/achievement_trophy"
        }
        LiveButton {
            id: streakChallengeBtn

            objectName: "homeStreak"
            icon: "art/liveops/lightning"
        }
    }
}
