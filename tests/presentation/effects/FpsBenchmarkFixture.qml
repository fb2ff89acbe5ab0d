import QtQuick
import Tolvane.Engine

// A level scene's frame-rate test, with the level's authored values.
Item {
    Behaviour {
        kind: "FpsBenchmarkTest"
        property real testDuration: 6
        property real reqBenchmark: 40
    }
}
