import QtQuick
import Tolvane
import Tolvane.Engine

// The warrior choice: the roster in two tabs of two batches, and below it the picked warrior on a parchment
// stage with its deck, or what it still needs (locked), or its rest with the two ways to wake it. The start
// button leads on to the versus screen; the back button returns to the level road.
Group {
    id: root

    // The cards of the batch in sight and the deck of the warrior picked as it opens, made with the screen.
    property var makesAhead: ({
            "WarriorCard": 3,
            "DeckRows": 1,
            "DeckCard": 3
        })

    anchors.fill: parent

    Behaviour {
        kind: "ChooseWarrior"
        property string screenName: "ChooseWarrior"
        property list<Item> backControls: [cardShadeButton, closeCardSelection, _closeButton]
        property string goBackScreen: "LevelRoadScreen"
        property bool skipDefaultTransition: true
        property list<Item> screenCanvasGroup: [root]
        property string warriorCard: "WarriorCard"
        property string powerCard: "DeckCard"
        property string customCard: "CustomCardSlot"
        property string offeredCard: "OfferedCard"
        property string deckRows: "DeckRows"
        property list<Item> tabButtons: [tab0, tab1]
        property list<Item> tabMarkers: [tabMarker0, tabMarker1]
        property color selectedTextColor: Theme.gold
        property real customCardShakeVal: 12
        property real closeButtonEndPos: -175
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.indigo }
            GradientStop { position: 0.55; color: "#3B1838" }
            GradientStop { position: 1; color: Theme.maroon }
        }
    }
    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 520
        width: 1400
        height: 1400
        source: "art/ui/mandala"
        color: Theme.gold
        opacity: 0.08
    }

    // Everything sits in a phone-wide column; wider screens show more backdrop at the sides.
    Item {
        id: column

        anchors.horizontalCenter: parent.horizontalCenter
        width: 1080
        height: parent.height

        // Header: the way back, the title, the coins and the puzzles.
        Panel {
            id: header

            style: "lacquer"
            anchors.top: parent.top
            anchors.topMargin: 30
            anchors.horizontalCenter: parent.horizontalCenter
            width: 1040
            height: 230
            padding: 30
            Label {
                anchors.centerIn: parent
                anchors.horizontalCenterOffset: 60
                anchors.verticalCenterOffset: -30
                text: "Choose your warrior"
                font: "display"
                size: 62
                color: Theme.goldLight
                outline: true
            }
            Label {
                id: _tapToSelectTextDisplay

                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 34
                text: "Tap a warrior to pick"
                size: "small"
                color: Theme.parchment
            }
        }
        KitButton {
            id: _closeButton

            objectName: "warriorBack"
            style: "icon"
            icon: "art/ui/icons/back"
            x: 40
            y: 70
        }
        KitButton {
            id: _jigsawbutton

            objectName: "warriorJigsaw"
            style: "secondary"
            label: "Puzzles"
            labelSize: "small"
            width: 210
            height: 120
            anchors.left: parent.left
            anchors.leftMargin: 40
            y: 290
        }
        Item {
            id: coinBalanceParent

            anchors.right: parent.right
            anchors.rightMargin: 40
            y: 290
            width: 300
            height: 120
            KitButton {
                id: coinBtn

                objectName: "warriorCoins"
                anchors.fill: parent
                style: "icon"
            }
            Picture {
                x: 14
                anchors.verticalCenter: parent.verticalCenter
                width: 90
                height: 90
                source: "art/ui/icons/coin"
            }
            Label {
                id: coinCount

                x: 110
                width: 176
                anchors.verticalCenter: parent.verticalCenter
                font: "display"
                size: "number"
                fit: true
                color: Theme.goldLight
                outline: true
            }
        }

        // Beside the tabs: the teaser of the warriors still to come, whose glow pulses at a tap.
        Item {
            id: _comingSoonContent

            objectName: "comingSoon"
            property bool interactable: true
            signal clicked

            x: 850
            y: 420
            width: 190
            height: 160
            Rectangle {
                id: _comingSoonImageBg

                anchors.centerIn: comingSoonMedal
                width: comingSoonMedal.width + 36
                height: width
                radius: width / 2
                color: Theme.goldLight
                opacity: 0
            }
            Rectangle {
                id: comingSoonMedal

                anchors.horizontalCenter: parent.horizontalCenter
                width: 116
                height: 116
                radius: 58
                color: Theme.indigo
                border.color: Theme.gold
                border.width: 7
                Picture {
                    anchors.fill: parent
                    anchors.margins: 10
                    source: "art/ui/mandala"
                    color: Theme.indigoLight
                }
                Label {
                    anchors.centerIn: parent
                    text: "?"
                    font: "display"
                    size: 70
                    color: Theme.goldLight
                    outline: true
                }
            }
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 110
                text: "Soon"
                font: "display"
                size: "small"
                color: Theme.goldLight
                outline: true
            }
            TouchArea {
                control: _comingSoonContent
                onClicked: if (live)
                    _comingSoonContent.clicked()
            }
        }

        // The two tabs.
        KitButton {
            id: tab0

            objectName: "tab0"
            x: 260
            y: 440
            width: 260
            height: 120
            labelSize: "small"
            style: "danger"
            Picture {
                id: tabMarker0

                x: parent.width - 40
                y: -20
                width: 60
                height: 60
                source: "art/ui/sparkle"
                visible: false
            }
        }
        KitButton {
            id: tab1

            objectName: "tab1"
            x: 560
            y: 440
            width: 260
            height: 120
            labelSize: "small"
            style: "danger"
            Picture {
                id: tabMarker1

                x: parent.width - 40
                y: -20
                width: 60
                height: 60
                source: "art/ui/sparkle"
                visible: false
            }
        }

        // The roster strip: one batch of three, slid by the chevrons or a swipe.
        Item {
            id: rosterStrip

            anchors.horizontalCenter: parent.horizontalCenter
            y: 590
            width: 1080
            height: 480
            clip: true
            Row {
                id: rosterRow

                x: (rosterStrip.width - width) / 2
                spacing: 14
            }
            Item {
                id: swipeManagerUI

                anchors.fill: parent
                Behaviour {
                    kind: "SwipeManagerUI"
                }
                SwipeArea {
                    id: swipeArea
                }
            }
        }
        KitButton {
            id: leftChevron

            objectName: "chevronLeft"
            style: "icon"
            icon: "art/ui/chevron"
            rotation: 90
            x: 8
            y: 770
            width: 110
            height: 110
        }
        KitButton {
            id: rightChevron

            objectName: "chevronRight"
            style: "icon"
            icon: "art/ui/chevron"
            rotation: -90
            x: 962
            y: 770
            width: 110
            height: 110
        }

        // The stage of the picked warrior.
        Panel {
            id: stage

            anchors.horizontalCenter: parent.horizontalCenter
            y: 1100
            width: 1040
            height: root.height - 1100 - 270
            padding: 40

            Group {
                id: _cardsCanvas

                anchors.fill: parent
                Label {
                    id: pickedName

                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 20
                    font: "display"
                    size: 64
                    color: Theme.maroon
                }
                Item {
                    id: deckHolder

                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 130
                    width: parent.width
                    height: 700
                }
            }

            // Locked: what the warrior still needs, or its price in the shop.
            Item {
                id: lockedTextBg

                anchors.fill: parent
                visible: false
                Picture {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 140
                    width: 180
                    height: 180
                    source: "art/ui/icons/lock"
                    color: Theme.maroon
                }
                BlankIconLabel {
                    id: lockedText

                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 360
                    width: parent.width - 80
                    plate: true
                    icon: text.startsWith("Complete") ? "art/jigsaw/piece_icon" : "art/jigsaw/swords"
                }
                Label {
                    id: lockedTMPPurchasePrice

                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 575
                    visible: warriorPurchaseBtn.visible
                    font: "display"
                    size: "body"
                    color: Theme.maroon
                }
                Effects {
                    id: purchaseShineMat

                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 650
                    width: warriorPurchaseBtn.width
                    height: warriorPurchaseBtn.height
                    KitButton {
                        id: warriorPurchaseBtn

                        objectName: "warriorPurchase"
                        width: 560
                        label: "Buy in the shop"
                        visible: false
                    }
                }
            }

            // Resting: the wins that wake it, or coins.
            Item {
                id: warriorUnavailUI

                anchors.fill: parent
                visible: false
                Label {
                    id: sleepBed

                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 120
                    text: "Zzz"
                    font: "display"
                    size: 140
                    color: Theme.indigoLight
                }
                BlankIconLabel {
                    id: unavailText

                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 300
                    width: parent.width - 80
                    plate: true
                }
                Column {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 540
                    spacing: 30
                    KitButton {
                        id: wakeTemp

                        objectName: "wakeTemp"
                        width: 720
                        style: "secondary"
                        icon: "art/ui/icons/coin"
                        labelSize: "body"
                    }
                    Effects {
                        id: wakeUpShineMat

                        width: wakeForever.width
                        height: wakeForever.height
                        KitButton {
                            id: wakeForever

                            objectName: "wakeForever"
                            width: 720
                            icon: "art/ui/icons/coin"
                            labelSize: "body"
                        }
                    }
                }
            }
        }

        Group {
            id: _startbutton

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 60
            width: 640
            height: 170
            visible: false
            Effects {
                id: _playButtonMat

                anchors.fill: parent
                KitButton {
                    id: startButton

                    objectName: "warriorStart"
                    width: _playButtonMat.width
                    height: _playButtonMat.height
                    label: "Battle!"
                    icon: "art/ui/icons/play"
                }
            }
        }
    }

    // A card of the deck lifted for a closer look, over a shade that returns it when tapped.
    Group {
        id: cardShade

        anchors.fill: parent
        alpha: 0
        visible: false
        Rectangle {
            anchors.fill: parent
            color: Qt.rgba(0.06, 0.03, 0.12, 0.78)
        }
        KitButton {
            id: cardShadeButton

            objectName: "cardShade"
            anchors.fill: parent
            style: "icon"
            opacity: 0.001
        }
        Label {
            id: cardInfo

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 300
            width: 900
            font: "display"
            size: "heading"
            color: Theme.goldLight
            outline: true
        }
        Item {
            id: liftedCards

            anchors.fill: parent
        }
    }

    // The developer's choice of the two opponents, shown only with its setting.
    Column {
        id: devPickers

        anchors.left: parent.left
        anchors.leftMargin: 40
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 250
        spacing: 10
        visible: false
        Label {
            id: enemy1Text

            text: "opp1: "
            size: "small"
            color: Theme.goldLight
            horizontalAlignment: Text.AlignLeft
        }
        Dropdown {
            id: enemy1

            objectName: "enemy1"
            width: 420
        }
        Label {
            id: enemy2Text

            text: "opp2: "
            size: "small"
            color: Theme.goldLight
            horizontalAlignment: Text.AlignLeft
        }
        Dropdown {
            id: enemy2

            objectName: "enemy2"
            width: 420
        }
        // A test run: the re-runs after the first match, and the switch that turns the mode on.
        TextEntry {
            id: numberOfGames

            objectName: "numberOfGames"
            width: 420
            placeholder: "Re-runs"
            text: "5"
        }
        KitButton {
            id: testRunButton

            objectName: "testRunButton"
            width: 420
            style: "secondary"
            label: "Test run"
        }
    }

    // The card picker of a custom slot.
    Group {
        id: customCardSelection

        anchors.fill: parent
        alpha: 0
        blocksTouches: false
        Rectangle {
            anchors.fill: parent
            color: Qt.rgba(0.06, 0.03, 0.12, 0.8)
            MouseArea {
                anchors.fill: parent
                enabled: customCardSelection.blocksTouches
            }
        }
        Panel {
            id: cardPickerPanel

            anchors.centerIn: parent
            width: 1040
            height: 820
            title: "Choose a card"
            style: "lacquer"
            ScrollBox {
                id: customCardSelectionScrollScroll

                anchors.fill: parent
                anchors.topMargin: 60
                anchors.bottomMargin: 150
                horizontal: true
                vertical: false
                Row {
                    id: customCardSelectionScrollContent

                    spacing: 24
                    height: 320
                }
            }
            // The row runs on past both edges: the cards there fade into the lacquer rather than being cut.
            EdgeFade {
                anchors.left: customCardSelectionScrollScroll.left
                anchors.top: customCardSelectionScrollScroll.top
                anchors.bottom: customCardSelectionScrollScroll.bottom
            }
            EdgeFade {
                anchors.right: customCardSelectionScrollScroll.right
                anchors.top: customCardSelectionScrollScroll.top
                anchors.bottom: customCardSelectionScrollScroll.bottom
                rightSide: true
            }
            KitButton {
                id: customCardSelectionLeftBtn

                style: "icon"
                icon: "art/ui/chevron"
                rotation: 90
                x: 40
                anchors.bottom: parent.bottom
                width: 130
            }
            KitButton {
                id: customCardSelectionRightBtn

                style: "icon"
                icon: "art/ui/chevron"
                rotation: -90
                x: parent.width - 170
                anchors.bottom: parent.bottom
                width: 130
            }
        }
        KitButton {
            id: closeCardSelection

            objectName: "closePicker"
            x: cardPickerPanel.x + cardPickerPanel.width - width + 16
            y: cardPickerPanel.y - height / 2 + 20
            style: "icon"
            icon: "art/ui/icons/close"
        }
    }

    // A strip of the picker's lacquer over one end of its row of cards, fading towards the middle in steps:
    // the lacquer's own shades from the top of the row to its bottom (the panel's body there).
    component EdgeFade: Item {
        id: fade

        property bool rightSide: false

        width: 168
        Repeater {
            // Each step's place from the left, and its distance from the strip's outer end.
            model: fade.rightSide ? [5, 4, 3, 2, 1, 0] : [0, 1, 2, 3, 4, 5]
            Rectangle {
                id: step

                required property int index
                required property int modelData

                x: step.index * 28
                width: 28
                height: parent ? parent.height : 0
                opacity: [1, 0.86, 0.68, 0.48, 0.28, 0.1][step.modelData]
                gradient: Gradient {
                    GradientStop {
                        position: 0
                        color: "#7F192A"
                    }
                    GradientStop {
                        position: 1
                        color: "#5F111F"
                    }
                }
            }
        }
    }
}
