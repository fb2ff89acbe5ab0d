import QtQuick

// An empty node that the start-up tests attach the long-lived managers to.
Item {
    width: 10
    height: 10
}
