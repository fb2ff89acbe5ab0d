import QtQuick
import Tolvane
import Tolvane.Engine

// The profile editor: the name, a grid of twelve avatars with a glow behind the chosen one, the country,
// and the ways on (save) and out (sign out, back).
Group {
    id: root

    anchors.fill: parent

    Behaviour {
        kind: "EditProfile"
        property string screenName: "ProfileEdit"
        property string goBackScreen: "Profile"
        property list<Item> screenCanvasGroup: [root]
        property list<Item> avatarSelected: [a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11]
        property real shineAnimDuration: 1.2
    }

    ToggleGroup {
        id: avatarGroup
    }

    Effects {
        id: shineMat

        anchors.horizontalCenter: parent.horizontalCenter
        y: 60
        width: 900
        height: 170
        shineColor: Theme.goldLight
        Label {
            id: headerText
            anchors.fill: parent
            text: "Edit Profile"
            font: "display"
            size: "title"
            color: Theme.gold
            outline: true
        }
    }

    Panel {
        id: card

        anchors.horizontalCenter: parent.horizontalCenter
        y: 400
        width: 980
        height: Math.min(parent.height - 440, 1860)
        title: "Your Name"

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width
            spacing: 36

            TextEntry {
                id: inputName
                width: parent.width
                placeholder: "Enter your name"
                characterLimit: 24
            }

            Label {
                width: parent.width
                text: "Choose your avatar"
                size: "heading"
                font: "display"
            }

            Grid {
                id: avatarGrid

                anchors.horizontalCenter: parent.horizontalCenter
                columns: 4
                spacing: 22
                AvatarChoice { id: a0; group: avatarGroup; source: "art/avatars/duryodhan" }
                AvatarChoice { id: a1; group: avatarGroup; source: "art/avatars/arjun" }
                AvatarChoice { id: a2; group: avatarGroup; source: "art/avatars/devurodi" }
                AvatarChoice { id: a3; group: avatarGroup; source: "art/avatars/draupadi" }
                AvatarChoice { id: a4; group: avatarGroup; source: "art/avatars/bheem" }
                AvatarChoice { id: a5; group: avatarGroup; source: "art/avatars/kunti" }
                AvatarChoice { id: a6; group: avatarGroup; source: "art/avatars/zuzuvid" }
                AvatarChoice { id: a7; group: avatarGroup; source: "art/avatars/bhishm" }
                AvatarChoice { id: a8; group: avatarGroup; source: "art/avatars/ashwatthama" }
                AvatarChoice { id: a9; group: avatarGroup; source: "art/avatars/nakul" }
                AvatarChoice { id: a10; group: avatarGroup; source: "art/avatars/karn" }
                AvatarChoice { id: a11; group: avatarGroup; source: "art/avatars/yudhishthir" }
            }

            Label {
                width: parent.width
                text: "Country"
                size: "heading"
                font: "display"
            }
            Dropdown {
                id: countryDropdown
                width: parent.width
            }
        }

        Row {
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 30
            KitButton {
                id: signOutButton
                objectName: "signOutButton"
                width: 400
                style: "danger"
                label: "Sign Out"
            }
            KitButton {
                id: saveButton
                objectName: "saveButton"
                width: 350
                label: "Save"
            }
        }
    }

    // Moved behind the chosen avatar by the editor.
    Item {
        id: particleGlow

        width: 300
        height: 300
        Picture {
            id: selectionGlow
            anchors.centerIn: parent
            width: 310
            height: 310
            source: "art/shell/shine_rays"
            color: Theme.saffronLight
        }
    }
}
