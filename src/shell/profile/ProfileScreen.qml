import QtQuick
import Tolvane
import Tolvane.Engine

// The profile: the player's card (avatar, name, level, flag, id, experience), three favourites, the record,
// and the ways to edit, sign in or out, share and go back.
Group {
    id: root

    anchors.fill: parent

    Behaviour {
        kind: "ProfileScreen"
        property string screenName: "Profile"
        property list<Item> backControls: [backButton]
        property string goBackScreen: "LevelSelectionScreen"
        property list<Item> screenCanvasGroup: [root]
        property Item warriorFav: favWarrior.picture
        property Item warriorFavText: favWarrior.name
        property Item playMoreTextWarrior: favWarrior.note
        property Item powerFav: favPower.picture
        property Item powerFavText: favPower.name
        property Item playMoreTextPower: favPower.note
        property Item battlefieldFavText: favField.name
        property Item gameBattlefield: favField.picture
        property var battlefields: [
            { battlefield: "Dandak", name: "Dandak Forest", sprite: "art/menus/arena_dandak" },
            { battlefield: "Himalaya", name: "Himalaya Peaks", sprite: "art/menus/arena_himalaya" },
            { battlefield: "Ziruri", name: "Ziruri Gorge", sprite: "art/menus/arena_ziruri" },
            { battlefield: "Dwarka", name: "Dwarka by the Sea", sprite: "art/menus/arena_dwarka" },
            { battlefield: "Thar", name: "Thar Desert", sprite: "art/menus/arena_thar" },
            { battlefield: "Dakkhan", name: "Dakkhan Plateau", sprite: "art/menus/arena_dakkhan" },
            { battlefield: "Kurukshetra", name: "Kurukshetra", sprite: "art/menus/arena_kurukshetra" },
            { battlefield: "Devurod", name: "Devurod Heights", sprite: "art/menus/arena_devurod" }
        ]
        property Item playMoreTextBattlefield: favField.note
        property Item gamesWon: wonStat.value
        property Item gamesLost: lostStat.value
        property Item powerUpUsed: cardsStat.value
        property Item warriorsCaptured: capturedStat.value
        property Item warriorsLost: warriorsLostStat.value
        property list<Item> statsButtons: [wonStat, lostStat, cardsStat, capturedStat, warriorsLostStat]
        property string statsSfx: "sound/ui/tap"
        property real shineDuration: 2.5
    }

    KitButton {
        id: backButton
        objectName: "profileBack"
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
        width: 600
        text: "Profile"
        font: "display"
        size: "title"
        color: Theme.gold
        outline: true
    }
    KitButton {
        id: shareButton
        objectName: "shareButton"
        x: parent.width - 180
        y: 60
        width: 140
        height: 140
        style: "icon"
        icon: "art/ui/icons/share"
    }

    Panel {
        id: cardPanel

        anchors.horizontalCenter: parent.horizontalCenter
        y: 250
        width: 1000
        height: 780
        style: "lacquer"

        Picture {
            id: avatarIcon
            x: 0
            y: 0
            width: 280
            height: 280
        }
        Label {
            id: levelText
            x: 200
            y: 200
            width: 96
            height: 96
            font: "display"
            size: "number"
            color: Theme.ink
            Rectangle {
                z: -1
                anchors.fill: parent
                radius: width / 2
                color: Theme.gold
                border.color: Theme.ink
                border.width: 5
            }
        }
        Column {
            x: 320
            width: parent.width - 320
            spacing: 8
            Label {
                id: nameText
                width: parent.width
                plain: true
                horizontalAlignment: Text.AlignLeft
                font: "display"
                size: "heading"
                color: Theme.gold
                // A long name shrinks to the card's width, and ends in an ellipsis past the smallest size.
                fit: true
                wrapMode: Text.NoWrap
                maximumLineCount: 1
                elide: Text.ElideRight
            }
            Row {
                spacing: 20
                Label {
                    id: flagImg
                    size: 60
                    width: 90
                }
                Label {
                    id: genderText
                    width: 300
                    horizontalAlignment: Text.AlignLeft
                    size: "small"
                    color: Theme.parchment
                }
            }
            Label {
                id: idText
                width: parent.width
                fit: true
                wrapMode: Text.NoWrap
                maximumLineCount: 1
                horizontalAlignment: Text.AlignLeft
                size: "small"
                color: Theme.parchmentDark
            }
        }
        Column {
            y: 320
            width: parent.width
            spacing: 24
            Slider {
                id: xpSlider
                width: parent.width
                interactable: false
            }
            Item {
                width: parent.width
                height: 50
                Label {
                    id: currentXP
                    anchors.left: parent.left
                    size: "small"
                    color: Theme.parchment
                }
                Label {
                    id: requiredXP
                    anchors.right: parent.right
                    size: "small"
                    color: Theme.parchment
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 30
                KitButton {
                    id: editProfileButton
                    objectName: "editProfileButton"
                    width: 270
                    label: "Edit"
                    style: "secondary"
                }
                KitButton {
                    id: achievementButton
                    objectName: "profileAchievements"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 140
                    height: 140
                    style: "icon"
                    icon: "art/ui/icons/star"
                }
                Effects {
                    id: shineMaterial
                    width: 440
                    height: 150
                    shineColor: Theme.goldLight
                    KitButton {
                        id: loginButton
                        objectName: "loginButton"
                        anchors.fill: parent
                        label: "Sign In"
                        icon: "art/ui/icons/play"
                    }
                    KitButton {
                        id: logoutButton
                        objectName: "logoutButton"
                        anchors.fill: parent
                        visible: false
                        label: "Sign Out"
                        style: "danger"
                    }
                }
            }
        }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 1080
        spacing: 30
        ProfileFavourite {
            id: favWarrior
            caption: "Warrior"
        }
        ProfileFavourite {
            id: favPower
            caption: "Card"
        }
        ProfileFavourite {
            id: favField
            caption: "Arena"
        }
    }

    Panel {
        anchors.horizontalCenter: parent.horizontalCenter
        // Low enough that its arch clears the favourites above.
        y: 1600
        width: 1000
        height: Math.min(parent.height - 1640, 700)
        title: "Record"
        Column {
            width: parent.width
            ProfileStat {
                id: wonStat
                caption: "Games won"
            }
            ProfileStat {
                id: lostStat
                caption: "Games lost"
            }
            ProfileStat {
                id: cardsStat
                caption: "Cards played"
            }
            ProfileStat {
                id: capturedStat
                caption: "Warriors captured"
            }
            ProfileStat {
                id: warriorsLostStat
                caption: "Warriors lost"
            }
        }
    }
}
