import QtQuick
import Tolvane
import Tolvane.Engine

// The connection-loss popup: a signal icon that keeps searching, an exclamation mark that pulses over turning
// rays, and one of four faces.
Item {
    id: popup

    anchors.fill: parent

    Behaviour {
        kind: "InternetUnavailablePopup"
        property string screenName: "InternetUnavailable"
        property list<Item> backControls: [closeButton, goBackButton, goBackButtonRewind]
        property Item popupRoot: card
        property list<Item> siginalImages: [bar0, bar1, bar2]
        property real shineAnimDuration: 1.4
    }

    Group {
        id: card

        width: parent.width
        height: parent.height

        Panel {
            id: panel

            anchors.centerIn: parent
            width: 960
            height: 1220
            style: "parchment"
            title: gameLostGroup.visible ? "Game Lost" : matchMakingGroup.visible ? "No Opponents" : rewindGroup.visible ? "Rewind Failed" : "Connection Lost"

            Item {
                anchors.fill: parent

                ConnectionFace {
                    id: connectionLostGroup

                    message: "Your connection to the battlefield was lost. Reconnect to play on, or forfeit the match."
                    KitButton {
                        id: closeButton2
                        label: "Forfeit"
                        style: "danger"
                        width: 330
                    }
                    KitButton {
                        id: reconnectButton
                        label: "Reconnect"
                        width: 400
                    }
                }
                ConnectionFace {
                    id: gameLostGroup

                    message: "You were away too long and the match went on without you."
                    KitButton {
                        id: closeButton
                        label: "Leave Match"
                        style: "danger"
                        width: 460
                    }
                }
                ConnectionFace {
                    id: matchMakingGroup

                    message: "No opponents could be found without a connection. Choose your warrior again once you are online."
                    KitButton {
                        id: goBackButton
                        label: "Back"
                        icon: "art/ui/icons/back"
                        width: 400
                    }
                }
                ConnectionFace {
                    id: rewindGroup

                    message: "The rewind needs a connection. Your booster is safe."
                    KitButton {
                        id: goBackButtonRewind
                        label: "Give Up"
                        style: "secondary"
                        width: 400
                    }
                }
                Item {
                    id: emblem

                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 40
                    width: 400
                    height: 400

                    Picture {
                        id: vuvuvavShine

                        anchors.centerIn: parent
                        width: 520
                        height: 520
                        source: "art/shell/shine_rays"
                    }
                    Effects {
                        id: shineMat

                        anchors.centerIn: parent
                        width: 260
                        height: 208
                        Picture {
                            anchors.fill: parent
                            source: "art/shell/signal_off"
                        }
                        Picture {
                            id: bar0
                            visible: false
                            x: 18
                            y: 143
                            width: 47
                            height: 52
                            source: "art/shell/signal_bar"
                        }
                        Picture {
                            id: bar1
                            visible: false
                            x: 83
                            y: 101
                            width: 47
                            height: 94
                            source: "art/shell/signal_bar"
                        }
                        Picture {
                            id: bar2
                            visible: false
                            x: 148
                            y: 57
                            width: 47
                            height: 138
                            source: "art/shell/signal_bar"
                        }
                    }
                    Picture {
                        id: exclaimImage

                        x: 270
                        y: 250
                        width: 120
                        height: 120
                        source: "art/shell/exclaim"
                    }
                }
            }
        }
    }
}
