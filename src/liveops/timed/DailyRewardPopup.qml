import QtQuick
import Tolvane
import Tolvane.Engine

// The daily reward: the storyteller's line, the clay money pot under a shine with the mallet raised over
// it, the coins inside on a label, the state line (ready, the time left, no connection) and the button
// that breaks the pot. While the wait runs the pot sleeps.
Item {
    id: popup

    anchors.fill: parent

    Behaviour {
        kind: "DailyRewardPopup"
        property string screenName: "DailyRewardPopup"
        property list<Item> backControls: [backButton]
        property Item popupRoot: card
    }

    Group {
        id: card

        width: parent.width
        height: parent.height

        Group {
            id: popupCanvas

            anchors.fill: parent

            Panel {
                id: panel

                anchors.centerIn: parent
                width: 940
                height: 1560
                style: "parchment"
                title: "Daily Reward"

                Label {
                    id: dialogueText

                    anchors.horizontalCenter: parent.horizontalCenter
                    width: parent.width - 40
                    y: 0
                    height: 150
                    text: "Get 500 FREE coins<br>every <color=#800000>6 hours</color>"
                    font: "display"
                    size: "heading"
                    color: Theme.ink
                }
                Item {
                    id: stage

                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 170
                    width: 640
                    height: 640

                    Picture {
                        id: piggyShine

                        anchors.centerIn: parent
                        width: 700
                        height: 700
                        source: "art/shell/shine_rays"
                        opacity: 0.8
                        RotationAnimator on rotation {
                            from: 0
                            to: -360
                            duration: 12000
                            loops: Animation.Infinite
                        }
                    }
                    Item {
                        id: piggy

                        property bool broken: false

                        anchors.centerIn: parent
                        width: 460
                        height: 460

                        Picture {
                            anchors.fill: parent
                            source: "art/liveops/gullak"
                            opacity: piggy.broken ? 0 : 1
                        }
                        Item {
                            id: coinLabel

                            anchors.horizontalCenter: parent.horizontalCenter
                            y: parent.height * 0.66
                            width: 300
                            height: 96

                            // The sweep of light over the amount, again and again.
                            Effects {
                                id: piggyCoinShineMat

                                anchors.fill: parent

                                Rectangle {
                                    anchors.fill: parent
                                    radius: height / 2
                                    color: Theme.indigo
                                    border.color: Theme.gold
                                    border.width: 5
                                }
                                Row {
                                    anchors.centerIn: parent
                                    spacing: 8

                                    Picture {
                                        width: 66
                                        height: 66
                                        source: "art/ui/icons/coin"
                                    }
                                    Label {
                                        id: piggyCoinText

                                        anchors.verticalCenter: parent.verticalCenter
                                        text: "500"
                                        font: "display"
                                        size: "heading"
                                        color: Theme.gold
                                        outline: true
                                    }
                                }
                            }
                        }
                    }
                    Picture {
                        id: hammerImage

                        x: parent.width - 300
                        y: -10
                        width: 300
                        height: 300
                        source: "art/liveops/mallet"
                        transformOrigin: Item.BottomRight
                    }
                    Label {
                        id: sleepVFX

                        x: parent.width - 200
                        y: 40
                        visible: false
                        text: "Z<size=70>z</size><size=50>z</size>"
                        font: "display"
                        size: "title"
                        color: Theme.peacock
                        outline: true
                        outlineColor: Theme.white
                        SequentialAnimation on opacity {
                            running: sleepVFX.visible
                            loops: Animation.Infinite
                            NumberAnimation {
                                from: 0.3
                                to: 1
                                duration: 900
                            }
                            NumberAnimation {
                                from: 1
                                to: 0.3
                                duration: 900
                            }
                        }
                    }
                }
                Label {
                    id: tapText

                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 840
                    text: "Tap to break"
                    font: "display"
                    size: "title"
                    color: Theme.maroon
                }
                // The claim button, under a shine that sweeps across it while the reward is ready.
                Effects {
                    id: claimShine

                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 20
                    anchors.horizontalCenterOffset: adButton.visible ? -240 : 0
                    width: adButton.visible ? 240 : 520
                    height: Theme.buttonHeight

                    KitButton {
                        id: claimButton

                        property bool claimed: false

                        objectName: "piggyClaim"
                        // Placed, not anchored, so that the refusal shake can move it.
                        width: parent.width
                        height: parent.height
                        label: claimed ? (adButton.visible ? "Soon" : "Come back soon") : "Break it!"
                        style: claimed ? "secondary" : "primary"
                        opacity: claimed ? 0.6 : 1

                        // The bell that rings the reward in; it goes while the wait runs.
                        Picture {
                            id: clapperImage

                            objectName: "piggyClapper"
                            x: -34
                            y: -40
                            width: 92
                            height: 92
                            rotation: -14
                            source: "art/liveops/clapper"
                        }
                    }
                }
                // While the wait runs, an advertisement pays the reward at once.
                KitButton {
                    id: adButton

                    property bool offered: false

                    objectName: "piggyAd"
                    visible: offered && claimButton.claimed && claimButton.visible
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.horizontalCenterOffset: 140
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 20
                    width: 480
                    height: Theme.buttonHeight
                    label: "Break now"
                    icon: "art/ui/icons/play"
                    style: "primary"
                }
            }
            KitButton {
                id: backButton

                objectName: "piggyClose"
                x: panel.x + panel.width - width / 2 - 20
                y: panel.y - height / 2 + 20
                style: "icon"
                icon: "art/ui/icons/close"
            }
        }
    }
}
