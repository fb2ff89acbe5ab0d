// The match set-up: from the set-up record to the first turn. Seats are activated and given their
// occupants and data, the board graph is built, the warriors placed, the queue formed, and the opening
// hands over to the first turn.
#include <algorithm>
#include <utility>

#include "core/constant_vars.h"
#include "core/event_manager.h"
#include "core/sprite_directory.h"
#include "engine/core/clock.h"
#include "engine/data/random.h"
#include "engine/time/delay.h"
#include "match/board/base_grid_map.h"
#include "match/board/cell_handler.h"
#include "match/board/cell_obstacles.h"
#include "match/board/cells_manager.h"
#include "match/game_controller.h"
#include "match/match_flags.h"
#include "match/player_controller.h"
#include "match/player_data.h"
#include "match/rules/match_result.h"
#include "platform/services.h"
#include "presentation/hud/game_hud.h"
#include "shell/user_interface.h"
#include "warriors/warrior_controller.h"

namespace {

bool IsBoosterCandidate(const CellHandler* cell) {
    switch (cell->type) {
        case CellType::HOME_SAFE:
        case CellType::END:
        case CellType::BASE:
        case CellType::TOLVANE: return false;
        default: return cell->obstacleCellIndex >= 5;
    }
}

}  // namespace

void GameController::Start() {
    SetUpMatch();
}

std::vector<PlayerController*> GameController::SeatList(int mode) const {
    if (gridMap && gridMap->Layout != LayoutType::YLayout)
        return UserData::levelModeSelected == LevelMode::TwoPlayer ? activePlayers2p : activePlayers3P;
    std::vector<PlayerController*> seats;
    for (size_t i = 0; i < players.size(); ++i)
        if (IsPlayerActiveForLevelMode(int(i), mode)) seats.push_back(players[i]);
    return seats;
}

std::vector<UserData::OpponentData> GameController::Occupants() const {
    std::vector<UserData::OpponentData> occupants{
        {UserData::warriorTypeChoosen, UserData::playerName(), UserData::avatar()}};
    occupants.insert(occupants.end(), UserData::opponentList.begin(), UserData::opponentList.end());
    return occupants;
}

// One data asset per occupant; a bonus level seats a golden rival of the human's own warrior from the
// second-to-last asset.
std::vector<PlayerData*> GameController::SeatData(
    const std::vector<UserData::OpponentData>& occupants) const {
    std::vector<PlayerData*> data;
    for (const auto& occupant : occupants) {
        auto ofType = [&](const PlayerData* d) { return d->warriorType == occupant.oppoWarriorType; };
        PlayerData* chosen = nullptr;
        if (isBonusLevel) {
            auto last = std::ranges::find_if(playerDataList.rbegin(), playerDataList.rend(), ofType);
            chosen = last == playerDataList.rend() ? nullptr : *last;
            if (std::ranges::any_of(data, ofType) && playerDataList.size() >= 2)
                chosen = playerDataList[playerDataList.size() - 2];
        } else if (auto first = std::ranges::find_if(playerDataList, ofType); first != playerDataList.end()) {
            chosen = *first;
        }
        data.push_back(chosen);
    }
    return data;
}

void GameController::SetUpMatch() {
    Register();
    engine::clock().SetTimeScale(ConstantVars::DEFAULT_SPEED());
    // The board's swipes stay off until the first turn is over.
    EnableSwipe(false);
    ReadSetUpRecord();
    BattleStartEvent();
    const bool resumed = isReload || isRewind;
    const int mode = UserData::GetLevelMode();
    for (PlayerController* seat : players) seat->DeactivePlayer(false);
    for (PlayerData* data : playerDataList) data->isBot = data->isBotForAI = true;
    if (PlayerData* human = GetNonBotPlayerData()) human->isBot = human->isBotForAI = false;

    const std::vector<PlayerController*> seats = SeatList(mode);
    const std::vector<UserData::OpponentData> occupants = Occupants();
    const std::vector<PlayerData*> data = SeatData(occupants);
    CellPath boardCells;
    for (size_t i = 0; i < seats.size() && i < occupants.size(); ++i) {
        seats[i]->isActiveInGame = true;
        SyncActivePlayers();
        for (CellHandler* cell : seats[i]->Init(occupants[i], data[i], int(i))) boardCells.push_back(cell);
    }
    // Snapshots at odds with this board are damaged as a whole: the match is not set up, nothing is placed.
    if ((isRewind || isReload) && reWindController && !reWindController->FitsBoard(SeatsWithWarriors()))
        return;
    RefreshBoardMatch();
    if (gridMap) gridMap->Init(boardCells);
    SetUpWarriors(boardCells);
    if ((layout == LayoutType::Sprint || layout == LayoutType::Dash) && !ActiveSeats().empty())
        ActiveSeats().front()->SetupCastle();

    const std::vector<PlayerController*> playing = ActiveSeats();
    currentPlayingPlayers.assign(playing.begin(), playing.end());
    current = currentPlayingPlayers.empty() ? nullptr : currentPlayingPlayers.front();
    if (current) currentPlayingPlayers.pop_front();
    cards().SetTargetPlayer(current);
    if (isRewind || isReload) {
        ResumeStart();
    } else {
        PrepareForAnimation(boardCells);
        if (reWindController) reWindController->StartHistory(ActiveSeats());
    }
    DeferSetUpSaves(resumed);
}

