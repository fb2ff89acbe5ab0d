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
#include "shell/user_interface.h"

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
    MakeSetUpSaves();
    if (current) ComputeMargins();
    if (AudioController* audio = AudioController::instance()) {
        audio->StopTickTockSound();
        audio->StopMusic();
    }
    for (PlayerController* seat : ActiveSeats())
        if (seat->playerUI) seat->playerUI->PauseTimer();
    platform::services().preferences().SetInt(kReloadKey, 0);
    if (UserInterface* hub = UserInterface::instance()) hub->reloadGame = false;
    if (ftueManager) return EndTutorial(isQuit);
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
    LeaveForResult(false);
}

// The scripted match always ranks the player first. Replayed, it keeps the result its script gave, and a
// quit leads back to the menus rather than to the results; the first time it is always won.
void GameController::EndTutorial(bool isQuit) {
    UserData::rank = 1;
    const bool replayed = WrittenBackModel();
    if (!replayed) {
        UserData::gamestate = UserData::GameState::WIN;
        return LeaveForResult(false);
    }
    // A quit before the script has given a result must still end the match, or its turns would play on.
    if (isQuit && isGameRunning()) UserData::gamestate = UserData::GameState::QUIT;
    LeaveForResult(isQuit);
}

// The player model written back as it stands, which saves it; whether it has the tutorial completed.
bool GameController::WrittenBackModel() {
    UserInterface* hub = UserInterface::instance();
    if (!hub) return false;
    const PlayerSaveData model = hub->playerSaveData();
    hub->SetPlayerSaveData(model);
    return model.isFTUECompleted;
}

// The HUD fades out on real time and the board turns grey; then the level is left, for the results or for
// the menus.
void GameController::LeaveForResult(bool backToMenus) {
    if (GameHUD* hud = GameHUD::instance) hud->FadeOutForResult();
    engine::Delay(kCanvasFade,
                  [this, backToMenus] {
                      engine::clock().SetTimeScale(1);
                      if (onGameOver) onGameOver(backToMenus);
                  },
                  {.owner = watch()});
    EnableGrayMode(true);
}
