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

constexpr double kStallSeconds = 120;
constexpr double kFrame = 1.0 / 30;

const WarriorType kSeatWarriors[] = {WarriorType::Red, WarriorType::Bue, WarriorType::Green};
const char* const kSeatNames[] = {"Duryodhan", "Arjun", "Devurodi"};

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

}  // namespace

void SeededDice::Init(PlayerController& seat, bool /*powerTurnMove*/) {
    PlayerController* target = &seat;
    engine::Delay(1,
                  [this, target] {
                      ++throws;
                      target->OnDiceRolled(engine::rules().Range(0, 6), false);
                  },
                  {.owner = seat.watch()});
}

MatchStage::MatchStage(const MatchOptions& chosen) : options(chosen) {
    services = std::make_unique<platform::Services>(
        platform::ServicesOptions{.dataFolder = stage.game().dataFolder().path()});
    platform::Services::MakeCurrent(services.get());
    engine::rules().Seed(options.seed);
    UserData::ResetData();  // as the hub does on its way to a match

    BoardLayoutData layout = LoadBoard(options.arena);
    UserData::levelModeSelected = layout.mode;
    UserData::layoutSelected = layout.selectedLayout;
    UserData::battlefieldSelected = ArenaOf(options.arena);
    UserData::warriorTypeChoosen = kSeatWarriors[0];
    UserData::source.warriorName = [](WarriorType) { return QString("You"); };
    UserData::opponentList.clear();
    for (int i = 1; i < SeatCount(layout.mode); ++i)
        UserData::opponentList.emplace_back(kSeatWarriors[i], kSeatNames[i], QString::number(i));
    LevelDetails level("Test level");
    level.currentDiffculty = 1;
    level.isBonusLevel = options.bonusLevel;
    UserData::leveldetails = level;
    const int maxTurns = options.maxTurns ? options.maxTurns : layout.description.maxTurns;

    LevelBoard& board = stage.Build(layout, [](LevelBoard& built) {
        built.cellsManager()->levelDetails = &*UserData::leveldetails;  // as the driver does when it wakes
    });
    for (int i = 0; i < 3; ++i) data.push_back(SeatData(i));
    for (PlayerController* seat : SeatPlayers(board)) seatList.push_back(seat);
    engine::Node3D host = stage.Piece();
    counter = host.node().Add<TurnCounter>();
    counter->maxTurns = maxTurns;
    match = host.node().Add<GameController>();
    match->players = seatList;
    for (auto& d : data) match->playerDataList.push_back(d.get());
    match->gridMap = board.gridMap();
    match->cellsManager = board.cellsManager();
    for (int i : layout.description.activePlayers2p) match->activePlayers2p.push_back(seatList[size_t(i)]);
    for (int i : layout.description.activePlayers3P) match->activePlayers3P.push_back(seatList[size_t(i)]);
    match->activeDice = &dice;
    match->onTurnReported = [this](PlayerController* reporter) { CheckAfterTurn(reporter); };
    match->onGameOver = [this] { over = true; };
    if (options.beforeSetUp) options.beforeSetUp(*match);
    EventManager::TurnTextAnimEvent.Subscribe(this, &MatchStage::Banner);
    // The driver sets the match up as it starts, on the coming frame.
    stage.game().StepUntil([this] { return !match->ActiveSeats().empty(); }, 1);
    // The human's seat is played by the bot logic, as in a simulation run.
    if (PlayerController* you = human()) you->WarriorSeat::isBot = true;
}

MatchStage::~MatchStage() {
    EventManager::TurnTextAnimEvent.Unsubscribe(this, &MatchStage::Banner);
    platform::Services::MakeCurrent(nullptr);
    UserData::gamestate = UserData::GameState::NA;
    UserData::leveldetails.reset();
    UserData::source = {};
}

void MatchStage::Note(const QString& event) {
    events << event;
    if (events.size() > 20) events.removeFirst();
}

bool MatchStage::PlayToEnd(double maxSeconds) {
    double quiet = 0;
    int lastThrows = dice.throws, lastReports = reports;
    for (double t = 0; t < maxSeconds; t += kFrame) {
        if (!GameController::isGameRunning()) {
            // The finishing animation, then the result and the leaving fade.
            if (stage.game().StepUntil([this] { return over; }, 15)) return true;
            failure = QString("the match never left the level (seed %1)").arg(options.seed);
            return false;
        }
        stage.game().Step(kFrame);
        const bool progressed = dice.throws != lastThrows || reports != lastReports;
        lastThrows = dice.throws;
        lastReports = reports;
        quiet = progressed ? 0 : quiet + kFrame;
        if (quiet > kStallSeconds) {
            failure = QString("no progress for %1 s (seed %2): %3")
                          .arg(kStallSeconds)
                          .arg(options.seed)
                          .arg(events.join("; "));
            return false;
        }
    }
    failure = QString("no result within %1 s (seed %2): %3")
                  .arg(maxSeconds)
                  .arg(options.seed)
                  .arg(events.join("; "));
    return false;
}

// After each reported turn: warriors stand where their state says, on their route, listed by their cell;
// finished ones stand nowhere; exactly one seat has the turn, and it is the one reporting.
void MatchStage::CheckAfterTurn(PlayerController* reporter) {
    ++reports;
    auto fail = [&](const QString& what) {
        inconsistencies.push_back(QString("seed %1, report %2: %3").arg(options.seed).arg(reports).arg(what));
    };
    Note(QString("%1 reports (turns %2, extra roll %3)")
             .arg(reporter->userId)
             .arg(reporter->numberOfTurnsPlayed)
             .arg(reporter->canReDice));
    if (reporter != match->GetCurrentPlayer()) fail(reporter->userId + " reported out of turn");
    // An extra roll keeps the seat and its count.
    if (lastReporter && lastExtraRoll &&
        (reporter != lastReporter || reporter->numberOfTurnsPlayed != lastCount))
        fail(reporter->userId + " took the extra roll of " + lastReporter->userId);
    lastReporter = reporter;
    lastExtraRoll = reporter->canReDice && !reporter->isCompletedTolvane;
    lastCount = reporter->numberOfTurnsPlayed;
    for (PlayerController* other : match->currentPlayingPlayers)
        if (other == match->GetCurrentPlayer()) fail("the playing seat is also queued");
    std::vector<CellHandler*> cells;
    for (PlayerController* seat : match->ActiveSeats())
        cells.insert(cells.end(), seat->cells.begin(), seat->cells.end());
    for (PlayerController* seat : match->ActiveSeats()) {
        for (WarriorController* w : seat->warriorControllers) {
            auto listing = [&](const CellHandler* c) {
                return std::ranges::count(c->warriorsInCell, static_cast<CellOccupant*>(w)) > 0;
            };
            if (w->state == WarriorState::TolvaneDone) {
                if (std::ranges::any_of(cells, listing)) fail(w->warriorId + " is home but still on a cell");
                continue;
            }
            if (!w->currentCell) {
                fail(w->warriorId + " stands on no cell");
                continue;
            }
            const bool onRoute = std::ranges::find(w->currentPath, w->currentCell) != w->currentPath.end();
            if (!onRoute) fail(w->warriorId + " is off its route at " + w->currentCell->cellId);
            if (!listing(w->currentCell)) fail(w->currentCell->cellId + " does not list " + w->warriorId);
            const bool inBase = w->currentCell->type == CellType::BASE;
            if (inBase != (w->state == WarriorState::None))
                fail(w->warriorId + " is in state " + QString::number(int(w->state)) + " on " +
                     w->currentCell->cellId);
        }
    }
}

}  // namespace test
