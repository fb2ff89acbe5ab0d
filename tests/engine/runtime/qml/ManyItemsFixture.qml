import QtQuick

// More items than a frame makes.
Item {
    Repeater {
        model: 5000
        Item {}
    }
}
