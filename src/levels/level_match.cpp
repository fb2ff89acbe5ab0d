#include "levels/level_match.h"

#include <QColor>

#include "dice/match_dice.h"
#include "engine/runtime/templates.h"
#include "match/board/cells_manager.h"
#include "match/board/level_board.h"
#include "match/game_controller.h"
#include "match/player_controller.h"
#include "match/player_data.h"
#include "match/turn_counter.h"
#include "match/user_data.h"
#include "warriors/warrior_controller.h"

namespace {

const WarriorType kSeatWarriors[] = {WarriorType::Red, WarriorType::Bue, WarriorType::Green};
const char* const kSeatNames[] = {"You", "Arjun", "Devurodi"};
const char* const kSeatColours[] = {"#C0262D", "#2F6FD0", "#3F9A3A"};

std::unique_ptr<PlayerData> SeatData(int i) {
    auto data = std::make_unique<PlayerData>();
    data->warriorType = kSeatWarriors[i];
    data->playerName = kSeatNames[i];
    data->warriorPrefab = "Warrior";
    return data;
}

Battlefield ArenaOf(const QString& name) {
    const char* names[] = {"Dandak", "Himalaya", "Ziruri",      "Dwarka",
                           "Thar",   "Dakkhan",  "Kurukshetra", "Devurod"};
    for (int i = 0; i < 8; ++i)
        if (name == names[i]) return Battlefield(i);
    return Battlefield::NA;
}

// What the hub leaves behind on its way to a match of this board.
void ChooseLevel(const QString& arena, const BoardLayoutData& layout) {
    UserData::ResetData();
    UserData::levelModeSelected = layout.mode;
    UserData::layoutSelected = layout.selectedLayout;
    UserData::battlefieldSelected = ArenaOf(arena);
    UserData::warriorTypeChoosen = kSeatWarriors[0];
    UserData::opponentList.clear();
    for (int i = 1; i < SeatCount(layout.mode); ++i)
        UserData::opponentList.emplace_back(kSeatWarriors[i], kSeatNames[i], QString::number(i));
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
    std::vector<PlayerController*> seats;
    for (const LevelBoard::Seat& place : board->seats()) {
        auto* seat = place.node.node().Add<PlayerController>();
        seat->cellHolder = place.cellHolder;
        seat->cellParent = place.cellParent;
        seat->fortBase = place.fortBase;
        seat->baseCells = place.baseCells;
        seat->centerCell = place.centerCell;
        seat->direction = place.direction;
        seats.push_back(seat);
    }
    for (int i = 0; i < 3; ++i) data.push_back(SeatData(i));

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
    const QColor colour(type >= 0 && type < 3 ? kSeatColours[type] : "#F29E1F");
    for (WarriorController* warrior : seat.GetWarriors()) {
        QObject* piece = warrior->node().get();
        piece->setProperty("warriorType", type);
        piece->setProperty("seatColour", colour);
    }
}

ENGINE_BEHAVIOUR(LevelMatch);
