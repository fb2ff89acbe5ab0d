import QtQuick
import QtQuick.Shapes
import Tolvane

// One arena on the map: its vignette on a gold-rimmed medallion, its name on a ribbon, and the badge of its
// state. `look` is "locked", "new", "next", "bonus", "asleep" or "finished".
Item {
    id: marker

    objectName: "marker" + battlefield
    required property string battlefield
    required property string picture
    property string description
    property string layoutTitle
    property string look: "locked"
    property int nextLevel: 0
    property bool counterShown: false
    // Off while a live popup over the map holds the arenas' rims hidden.
    property bool rimShown: true
    property int requiredWins: 0
    property bool night: false
    readonly property bool locked: look === "locked"

    width: 300
    height: 340

    // The rim glows on a newly opened arena, and on the one a new player will open next.
    property bool borderGlow: false
    property real glowBlend: 0
    // The arena last tapped: a mandala turns beneath its medallion.
    property bool selected: false
    property real mandalaTurn: 0

    Picture {
        anchors.centerIn: medal
        width: medal.width + 150
        height: width
        source: "art/ui/mandala"
        color: Theme.goldDark
        visible: marker.selected
        rotation: marker.mandalaTurn * 180 / Math.PI
    }

    Picture {
        anchors.centerIn: medal
        width: medal.width + 60
        height: width
        source: "art/menus/medallion_glow"
        color: marker.locked ? Theme.parchment : Theme.goldLight
        visible: marker.borderGlow
        opacity: marker.glowBlend
    }

    Item {
        id: levelButton

        objectName: "arena" + marker.battlefield
        property bool interactable: true
        property string label
        signal clicked

        anchors.fill: medal
        TouchArea {
            id: touch

            control: levelButton
            onPressed: if (live)
                Theme.playSound(Theme.tapSound)
            onClicked: if (live)
                levelButton.clicked()
        }
    }

    // The medallion is a picture, not nested rounded rectangles: the map's arenas would otherwise draw
    // thousands of corner vertices in one batch, and the renderer keeps a buffer that large for good.
    Picture {
        id: medal

        objectName: "arenaMedal" + marker.battlefield
        anchors.horizontalCenter: parent.horizontalCenter
        y: touch.pressed ? 8 : 0
        width: 260
        height: 260
        source: "art/menus/medallion" + (marker.locked ? "_locked" : "") + (marker.night ? "_night" : "")
        Picture {
            anchors.fill: parent
            anchors.margins: 24
            source: marker.picture
            color: marker.locked ? "#8E8579" : marker.look === "asleep" ? "#B9B1A4" : "white"
            opacity: marker.locked ? 0.75 : 1
        }
        Picture {
            anchors.centerIn: parent
            width: 110
            height: 110
            source: "art/ui/icons/lock"
            visible: marker.locked
        }
        // The bright rim of an open arena, which draws itself round when the map comes in.
        Shape {
            id: borderImage

            property real fillAmount: 1

            objectName: "arenaBorder" + marker.battlefield
            anchors.fill: parent
            visible: !marker.locked && marker.rimShown && fillAmount > 0
            ShapePath {
                strokeColor: Theme.goldLight
                strokeWidth: 8
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                PathAngleArc {
                    centerX: 130
                    centerY: 130
                    radiusX: 122
                    radiusY: 122
                    startAngle: -90
                    sweepAngle: 360 * borderImage.fillAmount
                }
            }
        }
    }

    // The ribbon with the arena's name.
    BorderImage {
        id: ribbon

        objectName: "arenaRibbon" + marker.battlefield
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: medal.bottom
        anchors.topMargin: -30
        width: nameLabel.contentWidth + 70
        height: 76
        source: Theme.assetUrl(marker.locked ? "art/menus/ribbon_locked" : "art/menus/ribbon", ".svg")
        border.left: 30
        border.right: 30
        border.top: 30
        border.bottom: 30
        Label {
            id: nameLabel

            anchors.centerIn: parent
            text: marker.battlefield
            font: "display"
            size: "small"
            color: Theme.goldLight
        }
    }
    // What the arena still waits for, on a dark tag that reads over the river and the paths.
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: ribbon.bottom
        anchors.topMargin: 4
        visible: marker.locked && marker.requiredWins > 0
        width: winsLabel.contentWidth + 36
        height: winsLabel.contentHeight + 8
        radius: height / 2
        color: Qt.rgba(Theme.ink.r, Theme.ink.g, Theme.ink.b, 0.78)
        Label {
            id: winsLabel

            anchors.centerIn: parent
            text: "Win " + marker.requiredWins + " more"
            size: "small"
            color: Theme.white
        }
    }

    // The state's badge on the medallion's shoulder; it hops when the map comes in.
    Item {
        anchors.right: medal.right
        anchors.top: medal.top
        anchors.rightMargin: -10
        width: 116
        height: 116
        visible: !marker.locked && (marker.look !== "next" && marker.look !== "asleep" && marker.look !== "bonus" || marker.counterShown)
        Picture {
            objectName: "arenaStatus" + marker.battlefield
            width: 116
            height: 116
            source: "art/menus/medallion_badge"
            color: marker.look === "asleep" ? Theme.ash : marker.look === "bonus" ? Theme.goldDark : marker.look === "finished" ? Theme.peacock : Theme.saffron
            Label {
                anchors.centerIn: parent
                font: "display"
                size: marker.look === "next" ? "number" : "small"
                color: Theme.white
                outline: true
                text: marker.look === "next" ? String(marker.nextLevel) : marker.look === "new" ? "New" : marker.look === "asleep" ? "Zzz" : ""
            }
            // Every level won earns the star; a bonus level next, the coin it pays.
            Picture {
                anchors.centerIn: parent
                width: 76
                height: 76
                source: marker.look === "bonus" ? "art/ui/icons/coin" : "art/ui/icons/star"
                visible: marker.look === "finished" || marker.look === "bonus"
            }
        }
    }
}
