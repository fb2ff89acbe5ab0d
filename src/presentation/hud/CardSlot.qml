pragma ComponentBehavior: Bound

import QtQuick
import Tolvane
import Tolvane.Engine

// One power card of the player's hand: the lacquered face with the card's emblem, name and strength
// stars, the dotted frame that stays when the card is played, and the tap and drag that play it. The HUD
// gives each slot its shared pieces: the parent of a lifted card, the info panel and the play box.
Item {
    id: slot

    width: 180
    height: 252

    property Item selectedParent
    property Item unSelectedParent
    property Item cardInfo
    property Item playBox
    property Item waypoint
    property Item backdrop
    property Item flightTarget
    // A bot's count slot shows the back of its cards and how many it holds.
    property bool cardBack: false
    // The turn about the card's upright axis (a wild card's flip); from 90 to 270 degrees the back shows.
    property real flipAngle: 0
    // The turn-start shimmer's place across the card (0 to 1); none at rest.
    property real shine: 0
    readonly property bool flippedOver: {
        const a = ((flipAngle % 360) + 360) % 360;
        return a > 90 && a < 270;
    }

    transform: Rotation {
        origin.x: slot.width / 2
        origin.y: slot.height / 2
        axis.x: 0
        axis.y: 1
        axis.z: 0
        angle: slot.flipAngle
    }

    Behaviour {
        kind: "PowerSlot"
        property Item selectedParent: slot.selectedParent
        property Item unSelectedParent: slot.unSelectedParent
        property Item cardInfoGroup: slot.cardInfo
        property Item playBox: slot.playBox
        property Item waypoint: slot.waypoint
        property Item backdrop: slot.backdrop
        property Item flightTarget: slot.flightTarget
        property real playCardDetectionThreshold: 50
        property real cardPlayendSize: 1.4
    }
    Behaviour {
        kind: "DraggableUIControl"
    }

    // The empty frame that shows through once the card has left the hand.
    Rectangle {
        id: dottedFrame

        anchors.fill: parent
        radius: 22
        color: Qt.rgba(0.16, 0.09, 0.03, 0.25)
        border.color: Theme.goldDark
        border.width: 4
        Picture {
            anchors.centerIn: parent
            width: 110
            height: 110
            source: "art/ui/mandala"
            opacity: 0.35
        }
    }

    // Sized, not anchored, so that it keeps its size when it flies under another parent.
    Group {
        id: face

        width: slot.width
        height: slot.height
        visible: !slot.flippedOver

        Behaviour {
            kind: "PowerCard"
            property real defaultSpacing: -6
            property real twoStarSpacing: -2
            property real defaultIconPos: 36
            property real randomIconPos: 56
        }

        // The card base: the seat's lacquer inside a gold frame; a wild card's is a night sky.
        Rectangle {
            id: cardBackground

            property color base: Theme.maroon
            property bool wild: false

            anchors.fill: parent
            radius: 22
            color: Theme.ink
            Rectangle {
                anchors.fill: parent
                anchors.margins: 5
                radius: 18
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.gold }
                    GradientStop { position: 0.5; color: Theme.saffron }
                    GradientStop { position: 1; color: Theme.goldDark }
                }
            }
            Rectangle {
                anchors.fill: parent
                anchors.margins: 13
                radius: 13
                gradient: Gradient {
                    GradientStop {
                        position: 0
                        color: cardBackground.wild ? Theme.indigoLight : Qt.lighter(cardBackground.base, 1.35)
                    }
                    GradientStop {
                        position: 1
                        color: cardBackground.wild ? Theme.indigo : Qt.darker(cardBackground.base, 1.5)
                    }
                }
            }
            Repeater {
                model: cardBackground.wild ? 9 : 0
                Rectangle {
                    required property int index

                    x: 24 + (index * 53) % 128
                    y: 22 + (index * 89) % 206
                    width: 5 + index % 3 * 2
                    height: width
                    radius: width / 2
                    color: Theme.goldLight
                    opacity: 0.55 + index % 2 * 0.3
                }
            }
        }
        Picture {
            id: cardMandala

            anchors.horizontalCenter: parent.horizontalCenter
            y: cardIconImage.y - 14
            width: 150
            height: 150
            source: "art/ui/mandala"
            color: Theme.goldLight
            opacity: 0.45
        }
        Picture {
            id: cardIconImage

            visible: !slot.cardBack
            anchors.horizontalCenter: parent.horizontalCenter
            y: 36
            width: 122
            height: 122
            source: ""
            // A greyed card shows its emblem without colour, as a playable one shows it in full.
            grey: powerCardEnable.isOn ? 0 : 1
        }
        Row {
            id: starsRow

            opacity: slot.cardBack ? 0 : 1
            anchors.horizontalCenter: parent.horizontalCenter
            y: 150
            spacing: -6
            Repeater {
                model: 3
                Picture {
                    required property int index

                    objectName: "star" + index
                    width: 38
                    height: 38
                    source: "art/ui/icons/star"
                }
            }
        }
        Label {
            id: cardTitle

            opacity: slot.cardBack ? 0 : 1
            anchors.horizontalCenter: parent.horizontalCenter
            y: 188
            width: parent.width - 16
            height: 48
            text: ""
            font: "display"
            size: 30
            fit: true
            color: Theme.goldLight
            outline: true
        }
        // The playable look: a bright rim that the greyed card lacks.
        Item {
            id: powerCardEnable

            property bool isOn: false
            signal toggled(bool on)

            anchors.fill: parent
            onIsOnChanged: toggled(isOn)
            Rectangle {
                id: enabledCardImage

                anchors.fill: parent
                anchors.margins: -6
                radius: 27
                color: "transparent"
                border.color: Theme.goldLight
                border.width: 5
                visible: powerCardEnable.isOn
            }
        }
        // Inside the gold frame, so that the light stays on the card's painted field.
        Item {
            anchors.fill: parent
            anchors.margins: 16
            ShineSweep {
                location: slot.shine
            }
        }
        Rectangle {
            id: disabledCardImage

            anchors.fill: parent
            radius: 22
            color: Qt.rgba(0.12, 0.1, 0.1, 0.45)
            visible: !powerCardEnable.isOn
        }
    }
    // The back, seen while a card turns over.
    Rectangle {
        visible: slot.flippedOver
        anchors.fill: parent
        radius: 22
        color: Theme.ink
        Rectangle {
            anchors.fill: parent
            anchors.margins: 5
            radius: 18
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.gold }
                GradientStop { position: 1; color: Theme.goldDark }
            }
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: 13
            radius: 13
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.indigoLight }
                GradientStop { position: 1; color: Theme.indigo }
            }
            border.color: Theme.goldDark
            border.width: 3
        }
        Picture {
            anchors.centerIn: parent
            width: 150
            height: 150
            source: "art/ui/mandala"
            color: Theme.gold
            opacity: 0.8
        }
    }
    Label {
        id: powerCount

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        visible: slot.cardBack
        text: ""
        font: "display"
        size: 64
        color: Theme.goldLight
        outline: true
    }
}
