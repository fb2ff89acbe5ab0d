import QtQuick
import Tolvane.Engine

// A template whose behaviour makes parts as it wakes, and which names them to be made ahead with it.
Item {
    property var makesAhead: ({
            "MadeCopyPart": 3
        })

    Behaviour {
        kind: "Recorder"
        property string tag: "whole"
    }
    Behaviour {
        kind: "PartMaker"
        property string part: "MadeCopyPart"
        property int count: 2
        property int startCount: 2
    }
    Repeater {
        model: 400
        Item {}
    }
}
