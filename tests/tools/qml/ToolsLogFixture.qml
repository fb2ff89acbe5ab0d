import QtQuick

// A scene object that carries the balancing log.
Item {
    Item {
        objectName: "log"
    }
}
