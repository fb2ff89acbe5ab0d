import QtQuick
import Tolvane

// Text with the game's markup, pictures filled, tinted and masked, and bursts of particles.
Panel {
    title: "Daily Reward"
    height: 1190

    Burst {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 150
        width: 200
        height: 200
        kind: "confetti"
        count: 40
        emitting: true
    }

    Column {
        anchors.fill: parent
        spacing: 30

        Label {
            width: parent.width
            text: "<color=#0E8C8C>+250</color>    coins<br><size=85%>for your <color=#6E1423>7-day</color> streak</size>"
            font: "display"
            size: "heading"
        }
        Label {
            width: parent.width
            text: "<uppercase>day seven</uppercase> · तोलवाने 🎉"
            size: "body"
            color: Theme.inkSoft
        }
        Label {
            width: parent.width
            // A name as a player typed it: shown as written, never read as markup.
            text: "Arjun <3 the  Bold"
            plain: true
            size: "small"
            color: Theme.peacockDark
        }

        Row {
            spacing: (parent.width - 4 * 170) / 3
            anchors.horizontalCenter: parent.horizontalCenter

            Item {
                width: 170
                height: 170
                Burst {
                    anchors.fill: parent
                    kind: "sparkles"
                    count: 14
                    emitting: true
                }
                Picture {
                    anchors.centerIn: parent
                    width: 150
                    height: 150
                    source: "art/ui/icons/star"
                }
            }
            // A radial timer, as the turn clock.
            Item {
                width: 170
                height: 170
                Picture {
                    anchors.fill: parent
                    source: "art/ui/knob"
                    color: "#6B5A48"
                }
                Picture {
                    anchors.fill: parent
                    source: "art/ui/knob"
                    fillMethod: "radial"
                    fillOrigin: 2
                    fillAmount: 0.7
                }
                Label {
                    anchors.centerIn: parent
                    text: "21"
                    font: "display"
                    size: "number"
                    color: Theme.white
                    outline: true
                }
            }
            // A picture cut to a lotus mask and tinted.
            Picture {
                width: 170
                height: 170
                source: "art/ui/mandala"
                maskSource: "art/ui/mask_lotus"
                color: Theme.saffronLight
            }
            Item {
                width: 170
                height: 170
                Picture {
                    anchors.fill: parent
                    source: "art/ui/icons/coin"
                }
                Burst {
                    id: coins

                    anchors.fill: parent
                    kind: "coins"
                    count: 5
                    emitting: true
                }
            }
        }

        // A horizontal bar filled part way, as the experience bar, and a vertical one.
        Item {
            width: parent.width
            height: 110
            BorderImage {
                id: bar

                anchors.left: parent.left
                anchors.right: jar.left
                anchors.rightMargin: 40
                anchors.verticalCenter: parent.verticalCenter
                height: 96
                source: Theme.assetUrl("art/ui/pill", ".svg")
                border.left: 48
                border.right: 48
                border.top: 48
                border.bottom: 48
                Rectangle {
                    x: 22
                    y: 22
                    height: parent.height - 44
                    width: (parent.width - 44) * 0.65
                    radius: height / 2
                    gradient: Gradient {
                        GradientStop {
                            position: 0
                            color: Theme.leafLight
                        }
                        GradientStop {
                            position: 1
                            color: Theme.leaf
                        }
                    }
                }
                Label {
                    anchors.centerIn: parent
                    text: "Level 7   650 / 1000"
                    size: "small"
                    color: Theme.white
                    outline: true
                    wrapMode: Text.NoWrap
                }
            }
            Item {
                id: jar

                anchors.right: parent.right
                width: 110
                height: 110
                Picture {
                    anchors.fill: parent
                    source: "art/ui/icons/coin"
                    color: "#6B5A48"
                }
                Picture {
                    anchors.fill: parent
                    source: "art/ui/icons/coin"
                    fillMethod: "vertical"
                    fillAmount: 0.6
                }
            }
        }

        KitButton {
            anchors.horizontalCenter: parent.horizontalCenter
            label: "Claim"
            icon: "art/ui/icons/coin"
            width: 460
        }
    }
}
