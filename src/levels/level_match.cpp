#include "levels/level_match.h"

#include <QColor>

#include "core/shared_enums.h"
#include "dice/match_dice.h"
#include "engine/runtime/templates.h"
#include "match/board/cells_manager.h"
#include "match/board/level_board.h"
#include "match/game_controller.h"
#include "match/player_controller.h"
#include "match/player_data.h"
#include "match/turn_counter.h"
#include "match/user_data.h"
#include "obstacles/match_obstacles.h"
#include "warriors/warrior_controller.h"

namespace {

// The seats in board order: the player's first, then the opponents.
struct SeatLook {
    WarriorType warrior;
    const char* name;
    const char* colour;
};
constexpr SeatLook kSeats[] = {
    {WarriorType::Red, "You", "#C0262D"},
    {WarriorType::Bue, "Arjun", "#2F6FD0"},
    {WarriorType::Green, "Devurodi", "#3F9A3A"},
};

std::unique_ptr<PlayerData> SeatData(const SeatLook& look) {
    auto data = std::make_unique<PlayerData>();
    data->warriorType = look.warrior;
    data->playerName = look.name;
    data->warriorPrefab = "Warrior";
    return data;
}

// What the hub leaves behind on its way to a match of this board.
void ChooseLevel(const QString& arena, const BoardLayoutData& layout) {
    UserData::ResetData();
    UserData::levelModeSelected = layout.mode;
    UserData::layoutSelected = layout.selectedLayout;
    UserData::battlefieldSelected = FromName(kBattlefieldNames, arena.toStdString(), Battlefield::NA);
    UserData::warriorTypeChoosen = kSeats[0].warrior;
    UserData::opponentList.clear();
    for (int i = 1; i < SeatCount(layout.mode); ++i)
        UserData::opponentList.emplace_back(kSeats[i].warrior, kSeats[i].name, QString::number(i));
    LevelDetails level(arena);
    level.currentDiffculty = 1;
    UserData::leveldetails = level;
}

}  // namespace

LevelMatch::LevelMatch() = default;
LevelMatch::~LevelMatch() = default;

void LevelMatch::Awake() {
    BoardLayoutData layout = LoadBoard(arena.get());
    ChooseLevel(arena.get(), layout);
    const int maxTurns = layout.description.maxTurns;
    const BoardDescription description = layout.description;

    auto* board = engine::Instantiate("LevelBoard", node()).Get<LevelBoard>();
    board->Build(std::move(layout));
    board->cellsManager()->levelDetails = &*UserData::leveldetails;
    const std::vector<PlayerController*> seats = SeatPlayers(*board);
    for (const SeatLook& look : kSeats) data.push_back(SeatData(look));

    node().Add<TurnCounter>()->maxTurns = maxTurns;
    match = node().Add<GameController>();
    match->players = seats;
    for (auto& d : data) match->playerDataList.push_back(d.get());
    match->gridMap = board->gridMap();
    match->cellsManager = board->cellsManager();
    for (int i : description.activePlayers2p) match->activePlayers2p.push_back(seats[size_t(i)]);
    for (int i : description.activePlayers3P) match->activePlayers3P.push_back(seats[size_t(i)]);
    match->onGameOver = [this] { over = true; };
    match->activeDice = node().Add<MatchDice>();
    InstallObstacles(*board, *match);
}

// The driver sets the match up on its first frame; only then are the seats' warriors and the player's seat
// known.
void LevelMatch::Update() {
    if (setUp || match->ActiveSeats().empty()) return;
    setUp = true;
    for (PlayerController* seat : match->ActiveSeats()) DressWarriors(*seat);
    if (!botsOnly.get()) return;
    if (PlayerController* you = match->GetNonBotPlayer()) you->WarriorSeat::isBot = true;
}

// Each warrior wears its seat's figure and colour.
void LevelMatch::DressWarriors(const PlayerController& seat) {
    const int type = int(seat.warriorType);
    const QColor colour(type >= 0 && type < 3 ? kSeats[type].colour : "#F29E1F");
    for (WarriorController* warrior : seat.GetWarriors()) {
        QObject* piece = warrior->node().get();
        piece->setProperty("warriorType", type);
        piece->setProperty("seatColour", colour);
    }
}

ENGINE_BEHAVIOUR(LevelMatch);

std::vector<PlayerController*> SeatPlayers(const LevelBoard& board) {
    std::vector<PlayerController*> seats;
    for (const LevelBoard::Seat& place : board.seats()) {
        auto* seat = place.node.node().Add<PlayerController>();
        seat->cellHolder = place.cellHolder;
        seat->cellParent = place.cellParent;
        seat->fortBase = place.fortBase;
        seat->baseCells = place.baseCells;
        seat->centerCell = place.centerCell;
        seat->direction = place.direction;
        seats.push_back(seat);
    }
    return seats;
}
