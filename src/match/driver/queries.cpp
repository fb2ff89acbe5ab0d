// The driver's questions about the match: its seats, who plays, who is the human, and the board's routes
// as the warriors ask for them.
#include <algorithm>

#include "core/running_match.h"
#include "engine/core/lifetime.h"
#include "engine/data/random.h"
#include "match/board/base_grid_map.h"
#include "match/board/board_seat_view.h"
#include "match/board/cells_manager.h"
#include "match/game_controller.h"
#include "match/player_controller.h"
#include "match/player_data.h"
#include "tutorials/script/ftue_manager.h"

// Most answers here start from ActiveSeats, which filters the fixed list of players by
// isActiveInGame, so they hold only once the set-up has activated the seats. Route questions first
// copy the match and its active seats into boardViews, hand that to the grid map, and then ask it
// for the path. Register makes this driver the one that instance(), WarriorMatch and the match
// probe find.
ENGINE_BEHAVIOUR(GameController);

// The seats and the match as the board's builders read them.
struct GameController::BoardViews {
    // Keyed by user id. The match view keeps raw pointers to these seat views, so an entry must
    // not be erased while the board can still read the match.
    std::map<QString, std::unique_ptr<BoardSeatView>> seats;
    BoardMatchView match;
};

// BoardViews is complete only from here on, which is why the constructor and the destructor, which
// creates and frees it, are defined below it.
GameController::GameController() : boardViews(std::make_unique<BoardViews>()) {}
GameController::~GameController() {
    // Cleared only while it still points here: a newer driver may have registered already, and
    // must not be unseated by the old one going away.
    if (WarriorMatch::instance == this) WarriorMatch::instance = nullptr;
}

namespace {

// The watch tells whether the pointer may still be used, so a destroyed driver reads as null
// without anyone resetting the record.
struct Registered {
    GameController* driver = nullptr;
    engine::Watch watch;
};
Registered registered;

// What the speed constants, the dialogue raiser and the connection check read of the living driver.
std::optional<RunningMatch> DescribeMatch() {
    const GameController* driver = GameController::instance();
    if (!driver) return std::nullopt;
    return RunningMatch{.tutorial = driver->ftueManager != nullptr, .bonusLevel = driver->isBonusLevel};
}

}  // namespace

GameController* GameController::instance() {
    return registered.watch.Alive() ? registered.driver : nullptr;
}

// Runs at wake-up and again at set-up; a repeat just writes the same entries. The probe is a
// function, so a tutorial manager found after registering is still reported.
void GameController::Register() {
    registered = {this, watch()};
    WarriorMatch::instance = this;
    SetMatchProbe(DescribeMatch);
}

void GameController::Awake() {
    Register();
    // The tutorial's script wakes with its level, before the board: the set-up must know it is the tutorial.
    if (!ftueManager) ftueManager = engine::FindFirst<FtueManager>();
    // The cells take their obstacles from the level as they start, which is after this wake-up.
    if (cellsManager && UserData::leveldetails) cellsManager->levelDetails = &*UserData::leveldetails;
}

void GameController::OnDestroy() {
    if (WarriorMatch::instance == this) WarriorMatch::instance = nullptr;
}

// A fresh list in the order of players; the set-up relies on that order when it gives the front
// seat the first turn.
std::vector<PlayerController*> GameController::ActiveSeats() const {
    std::vector<PlayerController*> seats;
    for (PlayerController* seat : players)
        if (seat->isActiveInGame) seats.push_back(seat);
    return seats;
}

// With four active seats of which one has isCompletedTolvane set, the count is 3.
int GameController::currentPlayingPlayerCount() const {
    auto seats = ActiveSeats();
    return int(
        std::ranges::count_if(seats, [](const PlayerController* s) { return !s->isCompletedTolvane; }));
}

bool GameController::isGameRunning() {
    return UserData::gamestate == UserData::GameState::NA;
}

// A seat is passed over only when both bot flags are set; null when no active seat qualifies.
PlayerController* GameController::GetNonBotPlayer() const {
    for (PlayerController* seat : ActiveSeats())
        if (!seat->isPlayerBot() || !seat->IsBotForAI()) return seat;
    return nullptr;
}

// Goes by the chosen warrior type and not by the bot flags, because the set-up uses the answer to
// clear those flags.
PlayerData* GameController::GetNonBotPlayerData() const {
    for (PlayerData* data : playerDataList)
        if (data->warriorType == UserData::warriorTypeChoosen) return data;
    return nullptr;
}

