import QtQuick
import Tolvane
import Tolvane.Engine

// One level of the road: a lacquered medallion with its number, its stars above and its difficulty below,
// placed on the winding road by its index. `look` is "completed", "current" or "locked".
Item {
    id: level

    property int index: 0
    property int count: 1
    property bool bonus: false
    property string look: "locked"
    property int stars: 0
    property real spacing: 480  // the road sets its own
    // The centre's height above the road's bottom, which the screen centres on.
    readonly property real fromBottom: 330 + index * spacing
    readonly property bool current: look === "current"
    readonly property bool locked: look === "locked"

    function swing(i) {
        return 250 * Math.sin(i * 1.1);
    }
    // The beads of the trail to the next level, on the road's curve, and the three star places.
    function beads() {
        const list = [];
        if (index >= count - 1)
            return list;
        for (let i = 0; i < 4; ++i) {
            const t = 0.36 + i * 0.093;
            list.push({
                "x": width / 2 - 17 + swing(index + t) - swing(index),
                "y": height / 2 - 17 - t * spacing,
                "tone": locked ? Theme.ash : Theme.gold
            });
        }
        return list;
    }
    function starSlots() {
        const list = [];
        for (let i = 0; i < 3; ++i)
            list.push({
                "size": i === 1 ? 96 : 80,
                "lift": i === 1 ? 16 : 0,
                "tint": i < stars ? "white" : Theme.inkSoft
            });
        return list;
    }

    width: 320
    height: 400
    x: (parent ? parent.width : 1080) / 2 - width / 2 + swing(index)
    y: (parent ? parent.height : 0) - fromBottom - height / 2

    Behaviour {
        kind: "LevelTemplate"
        property string lockedClip: "sound/ui/locked"
        property real glowEndValue: 0.35
        property real glowAnimDuration: 0.8
    }

    // The trail of gold beads up to the next level, in the gap between this one's stars and the next one's
    // ribbon.
    Repeater {
        model: level.beads()
        delegate: Rectangle {
            required property var modelData
            x: modelData.x
            y: modelData.y
            width: 34
            height: 34
            radius: 17
            color: modelData.tone
            border.color: Theme.ink
            border.width: 5
        }
    }

    Picture {
        id: backGroundImage

        anchors.centerIn: levelButton
        width: 380
        height: 380
        source: "art/ui/mandala"
        color: level.current ? Theme.saffronLight : level.bonus ? Theme.goldLight : Theme.peacockLight
        visible: !level.locked
        opacity: level.current ? 1 : 0.55
    }

    Row {
        id: starRow

        anchors.horizontalCenter: levelButton.horizontalCenter
        anchors.bottom: levelButton.top
        anchors.bottomMargin: -18
        spacing: -6
        visible: level.look === "completed" && !level.bonus
        z: 2
        Repeater {
            model: level.starSlots()
            delegate: Item {
                required property var modelData
                width: modelData.size
                height: 112
                Picture {
                    width: parent.width
                    height: width
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: parent.modelData.lift
                    source: "art/ui/icons/star"
                    color: parent.modelData.tint
                }
            }
        }
    }

    // The medallion: an ink ring, a gold rim and a lacquer face coloured by the look; it dips when pressed.
    Item {
        id: levelButton

        property bool interactable: true
        property string label
        readonly property var tones: level.current ? [Theme.saffronLight, Theme.saffron, Theme.saffronDark]
            : level.look === "completed" ? [Theme.peacockLight, Theme.peacock, Theme.peacockDark]
            : [Theme.indigoLight, Theme.indigo, "#0E0A24"]
        signal clicked

        x: (level.width - width) / 2  // not anchored: a refused press shakes it sideways
        y: 70
        width: 230
        height: 242

        Rectangle {
            x: 6
            y: 20
            width: 224
            height: 224
            radius: 112
            color: Qt.rgba(0.06, 0.03, 0.1, 0.45)
        }
        Rectangle {
            id: face

            width: 230
            height: 230
            y: touch.pressed ? 8 : 0
            radius: 115
            color: Theme.ink
            Rectangle {
                anchors.fill: parent
                anchors.margins: 6
                radius: width / 2
                gradient: Gradient {
                    GradientStop {
                        position: 0
                        color: level.locked ? Theme.ashLight : Theme.goldLight
                    }
                    GradientStop {
                        position: 0.5
                        color: level.locked ? Theme.ash : Theme.gold
                    }
                    GradientStop {
                        position: 1
                        color: level.locked ? Theme.inkSoft : Theme.goldDark
                    }
                }
            }
            Rectangle {
                id: body

                anchors.fill: parent
                anchors.margins: 20
                radius: width / 2
                border.color: Qt.darker(levelButton.tones[2], 1.3)
                border.width: 4
                gradient: Gradient {
                    GradientStop {
                        position: 0
                        color: levelButton.tones[0]
                    }
                    GradientStop {
                        position: 0.55
                        color: levelButton.tones[1]
                    }
                    GradientStop {
                        position: 1
                        color: levelButton.tones[2]
                    }
                }
            }
            Rectangle {
                x: body.x + 28
                y: body.y + 10
                width: body.width - 56
                height: body.height * 0.4
                radius: height / 2
                color: Qt.rgba(1, 1, 1, 0.22)
            }
            Label {
                anchors.centerIn: body
                anchors.verticalCenterOffset: -4
                text: levelButton.label
                font: "display"
                size: "title"
                color: level.locked ? Theme.parchmentDark : Theme.white
                outline: true
            }
        }
        // A bonus level carries a coin on its rim.
        Picture {
            visible: level.bonus
            x: -14
            y: face.y - 6
            width: 100
            height: 100
            source: "art/ui/icons/coin"
        }
        TouchArea {
            id: touch

            control: levelButton
            onPressed: if (level.current)
                Theme.playSound(Theme.tapSound)
            onClicked: levelButton.clicked()
        }
    }

    Picture {
        id: statusImage

        visible: level.locked
        anchors.right: levelButton.right
        anchors.bottom: levelButton.bottom
        anchors.margins: -10
        width: 92
        height: 92
        source: "art/ui/icons/lock"
    }

    Rectangle {
        id: ribbon

        anchors.horizontalCenter: levelButton.horizontalCenter
        anchors.top: levelButton.bottom
        anchors.topMargin: 6
        width: levelDiffcultyText.implicitWidth + 56
        height: 64
        radius: 32
        color: level.locked ? Qt.rgba(0.1, 0.07, 0.2, 0.7) : Theme.maroon
        border.color: level.locked ? Theme.ash : Theme.gold
        border.width: 4
        Label {
            id: levelDiffcultyText

            anchors.centerIn: parent
            size: "small"
            color: level.locked ? Theme.ashLight : Theme.parchment
        }
    }

    Picture {
        id: fingerRectTransform

        visible: false
        anchors.horizontalCenter: levelButton.horizontalCenter
        anchors.bottom: starRow.top
        anchors.bottomMargin: -30
        width: 110
        height: 110
        source: "art/ui/chevron"
        z: 3
    }
}
