import QtQuick
import Tolvane
import Tolvane.Engine

// The settings over the map: five switches, the games account, sharing and rating the game, the support
// address and the game's pages.
Group {
    id: root

    anchors.fill: parent

    Behaviour {
        kind: "SettingPopUp"
        property string screenName: "SettingPopup"
        property list<Item> backControls: [backButton]
        property list<Item> screenCanvasGroup: [root]
        property Item popupRoot: card
        property string clickClipAudio: "sound/ui/toggle"
    }

    Panel {
        id: card

        anchors.centerIn: parent
        width: 960
        height: 1600
        title: "Settings"

        KitButton {
            id: backButton

            objectName: "settingsClose"
            style: "icon"
            icon: "art/ui/icons/close"
            // On the frame's corner, as every popup's close is; the panel's content, where it is placed,
            // starts at the padding and under the arch.
            x: card.width - width / 2 - 20 - card.padding
            y: -height / 2 + 20 - card.padding - card.crestRise * 2 / 3
            z: 2
        }

        Column {
            anchors.fill: parent
            spacing: 10

            KitRow {
                icon: "art/ui/icons/sound"
                text: "Sound"
                Toggle {
                    id: sfxToggle

                    objectName: "settingsSound"
                }
            }
            KitRow {
                icon: "art/ui/icons/music"
                text: "Music"
                Toggle {
                    id: musicToggle

                    objectName: "settingsMusic"
                }
            }
            KitRow {
                icon: "art/ui/icons/vibration"
                text: "Vibration"
                Toggle {
                    id: vibrationToggle

                    objectName: "settingsVibration"
                }
            }
            KitRow {
                icon: "art/ui/icons/gauge"
                text: "Frame rate"
                Toggle {
                    id: fpsToggle

                    objectName: "settingsFps"
                }
            }
            KitRow {
                icon: "art/ui/icons/camera"
                text: "Graphics"
                Row {
                    spacing: 44
                    // The level the switch stands at, on a plate of its own beside it.
                    Label {
                        id: qualityText

                        anchors.verticalCenter: parent.verticalCenter
                        font: "display"
                        size: "small"
                        color: Theme.goldLight
                        text: "Lo"
                        CountPlate {
                            padX: 22
                            padY: 2
                        }
                    }
                    Toggle {
                        id: qualityToggle

                        objectName: "settingsQuality"
                    }
                }
            }

            Item {
                width: parent.width
                height: 20
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 30
                // The sign-in button shines while the player is signed out.
                Effects {
                    id: _shineMaterial

                    width: loginButton.visible ? loginButton.width : 0
                    height: loginButton.height
                    KitButton {
                        id: loginButton

                        objectName: "settingsLogin"
                        label: "Sign in"
                        style: "secondary"
                    }
                }
                KitButton {
                    id: logoutButton

                    objectName: "settingsLogout"
                    label: "Sign out"
                    style: "danger"
                }
                KitButton {
                    id: rateButton

                    objectName: "settingsRate"
                    style: "icon"
                    icon: "art/ui/icons/star"
                }
                KitButton {
                    id: shareButton

                    objectName: "settingsShare"
                    style: "icon"
                    icon: "art/ui/icons/share"
                }
            }
            Item {
                width: parent.width
                height: 10
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 24
                KitButton {
                    id: facebookButton

                    objectName: "settingsFacebook"
                    style: "icon"
                    icon: "art/menus/social_facebook"
                }
                KitButton {
                    id: instagramButton

                    objectName: "settingsInstagram"
                    style: "icon"
                    icon: "art/menus/social_instagram"
                }
                KitButton {
                    id: discordButton

                    objectName: "settingsDiscord"
                    style: "icon"
                    icon: "art/menus/social_discord"
                }
                KitButton {
                    id: twitterButton

                    objectName: "settingsTwitter"
                    style: "icon"
                    icon: "art/menus/social_x"
                }
            }
            KitButton {
                id: mailButton

                objectName: "settingsMail"
                anchors.horizontalCenter: parent.horizontalCenter
                label: "Support"
                icon: "art/menus/mail"
                style: "secondary"
            }
        }
    }

}
