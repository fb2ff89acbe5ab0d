import QtQuick
import Tolvane
import Tolvane.Engine

// The prize wheel: the storyteller's line, the wheel with each slot's prize painted where its stop angle
// puts it under the pointer, the state line and the spin button. A "spin again" stamp shows over the wheel.
Item {
    id: popup

    anchors.fill: parent

    Behaviour {
        kind: "ZuzuvidRoulettePopup"
        property string screenName: "ZuzuvidRoulette"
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
                height: 1700
                style: "parchment"
                title: "Wheel of Fortune"

                Label {
                    id: dialogueText

                    anchors.horizontalCenter: parent.horizontalCenter
                    width: parent.width - 40
                    y: 0
                    height: 150
                    text: "Get 1 FREE spin<br>every <color=#800000>6 hours</color>"
                    font: "display"
                    size: "heading"
                    color: Theme.ink
                }
                Item {
                    id: stage

                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 250
                    width: 740
                    height: 740

                    // The warm glow behind the wheel, breathing while a spin waits.
                    Picture {
                        id: bgGlow

                        objectName: "rouletteGlow"
                        anchors.centerIn: parent
                        width: 1000
                        height: 1000
                        source: "art/liveops/wheel_glow"
                    }
                    Picture {
                        anchors.centerIn: parent
                        width: 900
                        height: 900
                        source: "art/shell/shine_rays"
                        opacity: wheel.asleep ? 0.15 : 0.5
                        RotationAnimator on rotation {
                            from: 0
                            to: 360
                            duration: 20000
                            loops: Animation.Infinite
                        }
                    }
                    Item {
                        id: wheel

                        property var slots: []
                        property bool asleep: false

                        anchors.fill: parent

                        Picture {
                            anchors.fill: parent
                            source: "art/liveops/wheel"
                        }
                        Repeater {
                            model: wheel.slots

                            Item {
                                id: slot

                                required property var modelData
                                readonly property real radians: slot.modelData.angle * Math.PI / 180
                                readonly property real side: 740

                                width: 190
                                height: 230
                                x: slot.side / 2 + slot.side * 0.3 * Math.sin(slot.radians) - slot.width / 2
                                y: slot.side / 2 - slot.side * 0.3 * Math.cos(slot.radians) - slot.height / 2
                                rotation: slot.modelData.angle

                                Picture {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    y: 0
                                    width: 150
                                    height: 150
                                    source: slot.modelData.icon
                                    preserveAspect: true
                                }
                                // Narrow enough for the slice near the hub, so that no label runs into the next.
                                Label {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    y: 146
                                    width: 130
                                    height: 64
                                    fit: true
                                    wrapMode: Text.NoWrap
                                    text: slot.modelData.label
                                    font: "display"
                                    size: "body"
                                    color: Theme.white
                                    outline: true
                                }
                            }
                        }
                        Rectangle {
                            anchors.fill: parent
                            radius: width / 2
                            color: Theme.indigo
                            opacity: wheel.asleep ? 0.35 : 0
                        }
                    }
                    // Two rings of lamps on the wheel's frame, blinking in turn while a spin waits.
                    LampRing {
                        id: blinker1

                        objectName: "blinker1"
                        first: 0
                    }
                    LampRing {
                        id: blinker2

                        objectName: "blinker2"
                        first: 1
                        opacity: 0.2
                    }
                    Picture {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: -70
                        width: 110
                        height: 138
                        source: "art/liveops/wheel_pointer"
                    }
                    Picture {
                        id: redoImage

                        anchors.centerIn: parent
                        width: 360
                        height: 360
                        source: "art/liveops/redo"
                        visible: false
                    }
                    Label {
                        id: sleepVFX

                        x: parent.width - 160
                        y: 0
                        visible: false
                        text: "Z<size=70>z</size><size=50>z</size>"
                        font: "display"
                        size: "title"
                        color: Theme.peacock
                        outline: true
                        outlineColor: Theme.white
                    }
                    // Two rounds of fire crackers before most payouts: sparks, then confetti.
                    Burst {
                        id: crackers1

                        anchors.centerIn: parent
                        kind: "sparkles"
                        count: 50
                    }
                    Burst {
                        id: crackers2

                        anchors.centerIn: parent
                        kind: "confetti"
                        count: 60
                    }
                }
                Label {
                    id: tapText

                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 1020
                    text: "Tap to spin"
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

                        objectName: "rouletteSpin"
                        // Placed, not anchored, so that the refusal shake can move it.
                        width: parent.width
                        height: parent.height
                        label: claimed ? (adButton.visible ? "Soon" : "Come back soon") : "Spin!"
                        style: claimed ? "secondary" : "primary"
                        opacity: claimed ? 0.6 : 1

                        // The bell that rings the spin in; it goes while the wait runs.
                        Picture {
                            id: clapperImage

                            objectName: "rouletteClapper"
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

                    objectName: "rouletteAd"
                    visible: offered && claimButton.claimed && claimButton.visible
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.horizontalCenterOffset: 140
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 20
                    width: 480
                    height: Theme.buttonHeight
                    label: "Spin now"
                    icon: "art/ui/icons/play"
                    style: "primary"
                }
            }
            KitButton {
                id: backButton

                objectName: "rouletteClose"
                x: panel.x + panel.width - width / 2 - 20
                y: panel.y - height / 2 + 20
                style: "icon"
                icon: "art/ui/icons/close"
            }
        }
    }
}
