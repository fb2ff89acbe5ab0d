import QtQuick
import Tolvane
import Tolvane.Engine

// A picture with the shared shine sweep on it, as the profile screen has one.
Item {
    width: 200
    height: 200
    Effects {
        id: picture
        anchors.fill: parent
        Rectangle { anchors.fill: parent; color: "#3A2466" }
    }
    Behaviour {
        kind: "CommonShineAnimation"
        property var spriteMaterial: picture
    }
}
