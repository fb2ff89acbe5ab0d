RosterStandIn {
    screenName: "Loading"
}
