import QtQuick
import Tolvane
import Tolvane.Engine

// The match's text overlays over the board and the HUD: the power banner across the middle, the human's
// speech bubble above its panel, the stomp banners (castle raid, finish, last turns) and the match-start
// title. None of them takes a touch; the bubble only watches for the press that closes it. The match's
// music plays while they live.
Item {
    id: banners

    width: parent ? parent.width : 1080
    height: parent ? parent.height : 2340

    Behaviour {
        kind: "MatchMusic"
    }

    // The power banner.
    Item {
        id: powerBanner

        anchors.fill: parent

        Behaviour {
            kind: "HelperTextManager"
            property Item background: powerBackground
            property Item textMP: powerText
            property Item textMPShadow: powerShadow
            property Item partSysObj: powerSparkles
            property string helperTextClip: "sound/cards/orb"
            property string releaseText: "A warrior leaves its base"
            property string reviveText: "The fallen warrior returns"
            property string arrowText: "Arrows drive the enemy back"
            property string shieldText: "Shielded for 2 turns"
            property string lockText: "The castle is locked"
            property string doublerText: "The next roll counts double"
            property string triplerText: "The next roll counts three times"
            property string twiceText: "Roll twice this turn"
            property string oddText: "The next roll is odd"
            property string evenText: "The next roll is even"
            property string highText: "The next roll is a 5 or a 6"
            property string lowText: "The next roll is low"
            property string stealText: "A card is stolen"
            property string swapText: "Cards are exchanged"
            property string thriceText: "Roll three times this turn"
            property string plusThreeText: "Three more cells"
            property string plusSixText: "Six more cells"
            property string crushText: "The mace falls"
            property string freezeText: "Frozen for one turn"
            property string backwardsText: "Backwards for one turn"
            property string bulldozeText: "Charge!"
            property string cheatdiceText: "Choose the face of the die"
        }

        BannerRibbon {
            id: powerBackground

            look: "power"
            visible: false
            opacity: 0
            width: parent.width
            height: 260
            x: 0
            y: (parent.height - height) / 2
        }
        Burst {
            id: powerSparkles

            visible: false
            kind: "sparkles"
            count: 40
            width: parent.width
            height: 300
            x: 0
            y: (parent.height - height) / 2
        }
        Label {
            id: powerShadow

            visible: false
            opacity: 0
            width: parent.width - 240
            height: 200
            x: 120 + 6
            y: (parent.height - height) / 2 + 6
            font: "display"
            size: 80
            color: Theme.ink
            fit: true
        }
        Label {
            id: powerText

            visible: false
            opacity: 0
            width: parent.width - 240
            height: 200
            x: 120
            y: (parent.height - height) / 2
            font: "display"
            size: 80
            color: Theme.gold
            outline: true
            fit: true
        }
    }

    // The speech bubble of the human's panel: a parchment cloud with its tail pointing down at the panel.
    Item {
        id: speech

        anchors.fill: parent

        Behaviour {
            kind: "DialogueTextManager"
            property Item background: bubble
            property Item textMP: bubbleText
            property Item textMPShadow: bubbleShadow
            property Item pressWatcher: pressWatcher
            property real dialougeDisplayDur: 2.25
        }

        Item {
            id: pressWatcher

            signal pressed

            anchors.fill: parent
            PointHandler {
                acceptedButtons: Qt.LeftButton
                onActiveChanged: if (active) pressWatcher.pressed()
            }
        }

        // In the band between the board's near edge and the hand, clear of the player's base.
        Item {
            id: bubble

            objectName: "helperBubble"
            visible: false
            opacity: 0
            width: 620
            height: 150
            x: 40
            y: parent.height - 510

            Rectangle {
                anchors.fill: parent
                radius: 50
                color: Theme.indigo
                border.color: Theme.goldDark
                border.width: 8
            }
            Rectangle {
                width: 60
                height: 60
                rotation: 45
                x: 80
                y: parent.height - 34
                color: Theme.indigo
                border.color: Theme.goldDark
                border.width: 8
                z: -1
            }
            Rectangle {
                width: 54
                height: 34
                x: 83
                y: parent.height - 14
                color: Theme.indigo
            }
            Label {
                id: bubbleShadow

                visible: false
                text: ""
            }
            Label {
                id: bubbleText

                anchors.fill: parent
                anchors.margins: 26
                size: 40
                color: Theme.white
                fit: true
            }
        }
    }

    // The stomp banners share one word and one backdrop.
    Item {
        id: stomp

        anchors.fill: parent

        Behaviour {
            kind: "StompEffectTextAnimationController"
            property Item tolvaneImage: stompWord
            property Item tolvaneShine: stompWord
            property Item backgroundImage: stompBackdrop
            property string tolvaneSprite: "Tolvane!"
            property string goHeavenSprite: "Homeward!"
            property string secondLastTurnSprite: "Second Last Round"
            property string finalTurnSprite: "Final Round"
            property string tieBreakerSprite: "Tie Breaker"
            property string backgroundSprite: "raid"
            property string backgroundSpriteTurnText: "turn"
            property vector2d tolvanePos: Qt.vector2d(0, -260)
            // Below the middle: the finishing warrior rises over its end cell, where the camera turns.
            property vector2d goHeavenPos: Qt.vector2d(0, -500)
            property vector2d turnTextPos: Qt.vector2d(0, 260)
            property vector2d turnTextbackGroundPos: Qt.vector2d(0, 380)
            property vector2d backgroundInitSize: Qt.vector2d(1080, 0)
            property vector2d backgroundFinalSize: Qt.vector2d(1080, 330)
            property vector2d backgroundFinalSizegoHeaven: Qt.vector2d(1080, 330)
            property vector2d backgroundFinalSizeturnAnim: Qt.vector2d(1080, 320)
            property real backgroundAnimDuraton: 0.3
            property real backgroundAnimDuratonTurnText: 0.4
            property real animSpeed: 0.35
            property real animSpeedTurnText: 0.4
            property string tolvaneShineMat: "raid"
            property string goHeavenShineMat: "gold"
            property string swordsSfx: "sound/cards/smash"
            property string metalSfx: "sound/match/metal"
        }

        BannerRibbon {
            id: stompBackdrop

            visible: false
            width: 1080
            height: 0
            x: (parent.width - width) / 2
            // The ribbon opens and closes about the word's line, wherever the banner puts the word.
            y: stompWord.y + (stompWord.height - height) / 2
        }
        BannerWord {
            id: stompWord

            visible: false
            opacity: 0
            scale: 10
            x: (parent.width - width) / 2
            y: (parent.height - height) / 2 - 260
        }
    }

    // The match-start title: "Battle" and "Begins" collide.
    Item {
        id: title

        anchors.fill: parent

        Behaviour { kind: "WordCollisionTextAnimationController" }
        Behaviour {
            kind: "WordCollisionTextAnimationView"
            property Item background: titleBackdrop
            property Item flash: titleFlash
            property Item leftTextImgObj: leftWord
            property Item rightTextImgObj: rightWord
            property Item leftFadeTextImgObj: leftGhost
            property Item rightFadeTextImgObj: rightGhost
            property Item flashMaterial: titleFlash
            property Item leftMaterial: leftWord
            property Item rightMaterial: rightWord
            property vector2d leftTextSize: Qt.vector2d(560, 220)
            property vector2d rightTextSize: Qt.vector2d(560, 220)
            property vector2d leftTextInitPos: Qt.vector2d(-900, 90)
            property vector2d leftTextFinalPos: Qt.vector2d(-150, 90)
            property vector2d rightTextInitPos: Qt.vector2d(900, -90)
            property vector2d rightTextFinalPos: Qt.vector2d(150, -90)
            property vector2d flashInitSize: Qt.vector2d(1080, 520)
            property vector2d backgroundInitSize: Qt.vector2d(1080, 0)
            property vector2d backgroundFinalSize: Qt.vector2d(1080, 460)
            property real backgroundAnimDuraton: 0.3
            property real msgAlphaAnimDuration: 0.2
            property real msgMoveAnimDuration: 0.3
            property real fadeMsgMoveDistance: 140
            property real fadeMsgMoveAnimDuration: 0.6
            property real fadeMsgAplhaMax: 0.6
            property real flashAplhaMin: 0
            property real flashAplhaMax: 0.9
            property real flashAplhaAnimDuration: 0.25
            property real flashDieAnimDuration: 0.45
            property real textDisplayDuration: 2.2
            property real ghostBoostMin: 0
            property real ghostBoostMax: 2
            property real ghostBlendMin: 0
            property real ghostBlendMax: 1
            property real ghostTransparencyMin: 0
            property real ghostTransparencyMax: 1
            property real ghostMatAnimDuraton: 0.5
            property string sound: "sound/screens/gong"
        }

        BannerRibbon {
            id: titleBackdrop

            visible: false
            width: 1080
            height: 0
            x: (parent.width - width) / 2
            y: (parent.height - height) / 2
        }
        Effects {
            id: titleFlash

            visible: false
            width: 1080
            height: 520
            x: (parent.width - width) / 2
            y: (parent.height - height) / 2
            Rectangle {
                anchors.fill: parent
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: "transparent" }
                    GradientStop { position: 0.5; color: Theme.goldLight }
                    GradientStop { position: 1; color: "transparent" }
                }
            }
        }
        BannerWord {
            id: leftGhost

            visible: false
            ghost: true
            word: "Battle"
            look: "raid"
            x: (parent.width - width) / 2
            y: (parent.height - height) / 2
        }
        BannerWord {
            id: rightGhost

            visible: false
            ghost: true
            word: "Begins!"
            x: (parent.width - width) / 2
            y: (parent.height - height) / 2
        }
        BannerWord {
            id: leftWord

            visible: false
            word: "Battle"
            look: "raid"
            x: (parent.width - width) / 2
            y: (parent.height - height) / 2
        }
        BannerWord {
            id: rightWord

            visible: false
            word: "Begins!"
            x: (parent.width - width) / 2
            y: (parent.height - height) / 2
        }
    }
}
