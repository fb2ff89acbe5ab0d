import QtQuick

// The two card rows of one warrior's deck. Made over frames, it is made with the cards it is dealt.
Column {
    property var makesAhead: ({
            "DeckCard": 3
        })

    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    spacing: 40

    Row {
        objectName: "deckRow0"
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 26
    }
    Row {
        objectName: "deckRow1"
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 26
    }
}
