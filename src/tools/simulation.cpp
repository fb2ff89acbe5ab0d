#include "tools/simulation.h"

#include <QElapsedTimer>
#include <algorithm>
#include <memory>

#include "core/level_details.h"
#include "core/shared_enums.h"
#include "core/sprite_directory.h"
#include "dice/match_dice.h"
#include "engine/core/clock.h"
#include "engine/data/random.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/scene.h"
#include "levels/level_match.h"
#include "levels/level_scenes.h"
#include "match/board/board_description.h"
#include "match/board/cell_handler.h"
#include "match/game_controller.h"
#include "match/player_controller.h"
#include "match/turn_counter.h"
#include "match/user_data.h"
#include "menus/level_table.h"
#include "tools/csv_manager.h"
#include "tools/simulation_data.h"
#include "tools/test_run.h"
#include "warriors/warrior_controller.h"

namespace {

// A match that runs longer than this will never end.
constexpr double kMatchCap = 4 * 3600;

SimulationCost lastCost;

QString Text(std::string_view name) {
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

Battlefield ArenaNamed(const QString& name) {
    return FromName(kBattlefieldNames, name.toStdString(), Battlefield::NA);
}

// The arena's level of that name, or its first normal level.
std::optional<LevelDetails> LevelNamed(Battlefield arena, const QString& name) {
    for (const LevelDetails& level : LoadLevelTable(arena))
        if (name.isEmpty() ? !level.isBonusLevel : level.LevelName == name) return level;
    return std::nullopt;
}

// Ziruri's runs play in the simulation scene; the other arenas' in their level scenes.
QString SceneOf(Battlefield arena) {
    return arena == Battlefield::Ziruri ? QString(kSimulationScene) : Text(Name(arena));
}

// What the menus leave behind on the way to a match: the arena's mode and layout, the level, and the
// warriors, chosen by the match's seed (so that one match run with that seed replays it). In the
// simulation scene the seat under test and its first rival are the seed's line-up of `SimulationData`;
// elsewhere, and for further rivals, the directory's warriors in turn, moving on by one with the seed.
void ChooseMatch(Battlefield arena, const LevelDetails& level, uint64_t match) {
    const BoardLayoutData board = LoadBoard(Text(Name(arena)));
    const std::unique_ptr<CommonSpriteDirectiory> directory = CommonSpriteDirectiory::FromDataFile(false);
    const auto& warriors = directory->warriorData;
    UserData::ResetData();
    UserData::levelModeSelected = board.mode;
    UserData::layoutSelected = board.selectedLayout;
    UserData::battlefieldSelected = arena;
    UserData::LevelSelected = LevelSceneIndex(arena);
    UserData::warriorTypeChoosen = warriors[size_t(match) % warriors.size()].warriorType;
    UserData::opponentList.clear();
    const int rivals = board.selectedLayout == LayoutType::SprintDevurod ? 1 : SeatCount(board.mode) - 1;
    const auto addRival = [](const SimulationData::Warrior& rival) {
        UserData::opponentList.emplace_back(rival.warriorType, rival.name,
                                            QString::number(rival.avatarIndex));
    };
    if (SceneOf(arena) == kSimulationScene) {
        SimulationData lineUps(*directory);
        lineUps.Start();
        const size_t lineUp = size_t(match % SimulationData::kLineUps);
        UserData::warriorTypeChoosen = lineUps.HumanWarriors[lineUp];
        addRival(lineUps.opponentWarriors[lineUp]);
    }
    for (size_t i = 1; int(UserData::opponentList.size()) < rivals && i < warriors.size(); ++i) {
        const auto& rival = warriors[size_t(match + i) % warriors.size()];
        const bool taken = rival.warriorType == UserData::warriorTypeChoosen ||
                           std::ranges::any_of(UserData::opponentList, [&](const auto& o) {
                               return o.oppoWarriorType == rival.warriorType;
                           });
        if (!taken) addRival(rival);
    }
    LevelDetails chosen = level;
    chosen.currentDiffculty = level.initailDiffculty;
    UserData::leveldetails = chosen;
}

QString Ending(const GameController& driver) {
    if (driver.winner && driver.winner->isCompletedTolvane) return "raid finished";
    const TurnCounter* rounds = TurnCounter::instance();
    return rounds && rounds->label == "Tie Breaker" ? "tie breaker" : "round limit";
}

void ReportStall(const GameController& driver, std::FILE* err);

// One match of the run in a freshly loaded level scene.
class SimulatedMatch {
public:
    SimulatedMatch(engine::Runtime& runtime, const SimulationOptions& options)
        : runtime(runtime), options(options) {}

    // Loads the scene and takes the match over as a test run; false when it never set up.
    bool Open(Battlefield arena, GameReRunData& run, bool firstOfRun) {
        scene = engine::LoadScene(SceneOf(arena));
        level = scene.root().Find("arena/match").Get<LevelMatch>();
        if (!level) level = scene.root().Find("match").Get<LevelMatch>();
        if (!level) return false;
        if (!StepUntil([&] { return level->driver() != nullptr; }, 5)) return false;
        GameController& driver = *level->driver();
        log = StartTestRunMatch(driver, scene.root(), run, firstOfRun);
        driver.gamesPlayedBefore = 1;
        driver.onGameOver = [this](bool) { ended = true; };
        driver.onTurnReported = [this](PlayerController*) { ++reports; };
        if (!StepUntil([&] { return !driver.ActiveSeats().empty(); }, 5)) return false;
        SeatTestRunBots(driver);
        return true;
    }

    // Steps the match to its end; false when it stalls.
    bool Play() {
        int lastProgress = -1;
        double still = 0;
        while (!ended) {
            const int progress = reports + (level->dice() ? level->dice()->throws : 0);
            still = progress == lastProgress ? still + options.frame : 0;
            if (progress != lastProgress) lastProgressAt = seconds;
            lastProgress = progress;
            if (still > options.stallSeconds || seconds > kMatchCap) return false;
            Step();
        }
        return true;
    }

    MatchOutcome Outcome() const {
        const GameController& driver = *level->driver();
        MatchOutcome outcome{.winner = "none", .ending = Ending(driver), .seconds = seconds};
        if (driver.winner) outcome.winner = Text(Name(driver.winner->warriorType));
        const std::vector<PlayerController*> seats = driver.ActiveSeats();
        QStringList progress;
        for (size_t i = 0; i < seats.size(); ++i) {
            const QString role = i == 0 ? QString("Human") : QString("Bot%1").arg(i);
            if (seats[i] == driver.winner) outcome.winnerSeat = role;
            const ProgressCalculator& count = seats[i]->progressCalculator;
            progress
                << QString("%1 %2/%3").arg(role).arg(count.GetPlayerProgress()).arg(count.totalCellCount());
        }
        outcome.progress = progress.join(' ');
        if (const TurnCounter* rounds = TurnCounter::instance()) outcome.rounds = rounds->currentTurn;
        return outcome;
    }
    GameController& Driver() const { return *level->driver(); }
    bool Opened() const { return level && level->driver(); }
    void ReportStall(std::FILE* err) const {
        if (const MatchDice* dice = level->dice())
            std::fprintf(err,
                         "  dice: seat %s throws %d interactable %d last face %d; last progress at %.1f s\n",
                         dice->currentPlayer() ? "set" : "none", dice->throws, dice->interactable,
                         dice->lastHandedFace, lastProgressAt);
        ::ReportStall(Driver(), err);
    }
    CsvManager& Log() const { return *log; }
    double seconds = 0;

private:
    void Step() {
        runtime.Step(options.frame, options.frame);
        // The match's own pace runs its clock faster than the player's; a match lasts what the player sees.
        seconds += options.frame;
    }
    bool StepUntil(const std::function<bool()>& done, double maxSeconds) {
        for (double t = 0; t <= maxSeconds; t += options.frame) {
            if (done()) return true;
            Step();
        }
        return done();
    }

    engine::Runtime& runtime;
    const SimulationOptions& options;
    engine::Scene scene;
    LevelMatch* level = nullptr;
    CsvManager* log = nullptr;
    bool ended = false;
    int reports = 0;
    double lastProgressAt = 0;
};

// What a stalled match was waiting on: the seat whose turn it is, each seat's card flags and each
// warrior's state, cell and blocks.
void ReportStall(const GameController& driver, std::FILE* err) {
    const std::vector<PlayerController*> seats = driver.ActiveSeats();
    for (size_t i = 0; i < seats.size(); ++i) {
        const PlayerController& s = *seats[i];
        std::fprintf(err,
                     "  %s%s: card %d selecting %d bulldoze %d backwards %d twice %d thrice %d cheat %d "
                     "redice %d thrown %d movers %zu moved %d\n",
                     i == 0 ? "Human" : qPrintable(QString("Bot%1").arg(i)),
                     &s == driver.GetCurrentPlayer() ? " (its turn)" : "", int(s.playerCurrentPowerClicked),
                     s.PowerUpSelectionActive, s.isBulldoze, s.isBackwards, s.twiceActive, s.thriceActive,
                     s.isCheatDice, s.canReDice, s.isDiceThrown, s.warriorsActive.size(),
                     s.moveCompleteCalls);
        for (const WarriorController* w : s.warriorControllers)
            std::fprintf(err, "    warrior %d: state %d cell %s canMove %d jail %d frozen %d\n",
                         w->warriorIndex, int(w->state),
                         w->currentCell ? qPrintable(w->currentCell->cellId) : "-", w->canMove,
                         w->isImprisoned, w->isFrozen);
    }
}

}  // namespace

QString CheckSimulationOptions(const SimulationOptions& options) {
    const Battlefield arena = ArenaNamed(options.arena);
    if (arena == Battlefield::NA) {
        QStringList names;
        for (std::string_view name : kBattlefieldNames)
            if (name != "NA") names << Text(name);
        return "unknown arena " + options.arena + "; the arenas are " + names.join(", ");
    }
    if (!LevelNamed(arena, options.level)) {
        QStringList names;
        for (const LevelDetails& level : LoadLevelTable(arena)) names << level.LevelName;
        return "no level " + options.level + " on " + options.arena + "; its levels are " + names.join(", ");
    }
    if (options.matches < 1) return "--simulate takes a number of matches above 0";
    return {};
}

int RunSimulation(engine::Runtime& runtime, const SimulationOptions& options, std::FILE* out,
                  std::FILE* err) {
    if (const QString error = CheckSimulationOptions(options); !error.isEmpty()) {
        std::fprintf(err, "%s\n", qPrintable(error));
        return 1;
    }
    const Battlefield arena = ArenaNamed(options.arena);
    const LevelDetails level = *LevelNamed(arena, options.level);
    CsvManager::folder = options.logFolder;
    GameReRunData run{.numberOfGames = options.matches - 1, .reRunCount = options.matches - 1};
    QElapsedTimer wall;
    wall.start();
    double gameSeconds = 0;
    for (int k = 0;; ++k) {
        const qint64 matchStart = wall.elapsed();
        const uint64_t seed = options.seed + uint64_t(k);
        engine::rules().Seed(seed);
        engine::looks().Seed(seed ^ 0x5eed);
        ChooseMatch(arena, level, seed);
        SimulatedMatch match(runtime, options);
        if (!match.Open(arena, run, k == 0) || !match.Play()) {
            // The run's earlier matches leave their mark on the later ones (decks, flags, the first
            // match's set-up), so the replay plays the run again up to this match.
            const QString replay = QString("--simulate %1 --arena %2 --level \"%3\" --seed %4")
                                       .arg(k + 1)
                                       .arg(options.arena, level.LevelName)
                                       .arg(options.seed);
            std::fprintf(err, "match %d stalled after %.0f s of play: seed %llu (replay it with %s)\n", k + 1,
                         match.seconds, (unsigned long long)seed, qPrintable(replay));
            if (match.Opened()) match.ReportStall(err);
            CsvManager::folder.clear();
            return 2;
        }
        const MatchOutcome outcome = match.Outcome();
        gameSeconds += outcome.seconds;
        std::fprintf(out, "match %d/%d: winner %s (%s), %s after %d rounds, %.1f s (%.2f s wall); %s\n",
                     k + 1, options.matches, qPrintable(outcome.winner), qPrintable(outcome.winnerSeat),
                     qPrintable(outcome.ending), outcome.rounds, outcome.seconds,
                     (wall.elapsed() - matchStart) / 1000.0, qPrintable(outcome.progress));
        std::fflush(out);
        // The re-run step: the match's rows go to the files, then either the next match or the run's end.
        match.Log().Flush();
        run = match.Driver().reRunData;
        if (!TakeReRunStep(run)) break;
    }
    lastCost = {.gameSeconds = gameSeconds, .wallSeconds = wall.elapsed() / 1000.0};
    CsvManager::folder.clear();
    return 0;
}

SimulationCost LastSimulationCost() {
    return lastCost;
}
