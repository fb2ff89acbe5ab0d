import QtQuick
import Tolvane.Engine

// A working scene with the scene starter for three players (levelmode 0) playing Green (2), which loads the kit's scene when it is done.
Item {
    Behaviour {
        kind: "GamePlaySceneTest"
        property int warrior: 2
        property int levelmode: 0
        property string testScene: "Kit"
    }
}