bool GameController::IsPlayerActiveForLevelMode(int seatIndex, int levelMode) {
    auto in = [seatIndex](const auto& list) { return std::ranges::find(list, seatIndex) != std::end(list); };
    if (levelMode == 3) return in(PlayerActiveForTriplet);
    if (levelMode == 2) return in(PlayerActiveForDuel);
    return in(PlayerActiveForAll);
}

// An empty id leaves nobody out. Seats that have finished are still included.
std::vector<PlayerController*> GameController::GetOtherPlayers(const QString& playerId) const {
    std::vector<PlayerController*> others;
    for (PlayerController* seat : ActiveSeats())
        if (playerId.isEmpty() || seat->userId != playerId) others.push_back(seat);
    return others;
}

WarriorSeat* GameController::GetRandomTarget(const QString& id) const {
    std::vector<PlayerController*> others = GetOtherPlayers(id);
    if (others.empty()) return nullptr;
    return others[engine::rules().PickIndex(others.size())];
}

// Searches inactive seats too, unlike the questions built on ActiveSeats.
PlayerController* GameController::Seat(const QString& userId) const {
    for (PlayerController* seat : players)
        if (seat->userId == userId) return seat;
    return nullptr;
}

void GameController::AddTip(int index) {
    if (tips) tips->Add(index);
}

WarriorSeat* GameController::currentPlayer() const {
    return current;
}

// Without a powerupHandle callers share one static object, so they need no null test.
MatchCards& GameController::cards() const {
    static MatchCards none;
    return powerupHandle ? *powerupHandle : none;
}

bool GameController::isBotDisabled(const WarriorSeat& /*seat*/) const {
    return DisableBot;
}

// The board reads seats through its own view; refreshed at each question, since a fork choice changes them.
BoardSeat& GameController::BoardView(const WarriorSeat& seat) const {
    // The cast is unchecked: every WarriorSeat passed in must be a PlayerController.
    const auto& player = static_cast<const PlayerController&>(seat);
    auto& view = boardViews->seats[player.userId];
    if (!view) view = std::make_unique<BoardSeatView>();
    view->name = player.userId;
    view->cellHolder = player.cellHolder;
    view->cellParent = player.cellParent;
    view->cells = player.cells;
    view->baseCells = player.baseCells;
    view->start = player.startCell;
    view->end = player.endCell;
    view->castle = player.tolvaneCell;
    view->centerCell = player.centerCell;
    view->direction = player.directionSelected;
    view->bot = player.WarriorSeat::isBot;
    view->botForAI = player.isBotForAI;
    return *view;
}

void GameController::RefreshBoardMatch() const {
    boardViews->match.mode = levelMode;
    boardViews->match.field = battlefield;
    boardViews->match.testRun = isTestRun;
    // The lists are emptied first, or each refresh would add the same seats again.
    boardViews->match.active.clear();
    boardViews->match.order3P.clear();
    for (PlayerController* seat : ActiveSeats()) boardViews->match.active.push_back(&BoardView(*seat));
    for (PlayerController* seat : activePlayers3P) boardViews->match.order3P.push_back(&BoardView(*seat));
    if (gridMap) gridMap->match = &boardViews->match;
}

// An empty path means either no route or no grid map.
CellPath GameController::RouteOf(const WarriorSeat& seat) const {
    RefreshBoardMatch();
    return gridMap ? gridMap->GetPathToTarget(BoardView(seat)).value_or(CellPath()) : CellPath();
}

// Works from two cells alone, so the match view is not refreshed first.
CellPath GameController::TreeRoute(CellHandler* from, CellHandler* to) const {
    return gridMap ? gridMap->GetPathToTarget(from, to).value_or(CellPath()) : CellPath();
}

std::vector<CellPath> GameController::AllPossiblePaths(const WarriorSeat& seat) const {
    RefreshBoardMatch();
    return gridMap ? gridMap->GetAllPossiblePaths(BoardView(seat)) : std::vector<CellPath>();
}

CellPath GameController::PathFromCenterToTolvane(int direction, const WarriorSeat& seat) const {
    RefreshBoardMatch();
    return gridMap ? gridMap->GetPathFromCenterToTolvane(direction, BoardView(seat)) : CellPath();
}

void GameController::PlayCardOnWarrior(PowerType card, WarriorController& warrior, bool isSelected,
                                       bool dirSelected) {
    cards().PlayCardOnWarrior(card, warrior, isSelected, dirSelected);
}
