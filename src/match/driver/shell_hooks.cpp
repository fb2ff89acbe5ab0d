// What the shell's connection-loss popup and navigation ask of the match (`MatchLink`): installed once when
// the program starts; each call finds the live match when it is made and does nothing without one.
#include "match/game_controller.h"
#include "match/user_data.h"
#include "shell/match_link.h"

namespace {

const bool installed = [] {
    MatchLink& link = MatchLink::Get();
    link.resetResult = [] { UserData::ResetData(); };
    link.forfeit = [] {
        if (GameController* match = GameController::instance())
            match->GameOver(/*isQuit=*/true, /*isCheat=*/false);
    };
    link.markQuit = [] { UserData::gamestate = UserData::GameState::QUIT; };
    return true;
}();

}  // namespace
