import QtQuick
import Tolvane
import Tolvane.Engine

// One skin of a collection: its preview (a die, a weapon or a castle in the skin's colours), its name, the
// lock of a skin not owned, the tick of the selected one, and its button: the price, "Select" or "Free".
Item {
    id: tile

    property string kind
    property string skinName
    property color body: "white"
    property color edge: "grey"
    property color dots: "black"
    property string weaponArt
    property bool owned: false
    property bool selected: false
    property bool free: false
    property int price: 0

    width: 320
    height: 460

    Behaviour {
        kind: "CollectionPreview"
    }

    KitButton {
        id: toggle

        anchors.fill: parent
        style: "icon"
        opacity: 0.001
    }
    Rectangle {
        anchors.fill: parent
        anchors.bottomMargin: 90
        radius: 34
        color: tile.selected ? Theme.maroon : Theme.indigoLight
        border.color: tile.selected ? Theme.gold : Theme.goldDark
        border.width: tile.selected ? 12 : 6
    }

    // Only the preview of the tile's own kind is made; a tile has no kind until its skin is set. The previews
    // read the tile's colours from the tile's own scope.
    Loader {
        anchors.horizontalCenter: parent.horizontalCenter
        y: tile.kind === "dice" ? 50 : tile.kind === "weapon" ? 36 : 56
        active: tile.kind !== ""
        sourceComponent: tile.kind === "dice" ? diePreview : tile.kind === "weapon" ? weaponPreview
                                                                                    : castlePreview
    }
    // qmllint disable unqualified
    // The die: its body and edge colours with five pips, lit from the top left over its own shadow.
    Component {
        id: diePreview

        Item {
            width: 200
            height: 204
            Rectangle {
                x: 15
                y: 14
                width: 190
                height: 190
                radius: 36
                color: "#66000000"
            }
            Rectangle {
                x: 5
                width: 190
                height: 190
                radius: 36
                border.color: tile.edge
                border.width: 16
                gradient: Gradient {
                    GradientStop {
                        position: 0
                        color: Qt.lighter(tile.body, 1.12)
                    }
                    GradientStop {
                        position: 1
                        color: Qt.darker(tile.body, 1.12)
                    }
                }
                Rectangle {
                    anchors.fill: parent
                    anchors.margins: 2
                    radius: 34
                    color: "transparent"
                    border.color: Theme.ink
                    border.width: 4
                }
                Repeater {
                    model: [[0.28, 0.28], [0.72, 0.28], [0.5, 0.5], [0.28, 0.72], [0.72, 0.72]]
                    delegate: Rectangle {
                        required property var modelData
                        x: modelData[0] * 190 - 17
                        y: modelData[1] * 190 - 17
                        width: 34
                        height: 34
                        radius: 17
                        color: tile.dots
                        border.color: Qt.darker(tile.dots, 1.6)
                        border.width: 3
                    }
                }
            }
        }
    }
    Component {
        id: weaponPreview

        Picture {
            width: 220
            height: 220
            source: tile.weaponArt
        }
    }
    // The castle: a gated wall between domed towers, in the skin's stone.
    Component {
        id: castlePreview

        CastlePreview {
            stone: tile.body
        }
    }
    // qmllint enable unqualified

    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 276
        width: 300
        text: tile.skinName
        font: "display"
        size: 42
        fit: true
        color: Theme.goldLight
        outline: true
    }
    Picture {
        id: lockImage

        x: 14
        y: 14
        width: 80
        height: 80
        source: "art/ui/icons/lock"
        visible: !tile.owned
    }
    Picture {
        id: tickImage

        x: tile.width - 94
        y: 14
        width: 80
        height: 80
        source: "art/ui/icons/star"
        color: Theme.gold
        visible: tile.selected
    }
    Label {
        id: freeText

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        width: 300
        text: "With a warrior"
        size: "small"
        color: Theme.goldLight
        outline: true
        visible: tile.free && !tile.owned
    }
    KitButton {
        id: buyButton

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: 270
        height: 130
        labelSize: "body"
        style: tile.owned ? "secondary" : "primary"
        icon: tile.owned ? "" : "art/ui/icons/coin"
        label: tile.owned ? "Select" : String(tile.price)
        visible: !tile.selected && !(tile.free && !tile.owned)
    }
}
