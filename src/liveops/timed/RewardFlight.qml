import QtQuick
import Tolvane
import Tolvane.Engine

// The icons of a reward on their way to the purse, above every layer.
Item {
    anchors.fill: parent
    z: 1000

    Behaviour {
        kind: "RewardFlight"
        property Component iconTemplate: Component {
            Picture {
                width: 140
                height: 140
                preserveAspect: true
            }
        }
    }
}
