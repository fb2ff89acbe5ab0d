import QtQuick
import Tolvane
import Tolvane.Engine

// The Streak challenge's run: the climb of its stair, one ledge per credited win.
Item {
    id: screen

    anchors.fill: parent

    Behaviour {
        kind: "ChallengeScreen"
        property string screenName: "StreakChallenge"
        property list<Item> backControls: [stage.backBtn]
        property string goBackScreen: "LevelSelectionScreen"
        property string challengeKind: "Streak"
        property list<Item> screenCanvasGroup: [root]
        property Item stair: stage.stair
        property Item moveIcon: stage.moveIcon
        property Item profileImage: stage.profileImage
        property Item challengeTimeText: stage.challengeTimeText
        property Item description: stage.description
        property Item dialogueText: stage.dialogueText
        property Item lightning: stage.lightning
        property Item shineImage: stage.shineImage
        property Item backBtn: stage.backBtn
        property Item clockNeedle: stage.clockNeedle
        property Item shineMat: stage.shineMat
        property Item dissolveMat: stage.dissolveMat
        property Item iconBtn: stage.iconBtn
        property Item goldBtn: stage.goldBtn
        property Item dialogueCanvas: stage.dialogueCanvas
    }

    Group {
        id: root

        anchors.fill: parent

        ChallengeStage {
            id: stage

            title: "Winning Streak"
            streak: true
        }
    }
}
