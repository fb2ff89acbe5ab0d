pragma Singleton
import QtQml

// The stored graphics level as the templates read it while they are made: the game hands it over whenever
// the player model changes, so that an arena opens at it rather than being made at one level and switched.
QtObject {
    property bool high: true
}
