#pragma once
// The real game from its first scene on an empty data folder, as main starts it, with helpers to reach the
// first match by taps.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "app/game_start.h"
#include "shell/screen_names.h"
#include "support/game.h"

class GameController;
class PlayerController;

namespace tutorials_test {

class FirstRunTest : public testing::Test {
protected:
    ~FirstRunTest() override;
    void Launch(const QStringList& arguments = {});
    // Closes the game and starts it again on the same data folder, as a player who killed it would.
    void Relaunch(const QStringList& arguments = {});
    bool ShowsScreen(ScreenNames name) const;
    bool WaitForScreen(ScreenNames name, double seconds = 20);
    static bool Registered(ScreenNames name);
    // From the launch through the guest login to the first match's driver; false when it never opens.
    bool ReachFirstMatch();
    // The match's player seat, played by taps from now on (the level may start with bots in every seat).
    PlayerController* TakePlayerSeat() const;
    // The help button's tip, when it shows, answered as it asks: Help opened from the menu and closed again.
    // True when it was there.
    bool AnswerHelpTip();
    // The pointing fingers in sight now.
    int FingersShown();
    // Whether a label with this text (markup left out) is visible now.
    bool Shows(const QString& text) const;

    test::Game game;
    GameStart start;
};

}  // namespace tutorials_test
