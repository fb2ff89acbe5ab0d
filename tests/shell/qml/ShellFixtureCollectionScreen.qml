ShellFixtureScreen {
    screenName: "CollectionScreen"
}
