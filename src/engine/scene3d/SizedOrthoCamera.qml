import QtQuick
import QtQuick3D

// An orthographic camera that shows `orthographicSize` scene units above and below its centre, whatever
// the view's size (Quick 3D's own camera counts in pixels per unit).
OrthographicCamera {
    property real orthographicSize: 5
    property real viewHeight: 1
    horizontalMagnification: viewHeight / (2 * orthographicSize)
    verticalMagnification: viewHeight / (2 * orthographicSize)
}
