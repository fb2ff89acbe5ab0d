import QtQuick
import Tolvane

// The developer's status lines in a corner: the advertisement units, shown briefly, and the start of the
// match in progress.
Column {
    property alias firstAddLoaded: first
    property alias secondAddLoaded: second
    property alias firstRewardAdLoaded: firstReward
    property alias secondRewardAdLoaded: secondReward
    property alias lastTimeSave: turnStart

    x: Theme.margin
    y: Theme.margin * 3
    spacing: Theme.gapSmall

    Label {
        id: first
        visible: false
        size: "small"
        color: Theme.goldLight
        outline: true
        horizontalAlignment: Text.AlignLeft
    }
    Label {
        id: second
        visible: false
        size: "small"
        color: Theme.goldLight
        outline: true
        horizontalAlignment: Text.AlignLeft
    }
    Label {
        id: firstReward
        visible: false
        size: "small"
        color: Theme.peacockLight
        outline: true
        horizontalAlignment: Text.AlignLeft
    }
    Label {
        id: secondReward
        visible: false
        size: "small"
        color: Theme.peacockLight
        outline: true
        horizontalAlignment: Text.AlignLeft
    }
    Label {
        id: turnStart
        objectName: "lastTimeSave"
        visible: false
        size: "small"
        color: Theme.parchment
        outline: true
        horizontalAlignment: Text.AlignLeft
    }
}
