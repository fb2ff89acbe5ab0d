import QtQuick
import Tolvane

// The six pictures of the slide shows, each with its line, stacked on one place; the screen fades them.
Item {
    id: slides

    readonly property var panels: [s1, s2, s3, s4, s5, s6]
    readonly property var lines: [
        "Raid the enemy's <color=#F29E1F>castle</color><br>before they raid yours",
        "Roll a <color=#F29E1F>1 or a 6</color> to send<br>a warrior out of its fort",
        "Warriors run the track to<br>the castle and back home",
        "Land on an enemy<br>warrior to <color=#F29E1F>capture</color> it",
        "Play a <color=#F29E1F>power card</color> before<br>you roll to turn the battle",
        "Bring every warrior <color=#F29E1F>home</color><br>to win the raid"
    ]

    width: 900
    height: 1200

    component Slide: Group {
        id: slide

        required property int number
        required property string line
        anchors.fill: parent
        opacity: 0
        Picture {
            width: 900
            height: 900
            source: "art/tutorials/slide_" + slide.number
        }
        Label {
            y: 940
            width: parent.width
            height: 220
            size: "heading"
            font: "display"
            color: Theme.parchment
            outline: true
            text: slide.line
        }
    }

    Slide {
        id: s1
        number: 1
        line: slides.lines[0]
    }
    Slide {
        id: s2
        number: 2
        line: slides.lines[1]
    }
    Slide {
        id: s3
        number: 3
        line: slides.lines[2]
    }
    Slide {
        id: s4
        number: 4
        line: slides.lines[3]
    }
    Slide {
        id: s5
        number: 5
        line: slides.lines[4]
        Row {
            x: 190
            y: 300
            spacing: -20
            Repeater {
                model: ["doubler", "arrows", "freeze"]
                Item {
                    required property string modelData
                    required property int index
                    width: 190
                    height: 280
                    rotation: (index - 1) * 10
                    Rectangle {
                        anchors.fill: parent
                        radius: 22
                        color: Theme.parchment
                        border.color: Theme.ink
                        border.width: 6
                    }
                    Picture {
                        anchors.centerIn: parent
                        width: 150
                        height: 150
                        source: "art/cards/" + parent.modelData + "/icon"
                    }
                }
            }
        }
    }
    Slide {
        id: s6
        number: 6
        line: slides.lines[5]
    }
}
