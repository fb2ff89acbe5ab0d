// The seat's set-up at match start: its cells, castle, hand and warriors; and the reset of a skipped turn.
#include <algorithm>

#include "core/sprite_directory.h"
#include "engine/runtime/templates.h"
#include "match/board/board_seat_view.h"
#include "match/board/cell_handler.h"
#include "match/board/cell_obstacles.h"
#include "match/board/cells_manager.h"
#include "match/game_controller.h"
#include "match/match_links.h"
#include "match/player_controller.h"
#include "match/player_data.h"
#include "roster/collection_directory.h"
#include "shell/user_interface.h"
#include "warriors/warrior_controller.h"

// Prepares a seat for a match in two stages. Init stores the occupant and player data, collects
// and names the seat's cells, sorts them by type and dresses the castle; SetupWarriors then
// creates one warrior per start cell. Init has to come first, because SetupWarriors reads the
// cells, userId and playerData it leaves behind. On a rewind or reload both stages finish by
// letting reWindController restore its part. ResetPlayer is separate: it takes back the armed
// cards and warrior choice of a turn but keeps a pending extra roll.
ENGINE_BEHAVIOUR(PlayerController);

namespace {

GameController& Match() {
    return *GameController::instance();
}

bool IsHomeCell(const CellHandler* cell) {
    // The END cell counts as home too, so it gets the home colour and, on a bonus level, the same
    // coin treatment as the safe cells.
    return cell->type == CellType::HOME_SAFE || cell->type == CellType::END;
}

}  // namespace

void PlayerController::Awake() {
    castleLockInitialPos = castleLock ? castleLock.localPosition() : QVector3D();
}

std::vector<CellHandler*> PlayerController::Init(const UserData::OpponentData& occupant, PlayerData* data,
                                                 int num) {
    GameController& match = Match();
    // Cleared first because emplace leaves an existing entry alone, and counts from an earlier
    // match would survive.
    powerData.clear();
    for (PowerType kind : PowerKindsWithBehaviour())
        if (kind != PowerType::Random) powerData.emplace(kind, 0);
    playerData = data;
    // Seat numbers wrap over three castle types: 0, 1 and 2 map to themselves and 3 starts again
    // at 0. DressCastle uses the same value to index the skin's materials.
    thisCaslteType = CastleType(num % 3);
    playerDetails = occupant;
    userId = data->playerName;
    WarriorSeat::isBot = data->isBot;
    isBotForAI = data->isBotForAI;
    warriorType = data->warriorType;
    for (PowerType kind : data->availablePowers())
        if (match.cards().HasAsset(kind)) match.cards().InitPower(kind);
    DeactivePlayer(true);

    cells = SeatCells(cellHolder);
    // Uses userId, so the assignment above must come first. IsHeldByFence later compares the start
    // of a cellId with a seat's userId.
    NameSeatCells(cells, userId);
    homeSafeCells.clear();
    for (CellHandler* cell : cells)
        if (IsHomeCell(cell)) homeSafeCells.push_back(cell);
    startCell = FirstOfType(cells, CellType::START);
    endCell = FirstOfType(cells, CellType::END);
    // Cells already in baseCells are kept, and a repeated Init adds no duplicates.
    if (baseCells.empty())
        for (CellHandler* cell : cells)
            if (cell->type == CellType::BASE) baseCells.push_back(cell);
    // Needs homeSafeCells and playerData, both filled above.
    SetupCastle();
    // On Dash the END cell serves as the castle, so everything that uses tolvaneCell works on that
    // cell.
    tolvaneCell = FirstOfType(cells, match.layout == LayoutType::Dash ? CellType::END : CellType::TOLVANE);
    DressCastle();
    PlaceBaseCells();
    availablePowers = data->availablePowers();
    // Restoring comes last so that the set-up above, such as the assignment of availablePowers,
    // cannot overwrite it.
    if ((match.isRewind || match.isReload) && match.reWindController)
        match.reWindController->RestoreSeat(*this);
    return cells;
}

void PlayerController::PlaceBaseCells() {
    if (!fortBase) return;
    std::vector<engine::Node> places;
    // Only active children count as places; a hidden one neither receives a cell nor uses up an
    // index.
    for (const engine::Node& child : fortBase.node().children())
        if (child.activeSelf()) places.push_back(child);
    // Stops at the shorter list: four base cells and three places move three cells and leave the
    // fourth where it was.
    for (size_t i = 0; i < baseCells.size() && i < places.size(); ++i)
        engine::Node3D(baseCells[i]->node()).SetPosition(engine::Node3D(places[i]).position());
}

// The home run takes the seat's home colour (the human's on a bonus level, where every seat is dressed
// alike).
void PlayerController::SetupCastle() {
    GameController& match = Match();
    const PlayerData* colours = match.isBonusLevel ? match.GetNonBotPlayerData() : playerData;
    // Falls back to the seat's own colours when a bonus level has no human player data.
    if (!colours) colours = playerData;
    if (colours)
        for (CellHandler* cell : homeSafeCells)
            engine::Node3D(cell->node()).Set("homeColor", colours->homeCellsColor);
    if (!match.isBonusLevel) return;
    // A bonus level has coins on the human's home run and nothing on the bots'.
    const bool human = !WarriorSeat::isBot;
    auto dress = [&](CellHandler* cell) {
        if (!human) {
            cell->specialCellType = SpecialCellType::NA;
            return;
        }
        cell->specialCellType = SpecialCellType::Coin;
        if (match.cellsManager) cell->obstacleCellIndex = match.cellsManager->GetSpecialIndexForObstacle();
        // The coin is initialised last, when the cell already carries its type and obstacle index.
        if (CellObstacles* coin = cell->ApplicableObstacle()) coin->InitObstacle(*cell);
    };
    for (CellHandler* cell : homeSafeCells) dress(cell);
}

