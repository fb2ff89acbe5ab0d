import QtQuick3D

// A plain node that groups part of the board: a seat, its arm, its lane or its fort.
Node {
}
