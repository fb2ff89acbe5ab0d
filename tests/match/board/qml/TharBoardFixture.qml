import QtQuick3D
import Tolvane

// A level's board as a level scene writes it: the template with the arena's name.
Node {
    LevelBoard {
        board: "Thar"
    }
}
