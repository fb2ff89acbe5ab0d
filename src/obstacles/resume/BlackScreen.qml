import QtQuick
import Tolvane
import Tolvane.Engine

// Black while the match is brought back, with the loading view over it: the knob pulsing, a bar that
// fills through the wait and the level's load, and a line saying what is happening.
Group {
    id: root

    anchors.fill: parent

    Behaviour {
        kind: "BlackScreen"
        property string screenName: "Black"
        property list<Item> screenCanvasGroup: [root]
        property Item loadingImage: loading.knob
        property Item loadingBar: loading.bar
    }

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    LoadingView {
        id: loading
    }
}
