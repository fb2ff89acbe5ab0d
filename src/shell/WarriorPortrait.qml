import QtQuick
import Tolvane
import Tolvane.Engine

// A warrior's portrait that laughs and breathes in the menus; the portraits are medallions of their own.
Item {
    id: portrait

    property string source: "art/avatars/arjun"

    implicitWidth: 240
    implicitHeight: 240

    Behaviour {
        kind: "WarrirorAnimationUI"
        property Item _image: face
    }

    Picture {
        id: face

        // Sized, not anchored, so that the clips can move it.
        width: parent.width
        height: parent.height
        source: portrait.source
    }
}
