import QtQuick

// An empty node that a test attaches managers to.
Item {
    width: 10
    height: 10
}
