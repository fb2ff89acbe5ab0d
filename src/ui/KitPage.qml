import QtQuick
import Tolvane

// Every kit component and effect in believable states, on a canvas scaled as the game scales its own.
// Run: qml -I build/content/qml src/ui/KitPage.qml -- --size 540x1170 --scroll 1
Item {
    id: page

    readonly property var commandLine: Qt.application.arguments
    function argument(name, fallback) {
        const at = commandLine.indexOf(name);
        return at >= 0 && at + 1 < commandLine.length ? commandLine[at + 1] : fallback;
    }
    readonly property var windowSize: argument("--size", "540x1170").split("x").map(Number)
    readonly property real fit: Math.min(width / 1080, height / 2340)

    // Alone in the qml viewer it sizes its window from --size; placed in the game's canvas it fills it.
    width: parent ? parent.width : windowSize[0]
    height: parent ? parent.height : windowSize[1]
    Component.onCompleted: Theme.renderScale = fit
    onFitChanged: Theme.renderScale = fit

    Item {
        id: canvas

        width: page.width / page.fit
        height: page.height / page.fit
        scale: page.fit
        transformOrigin: Item.TopLeft

        KitBackdrop {
            anchors.fill: parent
        }

        ScrollBox {
            id: scroller

            anchors.fill: parent
            anchors.topMargin: header.height
            normalizedPosition: Number(page.argument("--scroll", "1"))

            // One column on a phone; two where the canvas is widened for a tablet.
            Grid {
                id: sections

                readonly property bool twoColumns: scroller.width >= 1700
                readonly property real sectionWidth: twoColumns ? (scroller.width - 3 * columnSpacing) / 2 : 960

                x: (scroller.width - width) / 2
                columns: twoColumns ? 2 : 1
                columnSpacing: 40
                rowSpacing: 160
                topPadding: 150
                bottomPadding: 120

                KitSettingsSection {
                    width: sections.sectionWidth
                }
                KitButtonsSection {
                    width: sections.sectionWidth
                }
                KitEffectsSection {
                    width: sections.sectionWidth
                }
                KitPicturesSection {
                    width: sections.sectionWidth
                }
                KitListSection {
                    width: sections.sectionWidth
                }
            }
        }

        KitHeader {
            id: header

            width: parent.width
        }
    }
}
