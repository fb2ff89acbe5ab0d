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
        property Item loadingImage: loading.knob
        property Item loadingBar: loading.bar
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
            property real delayBeforeFadingComp1: 2.2
            property real delayBeforeFadingComp2: 0.8
            property real delayAfterFading: 0.2
            property bool isLoop: true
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

    LoadingView {
        id: loading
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
