#pragma once
// The real game from its first scene on a data folder that outlives it, as main starts it, for long runs
// that look for what no single test foresees. Counts scale with SOAK_SCALE (1 in the test suite;
// scripts/soak raises it) and the soak's own chances follow SOAK_SEED, which a failure prints.
#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "app/game_start.h"
#include "engine/data/random.h"
#include "shell/screen_names.h"
#include "support/game.h"

namespace soak {

int Scale();
uint64_t Seed();

class SoakTest : public testing::Test {
protected:
    SoakTest();
    ~SoakTest() override;

    // Starts the game on the folder (the fixture's own when empty) and steps until it shows a screen or a
    // match; false when it shows neither within a minute of game time.
    bool Launch(const QString& folder = {}, const QStringList& arguments = {});
    // Ends the game as a closed window does, leaving its folder as it is.
    void Quit();

    static bool Shows(ScreenNames name);
    // The popup on top of the others, if one is open.
    static QQuickItem* TopPopup();
    // A screen of the hub or a running match is on show.
    static bool ShowsSomething();
    // The match, if any, and the screens on show, for a failure's message.
    static std::string Describe();
    // From the guest login to the first match; false when it never opens.
    bool PlayAsGuest();

    // One random player action: a tap, a drag or a Back press anywhere, sometimes with the window's focus,
    // the network or the date changing under it; then a little time passes.
    void RandomAction();
    // Plays on from wherever the game stands, as a player who wants the map would: bots take the player's
    // seat in a match, Back leaves popups, and the usual buttons lead on. True once the map is shown.
    bool ReachMap(double maxSeconds = 900);

    QTemporaryDir dir;
    std::unique_ptr<test::Game> game;
    GameStart start;
    engine::Random chance;
};

}  // namespace soak
