import QtQuick
import Tolvane.Engine

Item {
    id: root
    width: 200
    height: 100

    Behaviour {
        kind: "Recorder"
        property string tag: "root"
    }
    Item {
        id: child
        objectName: "child"
        Behaviour {
            kind: "Recorder"
            property string tag: "child"
        }
        Item {
            objectName: "shut"
            visible: false
        }
        Item {
            id: grandchild
            objectName: "grandchild"
            Behaviour {
                kind: "Recorder"
                property string tag: "grand"
            }
        }
    }
}
