import QtQuick
import Tolvane.Engine

Item {
    width: 300
    height: 300
    Text {
        id: title
        text: "Title"
    }
    Rectangle {
        id: first
    }
    Rectangle {
        id: second
    }
    Behaviour {
        kind: "NeedsNames"
        property real speed: 2.5
        property int count: 3
        property var cells: [first, second]
        property string rowTemplate: "LifecycleFixture"
    }
}
