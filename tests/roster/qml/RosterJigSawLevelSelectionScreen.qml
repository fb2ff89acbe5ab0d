RosterStandIn {
    screenName: "JigSawLevelSelectionScreen"
}
