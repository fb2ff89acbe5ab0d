import QtQuick
import Tolvane
import Tolvane.Engine

// "Enjoying the battles?": five stars, a submit that opens the store's review, and later.
Group {
    id: root

    anchors.fill: parent

    Behaviour {
        kind: "RateUS"
        property string screenName: "RateUS"
        property list<Item> backControls: [laterButton]
        property list<Item> screenCanvasGroup: [root]
        property Item popupRoot: card
        property list<Item> starsToggle: [star1, star2, star3, star4, star5]
    }

    component Star: Item {
        id: star

        property bool isOn: false
        property bool interactable: true
        property string pressSound: Theme.tapSound
        signal toggled(bool on)

        width: 150
        height: 150
        Picture {
            anchors.fill: parent
            // An unlit star is a socket carved in the parchment, plain to see and plainly empty.
            source: star.isOn ? "art/ui/icons/star" : "art/ui/icons/star_empty"
            scale: touch.pressed ? 0.9 : 1
        }
        TouchArea {
            id: touch

            control: star
            onPressed: if (live)
                Theme.playSound(star.pressSound)
            onClicked: if (live) {
                star.isOn = true;
                star.toggled(true);
            }
        }
    }

    Panel {
        id: card

        anchors.centerIn: parent
        width: 960
        height: 1000
        title: "Rate Tolvane"

        Column {
            anchors.centerIn: parent
            spacing: 50
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 800
                text: "Enjoying the battles? Tell other warriors what you think."
                size: "body"
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 10
                Star {
                    id: star1

                    objectName: "rateStar1"
                }
                Star {
                    id: star2

                    objectName: "rateStar2"
                }
                Star {
                    id: star3

                    objectName: "rateStar3"
                }
                Star {
                    id: star4

                    objectName: "rateStar4"
                }
                Star {
                    id: star5

                    objectName: "rateStar5"
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 40
                KitButton {
                    id: laterButton

                    objectName: "rateLater"
                    label: "Later"
                    style: "secondary"
                }
                KitButton {
                    id: submitButton

                    objectName: "rateSubmit"
                    label: "Submit"
                }
            }
        }
    }
}
