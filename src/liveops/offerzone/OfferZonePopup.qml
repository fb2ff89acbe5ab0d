import QtQuick
import Tolvane
import Tolvane.Engine

// The offer zone: a treasure chest under turning light, what the zone is in a line, the enter button and
// a way to read more.
Item {
    id: popup

    anchors.fill: parent

    Behaviour {
        kind: "OfferZonePopup"
        property string screenName: "OfferZone"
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
                width: 920
                height: 1380
                style: "parchment"
                title: "Offer Zone"

                Item {
                    id: box

                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 0
                    width: 560
                    height: 560

                    Picture {
                        id: boxShine

                        anchors.centerIn: parent
                        width: 640
                        height: 640
                        source: "art/shell/shine_rays"
                        RotationAnimator on rotation {
                            from: 0
                            to: -360
                            duration: 14000
                            loops: Animation.Infinite
                        }
                    }
                    // The chest under its own sweeping shine.
                    Effects {
                        id: boxShineMat

                        anchors.centerIn: parent
                        width: 420
                        height: 420

                        Picture {
                            anchors.fill: parent
                            source: "art/liveops/chest_open"
                            preserveAspect: true
                        }
                    }
                }
                Label {
                    id: blurb

                    anchors.top: box.bottom
                    anchors.topMargin: Theme.gap
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: parent.width - 40
                    text: "Every point of experience you earn in battle is a coin here. Spend them on the offers of the day."
                    size: "body"
                }
                KitButton {
                    id: infoButton

                    objectName: "offerZoneInfo"
                    anchors.top: blurb.bottom
                    anchors.topMargin: Theme.gap
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 340
                    height: 130
                    style: "secondary"
                    label: "How it works"
                    labelSize: "body"
                }
                // The enter button under its sweeping shine.
                Effects {
                    id: enterBtnShineMat

                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 10
                    width: 480
                    height: Theme.buttonHeight

                    KitButton {
                        id: enterButton

                        objectName: "offerZoneEnter"
                        anchors.fill: parent
                        label: "Enter"
                    }
                }
            }
            KitButton {
                id: backButton

                objectName: "offerZoneClose"
                x: panel.x + panel.width - width / 2 - 20
                y: panel.y - height / 2 + 20
                style: "icon"
                icon: "art/ui/icons/close"
            }
        }
    }
}
