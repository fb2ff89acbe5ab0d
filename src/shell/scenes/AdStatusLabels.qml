import QtQuick
import Tolvane

// The developer's status lines of the advertisement units, shown briefly in a corner.
Column {
    property alias firstAddLoaded: first
    property alias secondAddLoaded: second
    property alias firstRewardAdLoaded: firstReward
    property alias secondRewardAdLoaded: secondReward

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
}
