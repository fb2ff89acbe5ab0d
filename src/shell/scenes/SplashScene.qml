import QtQuick
import Tolvane
import Tolvane.Engine

// The splash: the maker's mark, one of two titles cross-fading with the second, the version, and a bar that
// follows the load of the main scene.
Item {
    id: splash

    Behaviour {
        kind: "CommonFadeInOutAnimation"
    }
    Behaviour {
        kind: "SplashManager"
        property Item screenAnimation: titles
    }

    KitBackdrop {
        anchors.fill: parent
    }

    Column {
        id: companyImage

        visible: false
        anchors.horizontalCenter: parent.horizontalCenter
        y: 260
        spacing: Theme.gapSmall
        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 200
            height: 220
            source: "art/shell/maker_lantern"
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "<uppercase>Lotus Lantern Games</uppercase>"
            size: "small"
            color: Theme.goldLight
        }
    }

    Item {
        id: titles

        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.32
        width: 900
        height: 560

        Behaviour {
            kind: "SplashScreenAnimation"
            property list<Item> titleSprites: [titleSaffron, titlePeacock]
            property Item group2: titleMotto
        }

        SplashTitle {
            id: titleSaffron
            arch: Theme.maroon
            letters: Theme.saffron
            motto: "Race. Raid. Rule the castle."
        }
        SplashTitle {
            id: titlePeacock
            arch: Theme.peacockDark
            letters: Theme.gold
            motto: "The warriors' cross awaits"
        }
        Group {
            id: titleMotto

            alpha: 0
            anchors.fill: parent
            Label {
                anchors.centerIn: parent
                width: parent.width
                text: "Dice · Power cards · Eight arenas"
                size: "heading"
                font: "display"
                color: Theme.goldLight
                outline: true
            }
        }
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 260
        spacing: Theme.gap
        width: 760

        Picture {
            id: loadingImage

            anchors.horizontalCenter: parent.horizontalCenter
            width: 140
            height: 140
            source: "art/ui/knob"
        }
        Slider {
            id: slider

            width: parent.width
            interactable: false
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Loading the battlefield…"
            size: "small"
            color: Theme.parchment
        }
    }

    Label {
        id: versionText

        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin
        size: "small"
        color: Theme.ashLight
        horizontalAlignment: Text.AlignRight
    }
}
