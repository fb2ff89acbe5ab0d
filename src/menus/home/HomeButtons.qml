import QtQuick
import QtQuick.Shapes
import Tolvane
import Tolvane.Engine

// The buttons around the map: the player's badge at the top left, the settings and the features down the
// right-hand side.
Item {
    id: home

    readonly property Item leaderboardShine: leaderboardShine

    Behaviour {
        kind: "HomeScreen"
    }
    Behaviour {
        kind: "HomeScreenAnimation"
        property Item image: avatarGlow
        property Item shineMat: avatarShine
    }

    Item {
        id: profileButton

        objectName: "homeProfile"
        property bool interactable: true
        property string label
        signal clicked

        x: 20
        y: 240
        width: 440
        height: 150

        Rectangle {
            anchors.fill: parent
            radius: 75
            color: Theme.maroon
            border.color: Theme.gold
            border.width: 6
            opacity: 0.95
        }
        // The avatar's ring glows to and fro, and a band of light runs across the avatar now and then.
        Picture {
            id: avatarGlow

            objectName: "homeAvatarGlow"
            x: 6 - 16
            y: 6 - 16
            width: 138 + 32
            height: 138 + 32
            source: "art/ui/mandala"
            color: Theme.gold
            opacity: 0.85
        }
        Effects {
            id: avatarShine

            objectName: "homeAvatarShine"
            x: 6
            y: 6
            width: 138
            height: 138
            shineWidth: 0.2
            Rectangle {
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
            spacing: 4
            Row {
                spacing: 10
                Label {
                    id: playerName

                    plain: true
                    width: 200
                    horizontalAlignment: Text.AlignLeft
                    font: "display"
                    size: "small"
                    color: Theme.goldLight
                    fit: true
                    wrapMode: Text.NoWrap
                    maximumLineCount: 1
                    elide: Text.ElideRight
                }
                Label {
                    id: playerFlag

                    plain: true
                    size: "small"
                }
            }
            // The experience strip: the points still to earn on this level, over the bar of those earned.
            Item {
                id: xpSlider

                property real value: 0

                width: 250
                height: 44
                Rectangle {
                    anchors.fill: parent
                    radius: height / 2
                    color: Theme.ink
                    border.color: Theme.gold
                    border.width: 3
                }
                Rectangle {
                    x: 5
                    y: 5
                    height: parent.height - 10
                    width: Math.max(height, (parent.width - 10) * xpSlider.value)
                    radius: height / 2
                    color: Theme.peacock
                    visible: xpSlider.value > 0
                }
                Label {
                    id: requiredXP

                    anchors.centerIn: parent
                    width: parent.width - 20
                    size: 30
                    color: Theme.white
                    outline: true
                    fit: true
                }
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

    // Beside the badge: the leaderboard, and the drawer of the game's pages that the last button opens.
    Item {
        id: leaderboardRect

        x: 486
        y: 240
        width: Theme.buttonHeight
        height: Theme.buttonHeight
        // A band of light runs back across it every few seconds (the map drives it).
        Effects {
            id: leaderboardShine

            objectName: "homeLeaderboardShine"
            anchors.fill: parent
            shineWidth: 0.2
            KitButton {
                id: _leaderboardButton

                objectName: "homeLeaderboard"
                style: "icon"
                icon: "art/ui/icons/leaderboard"
            }
        }
    }
    Item {
        id: socialMenu

        // "OPEN" or "CLOSE"; the drawer fades in to the left of its button.
        property string trigger: "CLOSE"

        anchors.right: parent.right
        anchors.rightMargin: 16
        y: 240
        width: Theme.buttonHeight
        height: Theme.buttonHeight
        // Two rows to the left of its button: the rating and the mail address, then the sound and music
        // switches, each struck through while off.
        Grid {
            id: drawer

            anchors.right: parent.left
            anchors.rightMargin: 12
            anchors.top: parent.top
            columns: 2
            spacing: 12
            visible: socialMenu.trigger === "OPEN"
            KitButton {
                id: homeRateButton

                objectName: "homeRate"
                style: "icon"
                width: 120
                height: 120
                icon: "art/ui/icons/star"
            }
            KitButton {
                id: mailButton

                objectName: "homeMail"
                style: "icon"
                width: 120
                height: 120
                icon: "art/menus/mail"
            }
            DrawerSwitch {
                id: homeSoundButton

                objectName: "homeSound"
                icon: "art/ui/icons/sound"
            }
            DrawerSwitch {
                id: homeMusicButton

                objectName: "homeMusic"
                icon: "art/ui/icons/music"
            }
        }
        KitButton {
            id: socialButton

            objectName: "homeSocial"
            style: "icon"
            icon: socialMenu.trigger === "OPEN" ? "art/ui/icons/close" : "art/ui/icons/menu"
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
            // How many of today's missions are done, and the time left until they reset (written once a
            // second while the map is shown), on a tag beside the button.
            Rectangle {
                anchors.right: parent.left
                anchors.rightMargin: 6
                // Raised to the button's upper half, clear of the arena names and medallions beside it.
                anchors.verticalCenter: parent.top
                anchors.verticalCenterOffset: 8
                visible: dailyMissionText.text.length > 0 || timeText.text.length > 0
                width: Math.max(dailyMissionText.implicitWidth, timeText.implicitWidth) + 44
                height: missionTagLines.implicitHeight + 28
                radius: 22
                border.color: Theme.gold
                border.width: 4
                gradient: Gradient {
                    GradientStop {
                        position: 0
                        color: "#8C1D30"
                    }
                    GradientStop {
                        position: 1
                        color: "#420A16"
                    }
                }
                Rectangle {
                    anchors.fill: parent
                    anchors.margins: 9
                    radius: 14
                    color: "transparent"
                    border.color: Theme.goldDark
                    border.width: 2
                }
                // The tag's point, towards the button.
                Shape {
                    x: parent.width - 4
                    anchors.verticalCenter: parent.verticalCenter
                    width: 26
                    height: 40
                    ShapePath {
                        fillColor: Theme.gold
                        strokeColor: Theme.ink
                        strokeWidth: 3
                        joinStyle: ShapePath.RoundJoin
                        startX: 0
                        startY: 0
                        PathLine {
                            x: 24
                            y: 20
                        }
                        PathLine {
                            x: 0
                            y: 40
                        }
                    }
                }
                Column {
                    id: missionTagLines

                    anchors.centerIn: parent
                    spacing: 2
                    Label {
                        id: dailyMissionText

                        anchors.horizontalCenter: parent.horizontalCenter
                        visible: text.length > 0
                        size: 30
                        color: Theme.goldLight
                    }
                    Label {
                        id: timeText

                        anchors.horizontalCenter: parent.horizontalCenter
                        visible: text.length > 0
                        plain: true
                        font: "display"
                        size: "small"
                        color: Theme.gold
                    }
                }
            }
            AlertDot {
                id: missionNotificationImg

                visible: false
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
        // How to play: the book of picture slides.
        KitButton {
            id: infoButton

            objectName: "homeInfo"
            style: "icon"
            icon: "art/ui/icons/info"
        }
        KitButton {
            id: homeShareButton

            objectName: "homeShare"
            style: "icon"
            icon: "art/ui/icons/share"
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
            // Rays that turn behind the button.
            Picture {
                id: _dailyRewardShine

                z: -2
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -_dailyRewardButton.lip / 2
                width: parent.width * 1.5
                height: width
                source: "art/shell/shine_rays"
                opacity: 0.6
                visible: false
            }
        }
        LiveButton {
            id: _zuzuvidRouletteButton

            objectName: "homeRoulette"
            icon: "art/liveops/wheel"
            // Rays that turn behind the button.
            Picture {
                id: _zuzuvidRouletteShine

                z: -2
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -_zuzuvidRouletteButton.lip / 2
                width: parent.width * 1.5
                height: width
                source: "art/shell/shine_rays"
                opacity: 0.6
                visible: false
            }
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
        y: 1502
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
            // Rays that turn behind the button.
            Picture {
                id: streakShineImage

                z: -2
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -streakChallengeBtn.lip / 2
                width: parent.width * 1.5
                height: width
                source: "art/shell/shine_rays"
                opacity: 0.6
                visible: false
            }
        }
    }
}
