import QtQuick
import Tolvane.Engine

Item {
    Text {
        id: title
        text: "Title"
    }
    Behaviour {
        kind: "NeedsNames"
    }
}
