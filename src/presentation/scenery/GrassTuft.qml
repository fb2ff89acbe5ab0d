import QtQuick
import Tolvane.Engine

// A tuft of dry grass: seven thin blades fanning out from one root, darker at the foot and bleached at the
// tips, leaning every way so that no two tufts of a scattered field read alike from above.
MergedMesh {
    id: tuft

    property color root: "#7A6A30"
    property color tip: "#D8C070"
    property real height: 0.55

    LatheMesh { profile: [Qt.vector2d(0.045, 0), Qt.vector2d(0, tuft.height)]; colours: [tuft.root, tuft.tip]; segments: 3; eulerRotation: Qt.vector3d(8, 0, 4) }
    LatheMesh { profile: [Qt.vector2d(0.04, 0), Qt.vector2d(0, tuft.height * 0.85)]; colours: [tuft.root, tuft.tip]; segments: 3; eulerRotation: Qt.vector3d(-24, 0, 10); offset.x: 0.05 }
    LatheMesh { profile: [Qt.vector2d(0.04, 0), Qt.vector2d(0, tuft.height * 0.9)]; colours: [tuft.root, tuft.tip]; segments: 3; eulerRotation: Qt.vector3d(22, 0, -14); offset.z: 0.04 }
    LatheMesh { profile: [Qt.vector2d(0.035, 0), Qt.vector2d(0, tuft.height * 0.7)]; colours: [tuft.root, tuft.tip]; segments: 3; eulerRotation: Qt.vector3d(4, 0, -34); offset.x: -0.05 }
    LatheMesh { profile: [Qt.vector2d(0.035, 0), Qt.vector2d(0, tuft.height * 0.75)]; colours: [tuft.root, tuft.tip]; segments: 3; eulerRotation: Qt.vector3d(-6, 0, 36); offset.x: 0.07 }
    LatheMesh { profile: [Qt.vector2d(0.035, 0), Qt.vector2d(0, tuft.height * 0.65)]; colours: [tuft.root, tuft.tip]; segments: 3; eulerRotation: Qt.vector3d(38, 0, 6); offset.z: -0.05 }
    LatheMesh { profile: [Qt.vector2d(0.035, 0), Qt.vector2d(0, tuft.height * 0.6)]; colours: [tuft.root, tuft.tip]; segments: 3; eulerRotation: Qt.vector3d(-36, 0, -8); offset.z: 0.06 }
}
