// The connection-loss popup: what opening it undoes, the face it picks and the reconnect, by taps.
#include <QDir>
#include <QFile>

#include "core/common_utilities.h"
#include "core/shell_link.h"

#include "engine/core/clock.h"
#include "hub_fixture.h"
#include "shell/match_link.h"
#include "shell/screens/internet_unavailable_popup.h"
#include "shell/user_interface.h"

namespace shell_test {
namespace {

class ConnectionPopupTest : public HubTest {
protected:
    // The handlers the tests put into the shared MatchLink capture their locals by reference, so
    // they are dropped here, before a later test could call one whose locals are gone.
    ~ConnectionPopupTest() override { MatchLink::Get() = {}; }

    // Passing true makes the popup replace the open ones, and 0.7 s outlasts its slide-in. The
    // result is null when the popup did not open, so callers assert on it before use.
    InternetUnavailablePopup* Open() {
        UserInterface& hub = *UserInterface::instance();
        hub.ShowPopup(ScreenNames::InternetUnavailable, {}, true);
        game.Step(0.7);
        return dynamic_cast<InternetUnavailablePopup*>(OpenPopup(ScreenNames::InternetUnavailable));
    }
    void WriteResumeFiles() {
        for (const char* name : {"turndata.json", "leveldata.json"}) {
            QFile file(QDir(services->dataFolder()).filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("{}");
        }
        // Stores 1, so that a 0 read back later proves the flag was cleared and not merely never
        // set.
        SetReload(true);
    }
};

TEST_F(ConnectionPopupTest, OpeningItStopsTimeAndForgetsTheMatchToResume) {
    OpenHub();
    game.Step(0.5);
    // Written once the hub is running, so it is the popup's opening that meets these files and not
    // a start that reads the resume flag.
    WriteResumeFiles();
    InternetUnavailablePopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_FLOAT_EQ(engine::clock().TimeScale(), 0);
    EXPECT_FALSE(QFile::exists(QDir(services->dataFolder()).filePath("turndata.json")));
    EXPECT_FALSE(QFile::exists(QDir(services->dataFolder()).filePath("leveldata.json")));
    EXPECT_EQ(services->preferences().GetInt("Reload", -1), 0);
    EXPECT_EQ(popup->shownFace().node().name(), "connectionLostGroup");
}

TEST_F(ConnectionPopupTest, OverThePreMatchScreenItShowsTheMatchmakingFace) {
    PlayerSaveData model;
    // With only this flag saved, the hub starts on the Loading screen, which is what the popup
    // then opens over.
    model.isFTUECompleted = true;
    StorePlayer(model);
    OpenHub();
    game.Step(0.5);
    bool held = false;
    MatchLink::Get().holdVersusLoad = [&] { held = true; };
    InternetUnavailablePopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(held);
    EXPECT_EQ(popup->shownFace().node().name(), "matchMakingGroup");
    game.Step(0.2);
    EXPECT_FLOAT_EQ(engine::clock().TimeScale(), 0);
}

TEST_F(ConnectionPopupTest, AReconnectWithinTheTurnTimeClosesThePopupAndRestoresTime) {
    OpenHub();
    game.Step(0.5);
    int checks = 0;
    // The comma operator counts the call and then answers false: the turn time has not run out.
    ShellLink::Get().isTurnTimePassed = [&] { return ++checks, false; };
    ASSERT_NE(Open(), nullptr);

    services->SetReachable(false);
    ASSERT_TRUE(game.Tap("Reconnect"));
    EXPECT_EQ(services->headlessPresenter().toasts.size(), 1u) << "offline: the connectivity toast only";
    // The offline press starts no attempt, so the button keeps its name and still takes input.
    EXPECT_TRUE(ButtonOf("Reconnect").interactable());

    services->SetReachable(true);
    ASSERT_TRUE(game.Tap("Reconnect"));
    EXPECT_EQ(ButtonOf("Trying...").interactable(), false);
    game.Tap("Trying...");  // a second press finds the button not taking input
    // The wait elapses although the time scale is 0, so it runs on real time. One check in all
    // shows that neither the offline press nor the second press added another.
    game.Step(5.1);
    EXPECT_EQ(checks, 1);
    game.Step(0.7);
    EXPECT_EQ(OpenPopup(ScreenNames::InternetUnavailable), nullptr);
    EXPECT_FLOAT_EQ(engine::clock().TimeScale(), 1);
}

TEST_F(ConnectionPopupTest, AReconnectAfterTheTurnTimeTurnsToTheGameLostFace) {
    OpenHub();
    game.Step(0.5);
    bool quit = false, forfeited = false;
    ShellLink::Get().isTurnTimePassed = [] { return true; };
    MatchLink::Get().markQuit = [&] { quit = true; };
    MatchLink::Get().forfeit = [&] { forfeited = true; };
    InternetUnavailablePopup* popup = Open();
    ASSERT_TRUE(game.Tap("Reconnect"));
    game.Step(5.2);
    // The match is marked as quit as soon as the face turns; the forfeit waits for the tap on
    // Leave Match.
    EXPECT_TRUE(quit);
    EXPECT_EQ(popup->shownFace().node().name(), "gameLostGroup");
    ASSERT_TRUE(game.Tap("Leave Match"));
    EXPECT_TRUE(forfeited);
    game.Step(0.7);
    EXPECT_EQ(OpenPopup(ScreenNames::InternetUnavailable), nullptr);
}

TEST_F(ConnectionPopupTest, ATurnClockThatHasRunOutOpensItOnTheGameLostFace) {
    OpenHub();
    game.Step(0.5);
    ShellLink::Get().isTurnTimePassed = [] { return true; };
    // Nothing here calls ShowPopup: this check asks the same isTurnTimePassed hook and opens the
    // popup itself.
    CommonUtilities::CheckTurnTimePassed();
    game.Step(0.7);
    auto* popup = dynamic_cast<InternetUnavailablePopup*>(OpenPopup(ScreenNames::InternetUnavailable));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->shownFace().node().name(), "gameLostGroup");
}

}  // namespace
}  // namespace shell_test
