import QtQuick
import Tolvane
import Tolvane.Engine

// The profile's sign-in offer: keep your progress safe with the games account.
Item {
    id: popup

    property string popupName: "ProfileLoginScreen"
    property string message: "Sign in with your games account to keep your warriors, coins and progress safe on every device."
    property bool offersLogout: false

    anchors.fill: parent

    Behaviour {
        kind: "ProfileLoginPopUp"
        property string screenName: popup.popupName
        property list<Item> backControls: [closeButton]
        property Item popupRoot: card
    }

    Item {
        id: card

        width: parent.width
        height: parent.height

        Panel {
            anchors.centerIn: parent
            width: 920
            height: 1260
            title: popup.offersLogout ? "Sign Out" : "Sign In"

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 0
                width: 300
                height: 300
                source: "art/avatars/arjun"
            }
            Label {
                id: textDisplay
                anchors.horizontalCenter: parent.horizontalCenter
                y: 340
                width: parent.width
                text: popup.message
            }
            Column {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                spacing: 30
                KitButton {
                    id: signInButton
                    objectName: "popupSignIn"
                    visible: !popup.offersLogout
                    width: 600
                    label: "Sign In"
                    icon: "art/ui/icons/play"
                }
                KitButton {
                    id: logoutButton
                    objectName: "popupLogout"
                    visible: popup.offersLogout
                    width: 600
                    style: "danger"
                    label: "Sign Out"
                }
                KitButton {
                    id: closeButton
                    objectName: "popupLater"
                    width: 600
                    style: "secondary"
                    label: "Later"
                }
            }
        }
    }
}
