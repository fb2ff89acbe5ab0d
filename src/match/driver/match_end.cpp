// The end of a match: the margin of victory, the result for the results screen, and leaving the level.
#include <algorithm>

#include "core/audio_controller.h"
#include "engine/core/clock.h"
#include "engine/time/delay.h"
#include "match/game_controller.h"
#include "match/match_links.h"
#include "match/player_controller.h"
#include "match/rules/match_result.h"
#include "platform/services.h"
#include "presentation/hud/game_hud.h"

namespace {

constexpr float kCanvasFade = 0.5f;

}  // namespace

void GameController::ComputeMargins() {
    if (current->isPlayerBot() && current->isBotForAI) {
        gameMOV = -1;
        return;
    }
    std::vector<int> others;
    for (PlayerController* seat : GetOtherPlayers(current->userId))
        others.push_back(seat->progressCalculator.GetPlayerProgress());
    Margins margins = MarginsOfVictory(current->progressCalculator.GetPlayerProgress(), others);
    gameMOV = margins.mov;
    gameAvgMOV = margins.avg;
}

void GameController::GameOver(bool isQuit, bool isCheat) {
    if (current) ComputeMargins();
    if (AudioController* audio = AudioController::instance()) {
        audio->StopTickTockSound();
        audio->StopMusic();
    }
    for (PlayerController* seat : ActiveSeats())
        if (seat->playerUI) seat->playerUI->PauseTimer();
    platform::services().preferences().SetInt(kReloadKey, 0);
    if (!isCheat) {
        UserData::gamestate = UserData::GameState::LOST;
        const PlayerController* human = GetNonBotPlayer();
        auto place = std::ranges::find_if(
            rankOrderList, [&](const PlayerController* s) { return human && s->userId == human->userId; });
        if (place != rankOrderList.end()) {
            UserData::rank = int(place - rankOrderList.begin()) + 1;
            UserData::gamestate = UserData::GameState::WIN;
        }
        if (isQuit) UserData::gamestate = UserData::GameState::QUIT;
    }
    if (reWindController) reWindController->MatchOver(UserData::gamestate == UserData::GameState::WIN);
    if (GameHUD* hud = GameHUD::instance) hud->FadeOutForResult();
    engine::Delay(kCanvasFade,
                  [this] {
                      engine::clock().SetTimeScale(1);
                      if (onGameOver) onGameOver();
                  },
                  {.owner = watch()});
}
