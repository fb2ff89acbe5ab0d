import QtQuick
import QtQuick3D
import Tolvane.Engine

// A level's board: the behaviour lays the cells of the named board description out under this node.
Node {
    id: levelBoard
    property string board: ""

    Behaviour {
        kind: "LevelBoard"
        property string board: levelBoard.board
        property string cellTemplate: "BoardCell"
        property string groupTemplate: "BoardGroup"
    }
}
