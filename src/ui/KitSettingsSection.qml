import QtQuick
import Tolvane

// Settings as the game shows them: switches, a slider, a language choice and the player's name.
Panel {
    title: "Settings"
    height: 1330

    Column {
        id: list

        anchors.fill: parent
        spacing: 8

        KitRow {
            icon: "art/ui/icons/sound"
            text: "Sound"
            Toggle {
                isOn: true
            }
        }
        KitRow {
            icon: "art/ui/icons/music"
            text: "Music"
            Toggle {
                isOn: false
            }
        }
        KitRow {
            icon: "art/ui/icons/vibration"
            text: "Vibration"
            Toggle {
                isOn: true
                interactable: false
            }
        }
        KitRow {
            icon: "art/ui/icons/sound"
            text: "Volume"
            Slider {
                width: Math.min(360, list.width * 0.46)
                value: 0.7
            }
        }
        KitRow {
            icon: "art/ui/icons/info"
            text: "Language"
            Dropdown {
                width: Math.min(380, list.width * 0.48)
                options: ["English", "हिन्दी", "Español", "Português", "Français", "Deutsch", "Русский"]
                currentIndex: 1
            }
        }
        Item {
            width: parent.width
            height: 190
            Label {
                id: nameLabel

                text: "Your name"
                size: "small"
                color: Theme.inkSoft
                horizontalAlignment: Text.AlignLeft
            }
            TextEntry {
                anchors.top: nameLabel.bottom
                anchors.topMargin: 8
                width: parent.width
                text: "Arjun the Bold"
                characterLimit: 24
            }
        }
        TextEntry {
            width: parent.width
            placeholder: "Friend code"
        }
    }
}
