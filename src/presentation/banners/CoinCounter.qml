import QtQuick
import Tolvane
import Tolvane.Engine

// The coin counter of the human's panel on bonus levels: a gold coin in a lacquered pill with the count
// beside it. It covers the canvas so that coin icons can fly from anywhere on the board into it; the HUD
// places the pill with `counterX` and `counterY` (canvas units from the top left).
Item {
    id: counter

    property real counterX: 700
    property real counterY: 1880
    // How far the pill stands above counterY: the HUD lifts it in the top view.
    property real lift: 0
    // The camera that shows the board, for the icons' starting points.
    property var mainCamera
    width: parent ? parent.width : 1080
    height: parent ? parent.height : 2340

    Behaviour {
        kind: "CoinCounter"
        property Item canvasGroup: pill
        property var mainCamera: counter.mainCamera
        property Item currentCoinText: coinText
        property Item hudCoinImage: hudCoin
        property list<Item> coinRectTransforms: [coin0, coin1, coin2]
        property Item coinAnimStartParent: flightLayer
        property Item coinAnimEndParent: coinTarget
        property real animStartDelay: 0.2
        property real coinMoveDuration: 0.6
        property string coinCollectedClip: "sound/rewards/coins"
        property string racketClip: "sound/rewards/coin_fly"
        property real countDuration: 1.2
        property real topViewLift: 152.58
    }

    Item {
        id: flightLayer

        anchors.fill: parent
    }
    Group {
        id: pill

        objectName: "coinPill"
        alpha: 0
        x: counter.counterX
        y: counter.counterY - counter.lift
        width: 300
        height: 120

        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: Theme.indigo
            border.color: Theme.gold
            border.width: 6
        }
        Picture {
            id: hudCoin

            x: -20
            width: 120
            height: 120
            source: "art/ui/icons/coin"
            Item {
                id: coinTarget

                anchors.centerIn: parent
                width: 1
                height: 1
            }
        }
        Label {
            id: coinText

            x: 110
            width: 180
            height: parent.height
            text: "<size=85%>x<size=100%>0"
            font: "display"
            size: 60
            color: Theme.gold
            outline: true
        }
    }
    Picture { id: coin0; visible: false; width: 140; height: 140; source: "art/ui/icons/coin" }
    Picture { id: coin1; visible: false; width: 140; height: 140; source: "art/ui/icons/coin" }
    Picture { id: coin2; visible: false; width: 140; height: 140; source: "art/ui/icons/coin" }
}
