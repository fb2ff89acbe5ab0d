import QtQuick
import Tolvane
import Tolvane.Engine

// A timed challenge's run: the climb of its stair, one ledge per credited win.
Item {
    id: screen

    property string screenName
    property string challengeKind
    property string title
    property bool streak: false

    anchors.fill: parent

    Behaviour {
        kind: "ChallengeScreen"
        property string screenName: screen.screenName
        property list<Item> backControls: [stage.backBtn]
        property string goBackScreen: "LevelSelectionScreen"
        property string challengeKind: screen.challengeKind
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

            title: screen.title
            streak: screen.streak
        }
    }
}
