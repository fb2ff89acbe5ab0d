// The connection-loss popup over a real match: its forfeit ends the match as quit, and a reconnect once the
// allowed absence has run out turns it to the game-lost face, whose button ends the match too. Either way
// the player gets back to the map.
#include "core/common_utilities.h"
#include "engine/core/clock.h"
#include "match/game_controller.h"
#include "match/user_data.h"
#include "platform/services.h"
#include "shell/user_interface.h"
#include "soak/soak_fixture.h"

namespace soak {
namespace {

class ConnectionInMatch : public SoakTest {
protected:
    // The first match, under the popup of a connection lost in it.
    void LoseConnectionInMatch() {
        ASSERT_TRUE(Launch());
        ASSERT_TRUE(PlayAsGuest());
        game->Step(10);
        ASSERT_NE(GameController::instance(), nullptr);
        start.services->SetReachable(false);
        CommonUtilities::CheckInternetConnectionInGame(false);
        ASSERT_TRUE(game->StepUntil([&] { return game->Find("reconnectButton"); }, 10)) << Describe();
        start.services->SetReachable(true);
    }
    bool MatchEndedAsQuit() {
        return game->StepUntil([] { return UserData::gamestate == UserData::GameState::QUIT; }, 10);
    }
};

TEST_F(ConnectionInMatch, TheForfeitEndsTheMatchAsQuit) {
    LoseConnectionInMatch();
    ASSERT_TRUE(game->Tap("closeButton2"));
    EXPECT_TRUE(MatchEndedAsQuit()) << Describe();
    EXPECT_TRUE(ReachMap()) << Describe();
}

TEST_F(ConnectionInMatch, AReconnectPastTheAllowedAbsenceLosesTheGame) {
    LoseConnectionInMatch();
    UserInterface::instance()->turnStartTime = engine::clock().Now().toLocalTime().addSecs(-3600);
    ASSERT_TRUE(game->Tap("reconnectButton"));
    // The reconnect finds the time run out, or a turn that starts meanwhile does: either shows the face.
    ASSERT_TRUE(game->StepUntil([&] { return game->Find("Leave Match"); }, 10)) << Describe();
    EXPECT_NE(GameController::instance(), nullptr) << "the match waits for the player's tap";
    ASSERT_TRUE(game->Tap("Leave Match"));
    EXPECT_TRUE(MatchEndedAsQuit()) << Describe();
    EXPECT_TRUE(ReachMap()) << Describe();
}

}  // namespace
}  // namespace soak
