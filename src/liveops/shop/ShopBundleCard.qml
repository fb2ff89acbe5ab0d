import QtQuick
import Tolvane
import Tolvane.Engine

// One bundle of the shop on a lacquered tablet: its heap of coins and the count, the boosters that come
// with it, and the price on the buy button.
Item {
    id: card

    // The bundle shown, set whole at once, so that what it draws is built once: productId, coins,
    // rerolls, recards, rewinds, price, and heap (1 to 4, the picture of the coins).
    property var bundle: ({})
    readonly property string productId: bundle.productId || ""
    readonly property int coins: bundle.coins || 0
    readonly property int rerolls: bundle.rerolls || 0
    readonly property int recards: bundle.recards || 0
    readonly property int rewinds: bundle.rewinds || 0
    readonly property string price: bundle.price || ""
    readonly property int heap: bundle.heap || 1
    readonly property bool light: heap >= 3

    // A booster that comes with the bundle, left out when its count is 0.
    component Extra: Row {
        id: extra

        property string icon
        property int count
        property bool light

        visible: count > 0
        spacing: 4

        Picture {
            width: 64
            height: 64
            source: extra.icon
            preserveAspect: true
        }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            text: "x" + extra.count
            font: "display"
            size: "body"
            color: extra.light ? Theme.white : Theme.ink
            outline: extra.light
        }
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
                visible: card.rerolls + card.recards + card.rewinds > 0

                Extra {
                    icon: "art/liveops/reroll"
                    count: card.rerolls
                    light: card.light
                }
                Extra {
                    icon: "art/liveops/recard"
                    count: card.recards
                    light: card.light
                }
                Extra {
                    icon: "art/liveops/rewind"
                    count: card.rewinds
                    light: card.light
                }
            }
        }
    }
}
