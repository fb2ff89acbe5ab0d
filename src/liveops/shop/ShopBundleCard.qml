import QtQuick
import Tolvane
import Tolvane.Engine

// One bundle of the shop on a lacquered tablet: its heap of coins and the count, the boosters that come
// with it, and the price on the buy button.
Item {
    id: card

    property string productId
    property int coins: 0
    property int rerolls: 0
    property int recards: 0
    property int rewinds: 0
    property string price
    property int heap: 1
    readonly property var extras: boosters(rerolls, recards, rewinds, heap >= 3)

    // The boosters that come with the bundle, those of count 0 left out.
    function boosters(reroll, recard, rewind, light) {
        const all = [{ icon: "art/liveops/reroll", count: reroll, light: light },
                     { icon: "art/liveops/recard", count: recard, light: light },
                     { icon: "art/liveops/rewind", count: rewind, light: light }];
        const shown = [];
        for (const e of all)
            if (e.count > 0)
                shown.push(e);
        return shown;
    }

    width: 840
    height: 330

    Behaviour {
        kind: "ShopBundleCard"
    }

    Panel {
        anchors.fill: parent
        style: card.heap >= 3 ? "lacquer" : "parchment"
        // Clear of the frame's corner rosettes, which the buy button would otherwise cover.
        padding: 60

        Item {
            id: heapArea

            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: 210
            height: 210

            Picture {
                anchors.centerIn: parent
                width: 300
                height: 300
                source: "art/shell/shine_rays"
                opacity: card.heap >= 3 ? 0.45 : 0.25
            }
            Picture {
                anchors.fill: parent
                source: "art/liveops/coin_heap_" + card.heap
                preserveAspect: true
            }
        }
        // The count and the price on top, the boosters that come with it across below, clear of the button.
        Column {
            anchors.left: heapArea.right
            anchors.leftMargin: Theme.gap
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.gapSmall

            Item {
                width: parent.width
                height: buyButton.height

                // A long count shrinks rather than wraps or runs under the button.
                Label {
                    id: coinCount

                    anchors.left: parent.left
                    anchors.right: buyButton.left
                    anchors.rightMargin: Theme.gapSmall
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    wrapMode: Text.NoWrap
                    fit: true
                    text: card.coins.toLocaleString(Qt.locale("en_US"), "f", 0)
                    font: "display"
                    size: "title"
                    color: card.heap >= 3 ? Theme.gold : Theme.maroon
                    outline: card.heap >= 3
                    horizontalAlignment: Text.AlignLeft
                }
                KitButton {
                    id: buyButton

                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: 250
                    height: 126
                    label: card.price
                    labelSize: "body"
                }
            }
            Row {
                spacing: Theme.gap
                visible: card.extras.length > 0

                Repeater {
                    model: card.extras

                    Row {
                        id: extra

                        required property var modelData
                        spacing: 4

                        Picture {
                            width: 64
                            height: 64
                            source: extra.modelData.icon
                            preserveAspect: true
                        }
                        Label {
                            anchors.verticalCenter: parent.verticalCenter
                            text: "x" + extra.modelData.count
                            font: "display"
                            size: "body"
                            color: extra.modelData.light ? Theme.white : Theme.ink
                            outline: extra.modelData.light
                        }
                    }
                }
            }
        }
    }
}