// The castle model of this seat, in the stone of the player's castle skin and with roofs in the seat's colour
// (the human's on a bonus level). A castle that seats share is dressed by the first of them.
void PlayerController::DressCastle() {
    if (!tolvaneCell) return;
    engine::Node3D castle(tolvaneCell->node());
    // castleModel doubles as the mark of a dressed castle: a negative value means nobody has
    // dressed it yet. The first seat writes its model number at the end, and later seats return
    // here.
    if (castle.Get("castleModel").toInt() >= 0) return;
    const int model = int(thisCaslteType);
    const PlayerData* colours = Match().isBonusLevel ? Match().GetNonBotPlayerData() : playerData;
    if (!colours) colours = playerData;
    castle.Set("castleRoof", colours->color);
    // Without a hub or a matching skin only the stone is left unset; roof and model are still
    // written.
    if (const UserInterface* hub = UserInterface::instance())
        if (const auto* skin = Collections().Castle(hub->playerSaveData().skinCollections.selectedCastleSkin))
            castle.Set("castleStone", skin->material[size_t(model)]);
    castle.Set("castleModel", model);
}

void PlayerController::DeactivePlayer(bool isEnable) {
    // The flag goes straight to SetActive, so true switches the seat on, as Init does, and false
    // switches it off.
    node().SetActive(isEnable);
}

std::vector<CellHandler*> PlayerController::WarriorStartCells() const {
    const GameController& match = Match();
    // A copy, so cutting it to two places for a two-player bonus Circuit leaves baseCells whole.
    std::vector<CellHandler*> places = baseCells;
    if (match.isBonusLevel && match.levelMode == LevelMode::TwoPlayer &&
        match.layout == LayoutType::Circuit && places.size() > 2)
        places.resize(2);
    return places;
}

void PlayerController::SetupWarriors() {
    GameController& match = Match();
    std::vector<CellHandler*> places = WarriorStartCells();
    const bool restoring = (match.isRewind || match.isReload) && match.reWindController;
    const std::vector<WarriorPlace> saved =
        restoring ? match.reWindController->Places(*this) : std::vector<WarriorPlace>();
    // The number of saved places decides how many warriors are made, capped at baseCells because
    // each warrior is also given baseCells[i]. Three saved places with four base cells make three
    // warriors. An empty save falls back to fresh places.
    if (!saved.empty()) places.resize(std::min(saved.size(), baseCells.size()));
    warriorControllers.clear();
    selectionArrowHooks.clear();
    for (size_t i = 0; i < places.size(); ++i) {
        WarriorPlace place;
        if (i < saved.size()) {
            place = saved[i];
        } else {
            // A fresh warrior starts locked on its own start cell with a random target; when there
            // is no target the id is an empty string.
            WarriorSeat* target = match.GetRandomTarget(userId);
            place = {places[i]->cellId,
                     WarriorState::None,
                     0,
                     target ? target->userId : QString(),
                     -1,
                     false,
                     userId,
                     cells.empty() ? QString() : cells.front()->cellId};
        }
        CellHandler* cell = match.CellNamed(place.cellId);
        // An id that names no cell on this board falls back to the start cell of the same index.
        if (!cell) cell = places[i];
        engine::Node3D body(engine::Instantiate(playerData->warriorPrefab, node()));
        body.SetPosition(engine::Node3D(cell->node()).position());
        auto* warrior = body.node().Get<WarriorController>();
        // Set before Init, so the warrior already knows its index while it initialises.
        warrior->warriorIndex = int(i);
        warrior->Init(QString("W_%1").arg(i), cell, baseCells[i], place.state, place.pathIndex,
                      place.targetId, place.direction, place.captured, place.captureTargetId,
                      place.captureCellId, this);
        warriorControllers.push_back(warrior);
        if (!WarriorSeat::isBot) warrior->AddListenerToSelectionArrow();
        SetWarriorAudioSource(int(i));
    }
    // Runs after the loop so that it sees the full list of warriors; the saved warrior state is
    // restored after that.
    progressCalculator.Init(*this);
    if (restoring) match.reWindController->RestoreWarriors(*this);
}

void PlayerController::ResetPlayer() {
    isPowerupTurnMove = PowerUpSelectionActive = isPowerUsedThisTurn = false;
    for (WarriorController* w : warriorControllers) {
        w->reviveActive = false;
        w->playerDiceValue = 0;
        // A warrior still at path index 0 goes back to None, so GetLockWarriors lists it again.
        if (w->warCurrentIndex == 0) w->state = WarriorState::None;
    }
    // A pending Twice or Thrice outlives the reset and keeps the right to roll again, which is why
    // its flags are read here and not cleared.
    canReDice = twoMovesPowerEnable || twiceActive || threeMovesPowerEnable;
    oddPowerEnable = evenPowerEnable = highPowerEnable = lowPowerEnable = false;
    diceDoublersPowerEnable = diceTriplerPowerEnable = dicePlusThreeEnable = dicePlusSixEnable = false;
    isBulldoze = false;
    // The clicked card is cleared on the seat whose turn it is, which may not be this one.
    if (PlayerController* seat = Match().GetCurrentPlayer()) seat->playerCurrentPowerClicked = PowerType::NA;
    if (!WarriorSeat::isBot)
        for (WarriorController* w : warriorControllers) w->DisableSelection();
    isCheatDice = false;
    Match().ResetPositionFinder();
    Match().cards().CancelChoice(*this);
    // Cleared after CancelChoice, which therefore still finds the seat's Swap or Steal flag as it
    // was.
    swapPowerEnable = stealPowerEnable = false;
}
