import QtQuick3D

// Where a seat's die is thrown: the die, its tray and its light take this node as their frame.
Node {}
