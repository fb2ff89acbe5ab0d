import QtQuick

// A stand-in for a level scene: the versus screen loads it by build index and the way home unloads it.
Item {
    objectName: "menusLevelFixture"
}
