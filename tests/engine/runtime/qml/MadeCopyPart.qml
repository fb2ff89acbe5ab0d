import QtQuick
import Tolvane.Engine

Item {
    objectName: "part"

    Behaviour {
        kind: "Recorder"
        property string tag: "part"
    }
}
