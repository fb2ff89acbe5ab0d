import QtQuick
import Tolvane
import Tolvane.Engine

// Two cards, a mover and a figure's material for the shared animations.
Item {
    anchors.fill: parent

    Behaviour {
        kind: "CommonAnimations"
    }
    Behaviour {
        kind: "CommonFadeInOutAnimation"
    }
    Group {
        id: cardA
        objectName: "cardA"
        width: 200
        height: 200
    }
    Group {
        id: cardB
        objectName: "cardB"
        alpha: 0
        width: 200
        height: 200
    }
    Item {
        id: figureMaterial
        objectName: "figureMaterial"
        property color emissionColor: "#102030"
    }
    Item {
        id: mover
        objectName: "mover"
        x: 100
        y: 100
        width: 50
        height: 50
    }
    Item {
        objectName: "flashMaterial"
        property color emissionColor: "black"
    }
}
