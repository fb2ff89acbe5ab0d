import QtQuick3D

// A bare node, made on demand as a new parent.
Node {}
