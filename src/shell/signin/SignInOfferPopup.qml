import QtQuick
import Tolvane
import Tolvane.Engine

// A sign-in offer: the feature's art over turning rays, the offer and a warning line, and the sign-in
// button; once pressed, a signing-in line with the games emblem.
Item {
    id: popup

    property string behaviourKind
    property string popupName
    property string title: "Sign In"
    property string message
    property string warning: "Guests can lose their progress when the game is removed."
    property string art: "art/avatars/arjun"

    anchors.fill: parent

    Behaviour {
        kind: popup.behaviourKind
        property string screenName: popup.popupName
        property list<Item> backControls: [closeButton]
        property Item popupRoot: card
        property Item backButton: closeButton
        property real backButtonFadeDelay: 0.6
    }

    Item {
        id: card

        width: parent.width
        height: parent.height

        Panel {
            id: panel

            anchors.centerIn: parent
            width: 920
            height: 1300
            title: popup.title

            Item {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 360
                height: 360
                Picture {
                    id: shine
                    anchors.centerIn: parent
                    width: 480
                    height: 480
                    source: "art/shell/shine_rays"
                }
                Picture {
                    id: offerImage
                    anchors.fill: parent
                    source: popup.art
                }
                Picture {
                    id: signingInImage
                    anchors.fill: parent
                    opacity: 0
                    source: "art/avatars/yudhishthir"
                }
            }
            Label {
                id: textDisplay
                anchors.horizontalCenter: parent.horizontalCenter
                y: 400
                width: parent.width
                text: popup.message
            }
            Label {
                id: warningText
                anchors.horizontalCenter: parent.horizontalCenter
                y: 600
                width: parent.width
                size: "small"
                color: Theme.maroon
                text: popup.warning
            }
            Label {
                id: signingInText
                anchors.horizontalCenter: parent.horizontalCenter
                y: 460
                width: parent.width
                opacity: 0
                font: "display"
                size: "heading"
                text: "Signing in<br>Please wait..."
            }
            KitButton {
                id: signInButton
                objectName: "offerSignIn"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                width: 600
                label: "Sign In"
                icon: "art/ui/icons/play"
            }
        }
        KitButton {
            id: closeButton
            objectName: "offerClose"
            anchors.right: panel.right
            anchors.top: panel.top
            anchors.topMargin: -40
            width: 140
            height: 140
            style: "icon"
            icon: "art/ui/icons/close"
        }
    }
}
