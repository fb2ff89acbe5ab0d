ShellFixturePopup {
    screenName: "OfferZoneInfo"
}
