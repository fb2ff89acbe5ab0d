RosterStandIn {
    screenName: "LevelRoadScreen"
}
