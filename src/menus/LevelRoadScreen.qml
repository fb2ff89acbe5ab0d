import QtQuick
import QtQuick.Shapes
import Tolvane
import Tolvane.Engine

// The level road of the chosen arena: the levels climb a winding road from the bottom, under a lacquer
// header with the arena's name and the way back to the map.
Group {
    id: root

    // The stars of the sky, scattered the same way at every visit.
    function sparkles() {
        const list = [];
        for (let i = 0; i < 26; ++i)
            list.push({
                "x": (i * 397) % 1040,
                "y": (i * 631) % Math.max(1, height - 200),
                "size": 24 + (i % 3) * 14,
                "glow": 0.35 + (i % 4) * 0.12
            });
        return list;
    }

    anchors.fill: parent

    Behaviour {
        kind: "LevelRoadScreen"
        property string screenName: "LevelRoadScreen"
        property list<Item> backControls: [backButton]
        property string goBackScreen: "LevelSelectionScreen"
        property list<Item> screenCanvasGroup: [root]
        property string levelTemplate: "LevelTemplate"
        property string selectedClip: "sound/ui/slide"
    }

    // Dusk over the arena: indigo above, warm maroon towards the road's start.
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop {
                position: 0
                color: Theme.indigo
            }
            GradientStop {
                position: 0.6
                color: "#3B1838"
            }
            GradientStop {
                position: 1
                color: Theme.maroon
            }
        }
    }
    Picture {
        anchors.centerIn: parent
        width: 1500
        height: 1500
        source: "art/ui/mandala"
        color: Theme.gold
        opacity: 0.07
    }
    Repeater {
        model: root.sparkles()
        delegate: Picture {
            required property var modelData
            x: modelData.x
            y: modelData.y
            width: modelData.size
            height: width
            source: "art/ui/sparkle"
            opacity: modelData.glow
        }
    }

    ScrollBox {
        id: scrollRect

        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.topMargin: -40

        Item {
            id: contentRect

            property int levelCount: 0
            readonly property real spacing: 480

            width: scrollRect.width
            height: levelCount * spacing + 520

            // The road itself, painted under the levels: an ink verge, a worn stone bed and a gold line
            // down its middle, winding from each level to the next as the levels are placed.
            Shape {
                id: road

                // The centre line, sampled along the levels' swing (LevelTemplate), from the first level up.
                readonly property var points: {
                    const list = [];
                    const steps = 12;
                    for (let i = 0; i <= (contentRect.levelCount - 1) * steps; ++i) {
                        const t = i / steps;
                        list.push(Qt.point(width / 2 + 250 * Math.sin(t * 1.1),
                                           height - 330 - t * contentRect.spacing));
                    }
                    return list;
                }

                anchors.fill: parent
                visible: contentRect.levelCount > 1
                ShapePath {
                    strokeColor: Theme.ink
                    strokeWidth: 170
                    fillColor: "transparent"
                    capStyle: ShapePath.RoundCap
                    joinStyle: ShapePath.RoundJoin
                    PathPolyline {
                        path: road.points
                    }
                }
                ShapePath {
                    strokeColor: "#5B3350"
                    strokeWidth: 146
                    fillColor: "transparent"
                    capStyle: ShapePath.RoundCap
                    joinStyle: ShapePath.RoundJoin
                    PathPolyline {
                        path: road.points
                    }
                }
                ShapePath {
                    strokeColor: "#74456A"
                    strokeWidth: 96
                    fillColor: "transparent"
                    capStyle: ShapePath.RoundCap
                    joinStyle: ShapePath.RoundJoin
                    PathPolyline {
                        path: road.points
                    }
                }
            }

            Label {
                id: comingSoonTextObject

                anchors.horizontalCenter: parent.horizontalCenter
                y: 90
                text: "More battles coming soon"
                font: "display"
                size: "heading"
                color: Theme.goldLight
                outline: true
            }

            // The first-visit hint's shade: only level 1, lifted above it, can be tapped.
            Rectangle {
                id: blackTint

                anchors.fill: parent
                visible: false
                color: Qt.rgba(0.05, 0.02, 0.1, 0.7)
                z: 10
                MouseArea {
                    anchors.fill: parent
                }
            }
        }
    }

    Panel {
        id: header

        style: "lacquer"
        anchors.top: parent.top
        anchors.topMargin: 40
        anchors.horizontalCenter: parent.horizontalCenter
        width: 1000
        // Tall enough that the line under the name stays above the frame's beaded lower edge.
        height: 330
        padding: 40
        z: 11

        MenuHeader {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 180
            height: 180
        }
        Column {
            anchors.centerIn: parent
            anchors.horizontalCenterOffset: 0
            spacing: 4
            Label {
                id: arenaTitle

                objectName: "roadTitle"
                anchors.horizontalCenter: parent.horizontalCenter
                // A long arena name shrinks to the room between the back button and the arena's emblem.
                width: 520
                fit: true
                wrapMode: Text.NoWrap
                maximumLineCount: 1
                font: "display"
                size: "title"
                color: Theme.goldLight
                outline: true
            }
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Choose your next battle"
                size: "small"
                color: Theme.parchment
            }
        }
    }

    KitButton {
        id: backButton

        objectName: "roadBack"
        style: "icon"
        icon: "art/ui/icons/back"
        anchors.left: header.left
        anchors.leftMargin: 50
        anchors.verticalCenter: header.verticalCenter
        z: 12
    }

    Item {
        id: topImage

        visible: false
        anchors.right: parent.right
        anchors.rightMargin: 40
        anchors.top: header.bottom
        anchors.topMargin: 30
        width: Theme.buttonHeight
        height: Theme.buttonHeight
        z: 12
        KitButton {
            id: topButton

            objectName: "roadTop"
            anchors.fill: parent
            style: "icon"
            icon: "art/ui/chevron"
            rotation: 180
        }
    }

    Item {
        id: bottomImage

        visible: false
        anchors.right: parent.right
        anchors.rightMargin: 40
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 60
        width: Theme.buttonHeight
        height: Theme.buttonHeight
        z: 12
        KitButton {
            id: bottomButton

            objectName: "roadBottom"
            anchors.fill: parent
            style: "icon"
            icon: "art/ui/chevron"
        }
    }
}