// The set-up's synced writes land two frames later, while the screen is still black, so that the set-up
// frame does not wait on the disk; their order is kept, and a kill before them loses only a match the
// player has not yet seen. The end of the match makes them at once should it come first.
void GameController::DeferSetUpSaves(bool resumed) {
    setUpSaves = [this, resumed] {
        OnGameStart(resumed);
        if (!resumed && reWindController) reWindController->WriteHistoryStart();
        // An interrupted match is resumed at the next launch; the end of the match clears the mark.
        if (!ftueManager) platform::services().preferences().SetInt(kReloadKey, 1);
    };
    engine::Delay(0, [this] { engine::Delay(0, [this] { MakeSetUpSaves(); }, {.owner = watch()}); },
                  {.owner = watch()});
}

void GameController::MakeSetUpSaves() {
    if (!setUpSaves) return;
    const std::function<void()> saves = std::exchange(setUpSaves, nullptr);
    saves();
}

void GameController::SyncActivePlayers() {
    activePlayers.clear();
    for (PlayerController* seat : ActiveSeats()) activePlayers.push_back(seat);
}

// What the match reads of the set-up record and of the board, for itself and the warriors.
void GameController::ReadSetUpRecord() {
    if (cellsManager) cellsManager->tutorialMatch = ftueManager != nullptr;
    levelMode = UserData::levelModeSelected;
    battlefield = UserData::battlefieldSelected;
    isBonusLevel = UserData::leveldetails && UserData::leveldetails->isBonusLevel;
    tutorialMatch = ftueManager != nullptr;
    layout = gridMap ? gridMap->Layout : UserData::layoutSelected;
    // Every capture of the match, whoever captures, shows the weapon the player chose in the collections.
    if (const UserInterface* hub = UserInterface::instance())
        selectedWeaponSkin = hub->playerSaveData().skinCollections.selectedWeaponSkin;
    rankOrderList.clear();
    winner = nullptr;
    UserData::gamestate = UserData::GameState::NA;
}

// A bonus level plays the first seat alone.
std::vector<PlayerController*> GameController::SeatsWithWarriors() const {
    std::vector<PlayerController*> seats = ActiveSeats();
    if (isBonusLevel && seats.size() > 1) seats.resize(1);
    return seats;
}

void GameController::SetUpWarriors(const CellPath& boardCells) {
    if (isBonusLevel) EventManager::ReloadPreviousCoinValueEventCaller(0);
    const std::vector<PlayerController*> seats = SeatsWithWarriors();
    for (PlayerController* seat : seats) seat->SetupWarriors();
    if (isBonusLevel && !seats.empty()) PlaceBoosterCells(boardCells);
}

