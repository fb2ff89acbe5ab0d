/*
 * Builds a whole match on a test stage and plays it without a user. MatchStage seeds the rules
 * generator, fills the static UserData, builds the board and wires seats, player data, turn
 * counter and dice into a GameController, which then sets itself up on a game step. SeededDice
 * answers a seat with a throw from the seeded generator, so the throws follow the chosen seed. The
 * destructor unsubscribes from the banner event and clears part of the static state.
 */
#include "match_fixture.h"

#include <algorithm>

#include "core/event_manager.h"
#include "engine/data/random.h"
#include "engine/time/delay.h"
#include "levels/level_match.h"
#include "match/board/cell_handler.h"
#include "match/board/cells_manager.h"
#include "match/board/level_board.h"
#include "warriors/warrior_controller.h"

namespace test {

namespace {

// Both tables are indexed by seat and hold three entries, so a seat index must stay within 0 to 2.
const WarriorType kSeatWarriors[] = {WarriorType::Red, WarriorType::Bue, WarriorType::Green};
const char* const kSeatNames[] = {"Duryodhan", "Arjun", "Devurodi"};

std::unique_ptr<PlayerData> SeatData(int i) {
    auto data = std::make_unique<PlayerData>();
    data->warriorType = kSeatWarriors[i];
    data->playerName = kSeatNames[i];
    data->warriorPrefab = "Warrior";
    return data;
}

// The position in the list is cast to the enum value, so the names must stay in the order of
// Battlefield. An unknown name gives NA.
Battlefield ArenaOf(const QString& name) {
    const char* names[] = {"Dandak", "Himalaya", "Ziruri",      "Dwarka",
                           "Thar",   "Dakkhan",  "Kurukshetra", "Devurod"};
    for (int i = 0; i < 8; ++i)
        if (name == names[i]) return Battlefield(i);
    return Battlefield::NA;
}

}  // namespace

void SeededDice::Init(PlayerController& seat, bool /*powerTurnMove*/) {
    PlayerController* target = &seat;
    // The throw arrives a second later, not inside Init. The lambda therefore carries a pointer to
    // the seat, and the delay is tied to the seat's watch.
    engine::Delay(1,
                  [this, target] {
                      ++throws;
                      target->OnDiceRolled(engine::rules().Range(0, 6), false);
                  },
                  {.owner = seat.watch()});
}

MatchStage::MatchStage(const MatchOptions& chosen) : watch(chosen.seed), options(chosen) {
    services = std::make_unique<platform::Services>(
        platform::ServicesOptions{.dataFolder = stage.game().dataFolder().path()});
    platform::Services::MakeCurrent(services.get());
    // Seeded before the board is loaded and built, so draws made along the way follow the seed as
    // well.
    engine::rules().Seed(options.seed);
    UserData::ResetData();  // as the hub does on its way to a match

    BoardLayoutData layout = LoadBoard(options.arena);
    UserData::levelModeSelected = layout.mode;
    UserData::layoutSelected = layout.selectedLayout;
    UserData::battlefieldSelected = ArenaOf(options.arena);
    UserData::warriorTypeChoosen = kSeatWarriors[0];
    UserData::source.warriorName = [](WarriorType) { return QString("You"); };
    UserData::opponentList.clear();
    // Starts at 1 because seat 0 is the human's: a three-seat board gets opponents 1 and 2.
    for (int i = 1; i < SeatCount(layout.mode); ++i)
        UserData::opponentList.emplace_back(kSeatWarriors[i], kSeatNames[i], QString::number(i));
    LevelDetails level("Test level");
    level.currentDiffculty = 1;
    level.isBonusLevel = options.bonusLevel;
    UserData::leveldetails = level;
    // Zero means no limit was chosen, and the board's own one applies.
    const int maxTurns = options.maxTurns ? options.maxTurns : layout.description.maxTurns;

    LevelBoard& board = stage.Build(layout, [](LevelBoard& built) {
        // Points at the copy held in UserData, since the local level is gone once the constructor
        // returns.
        built.cellsManager()->levelDetails = &*UserData::leveldetails;  // as the driver does when it wakes
    });
    for (int i = 0; i < 3; ++i) data.push_back(SeatData(i));
    for (PlayerController* seat : SeatPlayers(board)) seatList.push_back(seat);
    engine::Node3D host = stage.Piece();
    counter = host.node().Add<TurnCounter>();
    counter->maxTurns = maxTurns;
    match = host.node().Add<GameController>();
    match->players = seatList;
    // The controller gets bare pointers; data keeps the ownership and must outlast their use.
    for (auto& d : data) match->playerDataList.push_back(d.get());
    match->gridMap = board.gridMap();
    match->cellsManager = board.cellsManager();
    // The description lists seats by index, so seatList has to be filled in seat order first.
    for (int i : layout.description.activePlayers2p) match->activePlayers2p.push_back(seatList[size_t(i)]);
    for (int i : layout.description.activePlayers3P) match->activePlayers3P.push_back(seatList[size_t(i)]);
    match->activeDice = &dice;
    watch.Watch(*match);
    match->onGameOver = [this](bool) { over = true; };
    // The last chance to change the controller: everything is wired, but its own set-up has not
    // run.
    if (options.beforeSetUp) options.beforeSetUp(*match);
    EventManager::TurnTextAnimEvent.Subscribe(this, &MatchStage::Banner);
    // The driver sets the match up as it starts, on the coming frame.
    stage.game().StepUntil([this] { return !match->ActiveSeats().empty(); }, 1);
    // The human's seat is played by the bot logic, as in a simulation run.
    if (PlayerController* you = human()) you->WarriorSeat::isBot = true;
}

MatchStage::~MatchStage() {
    // Undoes the subscription made in the constructor; without it the event would still call into
    // a destroyed object.
    EventManager::TurnTextAnimEvent.Unsubscribe(this, &MatchStage::Banner);
    platform::Services::MakeCurrent(nullptr);
    UserData::gamestate = UserData::GameState::NA;
    UserData::leveldetails.reset();
    UserData::source = {};
}

// Play ends when onGameOver has set over; the second callable gives the watch a count that rises
// with each throw.
bool MatchStage::PlayToEnd(double maxSeconds) {
    return watch.PlayToEnd(
        stage.game(), [this] { return over; }, [this] { return dice.throws + reports; }, {}, maxSeconds);
}

}  // namespace test