// A bonus level's three pick-ups: rewind, re-roll and re-card, each on a random candidate cell, the cells
// near a chosen one on the first warrior's routes left out for the next.
void GameController::PlaceBoosterCells(const CellPath& boardCells) {
    if (!cellsManager) return;
    CellPath candidates;
    std::ranges::copy_if(boardCells, std::back_inserter(candidates), IsBoosterCandidate);
    cellsManager->rewardIndexes.clear();
    const SpecialCellType kinds[] = {SpecialCellType::Rewind, SpecialCellType::Reroll,
                                     SpecialCellType::Recard};
    const WarriorController* first = ActiveSeats().front()->warriorControllers.empty()
                                         ? nullptr
                                         : ActiveSeats().front()->warriorControllers.front();
    for (int k = 0; k < 3 && !candidates.empty(); ++k) {
        CellHandler* chosen = candidates[engine::rules().PickIndex(candidates.size())];
        if (k == 0 && MatchFlags().bonusTestBoosters) {
            auto at14 = std::ranges::find_if(candidates,
                                             [](const CellHandler* c) { return c->obstacleCellIndex == 14; });
            if (at14 != candidates.end()) chosen = *at14;
        }
        chosen->specialCellType = kinds[k];
        cellsManager->rewardIndexes.push_back(chosen->obstacleCellIndex);
        if (CellObstacles* kind = chosen->ApplicableObstacle()) kind->InitObstacle(*chosen);
        CellPath excluded{chosen};
        if (first)
            for (const CellPath& path : first->paths)
                if (auto at = std::ranges::find(path, chosen); at != path.end()) {
                    const int p = int(at - path.begin());
                    for (int i = std::max(0, p - 2); i <= std::min(int(path.size()) - 1, p + 2); ++i)
                        excluded.push_back(path[size_t(i)]);
                }
        std::erase_if(candidates,
                      [&](CellHandler* c) { return std::ranges::find(excluded, c) != excluded.end(); });
    }
}

// A resumed or rewound match: no opening; the seats take their counts from the snapshots, a rewind drops
// its turns, and the first turn follows the fade-in.
void GameController::ResumeStart() {
    const int snapshots = reWindController ? reWindController->count() : 0;
    const int count = isReload ? ResumedTurnCount(snapshots) : RewoundTurnCount(snapshots, rewindTurns);
    for (PlayerController* seat : ActiveSeats()) seat->numberOfTurnsPlayed = std::max(0, count);
    if (isRewind) RewindSeats(snapshots);
    // A match resumed after a restart loads the advertisements the arena map would have.
    if (auto* hub = isReload ? UserInterface::instance() : nullptr) hub->LoadAds();
    isReload = isRewind = false;
    AfterLoadingView([this] { FadeInResumed(); });
}

// The black screen that brought the level back stays up while the level settles, however long its load
// takes: the board fades in and the first turn, with its timer, starts only once it has gone.
void GameController::AfterLoadingView(const std::function<void()>& then) {
    const UserInterface* hub = UserInterface::instance();
    if (!hub || !hub->IsScreenShown(ScreenNames::Black)) return then();
    engine::Delay(kLoadingViewPoll, [this, then] { AfterLoadingView(then); },
                  {.owner = watch(), .clock = engine::Timing::Real});
}

void GameController::FadeInResumed() {
    const float fadeDelay = kResumeFadeDelay / std::max(0.01f, ConstantVars::DEFAULT_SPEED());
    engine::Delay(fadeDelay,
                  [] {
                      if (GameHUD* hud = GameHUD::instance) hud->GameStartFadeIn();
                  },
                  {.owner = watch()});
    engine::Delay(fadeDelay + kFadeIn,
                  [this] {
                      GameStarted = canCollectCoin = true;
                      if (GameHUD* hud = GameHUD::instance) hud->ShowAtOnce();
                      if (tips) tips->OnGameStarted();
                      ShowSeatsProgress();  // the restored steps, not only after the next move
                      OnAnimationseqComplete();
                  },
                  {.owner = watch()});
}

void GameController::ShowSeatsProgress() {
    for (PlayerController* seat : ActiveSeats()) seat->progressCalculator.CalculateWarriorProgress(*seat);
}

// The rewound turns are gone from the history, and the human starts its card and capture counts afresh.
void GameController::RewindSeats(int snapshots) {
    if (reWindController)
        reWindController->DropFrom(RewindFirstDropped(snapshots, rewindTurns), ActiveSeats());
    PlayerController* human = GetNonBotPlayer();
    if (!human) return;
    human->powerData.clear();
    for (PowerType kind : PowerKindsWithBehaviour())
        if (kind != PowerType::Random) human->powerData.emplace(kind, 0);
    human->totalWarriorCaptured = human->totalWarriorLost = 0;
}

CellHandler* GameController::CellNamed(const QString& cellId) const {
    for (PlayerController* seat : players)
        for (CellHandler* cell : seat->cells)
            if (cell->cellId == cellId) return cell;
    return nullptr;
}

void GameController::OnAnimationseqComplete() {
    isGameStarted = true;
    // The opening is over: a drag over the board turns the view from the first turn on.
    EnableSwipe(true);
    if (!current) return;
    current->OnPlayerTurn([this](PlayerController* seat) { OnPlayerTurnComplete(seat); },
                          current->isPowerupTurnMove, false);
    cards().InitPowers(*current, false);
}
