// The eight level scenes, loaded by build index as the menus load them after filling the match set-up: the
// player taps its die and its warriors through real pointer events while the bots play theirs, with the
// real board, warriors and die, until the match leaves the level for the results.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QQmlContext>
#include <QQuickItem>
#include <map>

#include "app/scenes.h"
#include "core/sprite_directory.h"
#include "dice/dice3d_events.h"
#include "dice/match_dice.h"
#include "engine/data/random.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/scene.h"
#include "levels/arena_match.h"
#include "levels/level_match.h"
#include "levels/level_scenes.h"
#include "match/board/cell_handler.h"
#include "match/game_controller.h"
#include "match/match_watch.h"
#include "match/player_controller.h"
#include "match/turn_counter.h"
#include "match/user_data.h"
#include "menus/bot_decks.h"
#include "platform/services.h"
#include "presentation/effects/graphics_quality.h"
#include "roster/warrior_decks.h"
#include "shell/model/player_save_data.h"
#include "support/game.h"
#include "support/pictures.h"
#include "warriors/warrior_controller.h"

namespace {

constexpr WarriorType kPlayer = WarriorType::Bue;
constexpr double kFrame = 1.0 / 30;
constexpr double kTapEvery = 0.4;

// The arena's match for the player, who is named "You".
void ChooseMatch(Battlefield arena, bool bonus) {
    ChooseArenaMatch(arena, kPlayer, bonus);
    UserData::source.warriorName = [](WarriorType) { return QString("You"); };
}

class LevelScene : public testing::Test {
protected:
    void SetUp() override {
        platform::Services::MakeCurrent(&services);
        RegisterScenes();
    }
    void TearDown() override {
        platform::Services::MakeCurrent(nullptr);
        UserData::gamestate = UserData::GameState::NA;
        UserData::leveldetails.reset();
        UserData::source = {};
    }

    // Loads the arena's scene as the menus do, and waits for the driver's set-up.
    void Open(Battlefield arena, bool bonus, uint64_t seed) {
        engine::rules().Seed(seed);
        watch = std::make_unique<test::MatchWatch>(seed);
        ChooseMatch(arena, bonus);
        scene = engine::LoadScene(LevelSceneIndex(arena));
        level = scene.root().Find("match").Get<LevelMatch>();
        ASSERT_NE(level, nullptr);
        ASSERT_TRUE(game.StepUntil([&] { return level->driver() && !Driver().ActiveSeats().empty(); }, 1));
        watch->Watch(Driver());
    }
    GameController& Driver() const { return *level->driver(); }
    PlayerController* You() const { return Driver().GetNonBotPlayer(); }
    bool YourTurn() const { return You() && Driver().GetCurrentPlayer() == You(); }
    int Progress() const { return level->dice()->throws + watch->reports; }

    // The player's part: a tap on a way offered at a fork, else on a warrior that may move, else on the die
    // when it waits for a roll.
    void PlayYourTurn() {
        if ((clock -= kFrame) > 0 || !YourTurn()) return;
        for (PlayerController* seat : Driver().ActiveSeats())
            if (std::optional<QVector2D> way = level->DirectionPoint(*seat)) {
                game.TapAt(*way);
                ++wayTaps;
                clock = kTapEvery;
                return;
            }
        for (WarriorController* w : You()->GetWarriors())
            if (w->canMove) {
                game.TapAt(level->CanvasPointOf(*w));
                ++warriorTaps;
                clock = kTapEvery;
                return;
            }
        if (!level->dice()->interactable) return;
        game.TapAt(level->DieCanvasPoint());
        ++dieTaps;
        clock = kTapEvery;
    }
    bool PlayToEnd(double maxSeconds = 1500) {
        return watch->PlayToEnd(
            game, [&] { return level->over; }, [&] { return Progress(); }, [&] { PlayYourTurn(); },
            maxSeconds);
    }
    void ExpectConsistent() const {
        for (const QString& fault : watch->inconsistencies) ADD_FAILURE() << fault.toStdString();
    }

    bool drawable = test::PrepareDrawing();
    test::Game game;
    platform::Services services{{.dataFolder = game.dataFolder().path()}};
    engine::Scene scene;
    LevelMatch* level = nullptr;
    std::unique_ptr<test::MatchWatch> watch;
    double clock = 0;
    int dieTaps = 0, warriorTaps = 0, wayTaps = 0;
};

struct ArenaCase {
    Battlefield arena;
    bool bonus;
    uint64_t seed;
};

class EveryLevelScene : public LevelScene, public testing::WithParamInterface<ArenaCase> {};

TEST_P(EveryLevelScene, APlayerWhoTapsReachesAResult) {
    const ArenaCase& c = GetParam();
    Open(c.arena, c.bonus, c.seed);
    EXPECT_EQ(level->arenaName().toStdString(), std::string(Name(c.arena)));
    ASSERT_NE(You(), nullptr);
    const size_t seats = c.arena == Battlefield::Devurod ? 2 : size_t(UserData::GetLevelMode());
    EXPECT_EQ(Driver().ActiveSeats().size(), seats);
    EXPECT_EQ(You()->warriorType, kPlayer);
    EXPECT_FALSE(You()->isBot(false)) << "the player's seat waits for taps";
    if (c.bonus) {
        EXPECT_EQ(Driver().ActiveSeats()[1]->userId, "Gold1") << "the rival sharing the warrior";
    }
    ASSERT_TRUE(PlayToEnd()) << watch->failure.toStdString();
    ExpectConsistent();
    std::printf("%s: %d reports, %d die taps, %d warrior taps, round %d, label %s, winner %s\n",
                Name(c.arena).data(), watch->reports, dieTaps, warriorTaps,
                TurnCounter::instance()->currentTurn, qPrintable(TurnCounter::instance()->label),
                qPrintable(Driver().winner->userId));
    EXPECT_GT(dieTaps, 2) << "the player rolled by tapping the die";
    EXPECT_GT(You()->numberOfTurnsPlayed, 2);
    ASSERT_NE(Driver().winner, nullptr);
    const bool won = Driver().winner == You();
    EXPECT_EQ(UserData::gamestate, won ? UserData::GameState::WIN : UserData::GameState::LOST);
    EXPECT_EQ(platform::services().preferences().GetInt("Reload", -1), 0)
        << "a finished match is not resumed";
}

INSTANTIATE_TEST_SUITE_P(
    Arenas, EveryLevelScene,
    testing::Values(ArenaCase{Battlefield::Dandak, false, 1}, ArenaCase{Battlefield::Himalaya, false, 2},
                    ArenaCase{Battlefield::Ziruri, false, 3}, ArenaCase{Battlefield::Dwarka, false, 4},
                    ArenaCase{Battlefield::Thar, false, 5}, ArenaCase{Battlefield::Dakkhan, false, 6},
                    ArenaCase{Battlefield::Kurukshetra, false, 7}, ArenaCase{Battlefield::Devurod, false, 8},
                    ArenaCase{Battlefield::Dandak, true, 1}, ArenaCase{Battlefield::Himalaya, true, 2},
                    ArenaCase{Battlefield::Ziruri, true, 3}, ArenaCase{Battlefield::Dwarka, true, 4},
                    ArenaCase{Battlefield::Thar, true, 5}, ArenaCase{Battlefield::Dakkhan, true, 6},
                    ArenaCase{Battlefield::Kurukshetra, true, 7}, ArenaCase{Battlefield::Devurod, true, 8}),
    [](const testing::TestParamInfo<ArenaCase>& info) {
        return std::string(Name(info.param.arena)) + (info.param.bonus ? "Bonus" : "");
    });

// A longer match on Thar, so that a raid is finished before the limit: the finisher ends the match.
TEST_F(LevelScene, AFinishedRaidEndsTheMatch) {
    Open(Battlefield::Thar, false, 17);
    TurnCounter::instance()->maxTurns = 40;
    ASSERT_TRUE(PlayToEnd()) << watch->failure.toStdString();
    ExpectConsistent();
    PlayerController* winner = Driver().winner;
    ASSERT_NE(winner, nullptr);
    EXPECT_TRUE(winner->isCompletedTolvane);
    for (WarriorController* w : winner->GetWarriors()) EXPECT_EQ(w->state, WarriorState::TolvaneDone);
    EXPECT_LT(TurnCounter::instance()->currentTurn, 40);
    EXPECT_EQ(Driver().rankOrderList, std::vector<PlayerController*>{winner});
}

// Level leaders at the limit play tie-breaker rounds until one leads. With no round to play every warrior
// is still at home when the player's first turn checks the limit: the seats are level.
TEST_F(LevelScene, LevelLeadersPlayATieBreaker) {
    Open(Battlefield::Thar, false, 5);
    TurnCounter::instance()->maxTurns = 0;
    ASSERT_EQ(Driver().GetCurrentPlayer(), You()) << "the player opens the match";
    ASSERT_TRUE(PlayToEnd()) << watch->failure.toStdString();
    ExpectConsistent();
    EXPECT_EQ(TurnCounter::instance()->label, "Tie Breaker");
    ASSERT_NE(Driver().winner, nullptr);
    for (PlayerController* seat : Driver().ActiveSeats()) {
        if (seat == Driver().winner) continue;
        EXPECT_LT(seat->progressCalculator.GetPlayerProgress(),
                  Driver().winner->progressCalculator.GetPlayerProgress());
    }
}

// The HUD's round counter names the round the player is playing and fills its bar a notch a round, on a
// two-seat and a three-seat board.
class RoundCounterScene : public LevelScene, public testing::WithParamInterface<ArenaCase> {};

TEST_P(RoundCounterScene, FollowsTheRounds) {
    Open(GetParam().arena, false, GetParam().seed);
    TurnCounter::instance()->maxTurns = 3;
    // What the counter showed late in each of the player's rounds, looked at every few frames.
    std::map<int, std::pair<QString, double>> shown;
    double barEnd = 0;
    int frame = 0;
    QImage shot;
    ASSERT_TRUE(game.StepUntil(
        [&] {
            QQuickItem *label = nullptr, *bar = nullptr;
            if (YourTurn() && ++frame % 8 == 0 && (label = game.Find("roundLabel")) &&
                (bar = game.Find("roundBar"))) {
                shown[TurnCounter::instance()->currentTurn] = {label->property("text").toString(),
                                                               bar->property("value").toDouble()};
                barEnd = bar->property("to").toDouble();
                // A picture of the second round, for a look at the counter over the board.
                if (drawable && shot.isNull() && bar->property("value").toDouble() >= 2)
                    shot = game.runtime().Grab();
            }
            PlayYourTurn();
            return level->over;
        },
        600));
    EXPECT_EQ(barEnd, 3);
    if (!shot.isNull())
        shot.save(QDir(qEnvironmentVariable("TOLVANE_SHOTS", QDir::tempPath()))
                      .filePath(QString("rounds-%1.png").arg(Name(GetParam().arena).data())));
    const std::pair<QString, double> rounds[] = {
        {"Round 1 of 3", 1}, {"Round 2 of 3", 2}, {"Final Round", 3}};
    for (int round = 1; round <= 3; ++round) EXPECT_EQ(shown[round], rounds[round - 1]) << "round " << round;
}

INSTANTIATE_TEST_SUITE_P(TwoAndThreeSeats, RoundCounterScene,
                         testing::Values(ArenaCase{Battlefield::Thar, false, 5},
                                         ArenaCase{Battlefield::Ziruri, false, 3}),
                         [](const testing::TestParamInfo<ArenaCase>& info) {
                             return std::string(Name(info.param.arena));
                         });

// The player lets the turn timer run out (the panel's timer skips the turn): no die is thrown, the turn is
// reported once and passes to the rival, and the match goes on to its result.
TEST_F(LevelScene, ATimedOutTurnPassesWithoutAThrow) {
    Open(Battlefield::Dwarka, false, 4);
    ASSERT_TRUE(game.StepUntil([&] { return YourTurn() && level->dice()->interactable; }, 60));
    const int throws = level->dice()->throws, reports = watch->reports, turns = You()->numberOfTurnsPlayed;
    level->dice()->SkipTurn();
    ASSERT_TRUE(game.StepUntil([&] { return watch->reports > reports; }, 5));
    EXPECT_EQ(level->dice()->throws, throws);
    EXPECT_EQ(You()->numberOfTurnsPlayed, turns);
    EXPECT_NE(Driver().GetCurrentPlayer(), You()) << "the rival plays next";
    ASSERT_TRUE(PlayToEnd()) << watch->failure.toStdString();
    ExpectConsistent();
}

// A quit from the pause screen ends the match as quit; no turn starts after it.
TEST_F(LevelScene, AQuitLeavesForTheResultsAsQuit) {
    Open(Battlefield::Kurukshetra, false, 7);
    ASSERT_TRUE(game.StepUntil(
        [&] {
            PlayYourTurn();
            return watch->reports >= 6;
        },
        300));
    EXPECT_EQ(platform::services().preferences().GetInt("Reload"), 1)
        << "a running match resumes after a restart";
    Driver().GameOver(true, false);
    EXPECT_EQ(UserData::gamestate, UserData::GameState::QUIT);
    ASSERT_TRUE(game.StepUntil([&] { return level->over; }, 5));
    const int reports = watch->reports, throws = level->dice()->throws;
    game.Step(30);
    EXPECT_EQ(watch->reports, reports);
    EXPECT_EQ(level->dice()->throws, throws);
    EXPECT_EQ(platform::services().preferences().GetInt("Reload"), 0);
    ExpectConsistent();
}

// The player's seat holds the deck built at the warrior choice and a bot the deck the versus screen dealt it.
TEST_F(LevelScene, TheSeatsAreDealtTheChosenAndTheDealtDecks) {
    PlayerData::firstMatchCompleted = [] { return true; };
    const std::vector<PowerType> built{PowerType::Crush,   PowerType::Freeze, PowerType::High,
                                       PowerType::PlusSix, PowerType::Even,   PowerType::Odd};
    WarriorDeck(kPlayer).rumbleAvailablePowers = built;
    ChooseMatch(Battlefield::Thar, false);
    PlayerSaveData veteran;
    veteran.totalWins = 40;
    BotDecks::Deal(*CommonSpriteDirectiory::FromDataFile(false), veteran, engine::rules());
    const std::optional<std::vector<PowerType>> dealt = BotDecks::For(WarriorType::Red);
    ASSERT_TRUE(dealt);
    Open(Battlefield::Thar, false, 3);
    PlayerData::firstMatchCompleted = {};
    EXPECT_EQ(You()->availablePowers, built);
    EXPECT_EQ(Driver().ActiveSeats()[1]->availablePowers, *dealt);
}

// A moment of a tapped match on Thar, with the die come to rest after a few throws, kept for a person to look
// at; the same moment without the die differs, so the die at rest showed in the frame.
TEST_F(LevelScene, DrawsTheDieOnTheMatchUnderWay) {
    if (!drawable) GTEST_SKIP() << "3D needs a display: run under xvfb-run";
    Open(Battlefield::Thar, false, 3);
    MatchDice& dice = *level->dice();
    ASSERT_TRUE(game.StepUntil(
        [&] {
            PlayYourTurn();
            return dice.throws >= 3 && dice.die()->dicePhysics()->_isDiceStopped;
        },
        120));
    const QImage image = game.runtime().Grab();
    ASSERT_FALSE(image.isNull());
    const QString shots = qEnvironmentVariable("TOLVANE_SHOTS", QDir::tempPath());
    EXPECT_TRUE(image.save(QDir(shots).filePath("thar-level.png")));
    dice.die()->node().get()->setProperty("visible", false);
    const QImage without = game.runtime().Grab();
    int changed = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor a = image.pixelColor(x, y), b = without.pixelColor(x, y);
            changed += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                           std::abs(a.blue() - b.blue()) >
                       60;
        }
    EXPECT_GT(changed, 1000) << "no die drawn on the board";
}

}  // namespace

namespace {

// A level scene still loaded from the last match does not lend the next one its arena: the match plays the
// board of the scene that holds it.
TEST_F(LevelScene, AnEarlierLevelSceneLeftLoadedDoesNotChangeTheArena) {
    Open(Battlefield::Ziruri, false, 3);
    ChooseMatch(Battlefield::Kurukshetra, false);
    const engine::Scene next =
        engine::LoadScene(LevelSceneIndex(Battlefield::Kurukshetra), engine::LoadMode::Additive);
    auto* match = next.root().Find("match").Get<LevelMatch>();
    ASSERT_NE(match, nullptr);
    ASSERT_TRUE(
        game.StepUntil([&] { return match->driver() && !match->driver()->ActiveSeats().empty(); }, 1));
    EXPECT_EQ(match->arenaName(), "Kurukshetra");
    EXPECT_EQ(match->driver()->layout, LayoutType::Circuit);
    EXPECT_EQ(level->arenaName(), "Ziruri");
}

// The arena view of a level scene loaded over frames, made and waiting to wake.
QObject* MadeAndWaiting(test::Game& game, engine::SceneLoad& load, const QString& name) {
    load.SetAllowActivation(false);
    if (!game.StepUntil([&] { return load.progress() >= 0.9f; }, 5)) return nullptr;
    for (QQuickItem* item : engine::Runtime::instance()->canvasRoot()->childItems())
        if (item->objectName() == name) return engine::Node(item).Find("arena").get();
    return nullptr;
}

// A level scene loaded over frames is made as its own arena from the start: while it waits to wake, its
// arena view already holds that arena's scenery, which waking then keeps rather than building anew.
TEST_F(LevelScene, AnAsyncLoadMakesItsOwnArenasSceneryWhileItWaits) {
    ChooseMatch(Battlefield::Thar, false);
    engine::SceneLoad load = engine::LoadSceneAsync("Thar");
    QObject* arena = MadeAndWaiting(game, load, "Thar");
    ASSERT_NE(arena, nullptr);
    EXPECT_EQ(arena->property("name").toString(), "Thar");
    const auto* scenery = arena->property("scenery").value<QObject*>();
    ASSERT_NE(scenery, nullptr);
    const QObject* made = scenery;
    EXPECT_EQ(qmlContext(scenery)->baseUrl().fileName(), "TharScenery.qml");

    load.SetAllowActivation(true);
    ASSERT_TRUE(game.StepUntil([&] { return load.isDone(); }, 1));
    game.Step(kFrame);
    EXPECT_EQ(arena->property("scenery").value<QObject*>(), made);
}

// A level scene loaded over frames is made at the stored graphics level: made high and switched to low as it
// woke, its arena built its woods twice in the frame its match began.
TEST_F(LevelScene, AnAsyncLoadMakesItsArenaAtTheStoredLevel) {
    for (const auto& [arena, name] :
         {std::pair{Battlefield::Dandak, "Dandak"}, {Battlefield::Kurukshetra, "Kurukshetra"}}) {
        GraphicsQuality::ChangeQualitySetting(GraphicsQuality::kLow);
        ChooseMatch(arena, false);
        engine::SceneLoad load = engine::LoadSceneAsync(name);
        QObject* view = MadeAndWaiting(game, load, name);
        ASSERT_NE(view, nullptr) << name;
        EXPECT_FALSE(view->property("highQuality").toBool()) << name;
        const auto* scenery = view->property("scenery").value<QObject*>();
        ASSERT_NE(scenery, nullptr) << name;
        EXPECT_FALSE(scenery->property("detailed").toBool()) << name;
        load.SetAllowActivation(true);
        ASSERT_TRUE(game.StepUntil([&] { return load.isDone(); }, 1)) << name;
    }
    GraphicsQuality::ChangeQualitySetting(GraphicsQuality::kHigh);
}

// Each seat's castle cell carries that seat's castle model with roofs in its colour; seats that share one
// castle (Dwarka's sprint) leave it to the first of them.
TEST_F(LevelScene, EachSeatDressesItsOwnCastle) {
    for (Battlefield arena : {Battlefield::Thar, Battlefield::Kurukshetra, Battlefield::Dwarka}) {
        Open(arena, false, 2);
        const auto seats = Driver().ActiveSeats();
        for (size_t i = 0; i < seats.size(); ++i) {
            PlayerController* seat = seats[i];
            ASSERT_NE(seat->tolvaneCell, nullptr);
            const engine::Node3D castle(seat->tolvaneCell->node());
            const PlayerController* dresser = seat->tolvaneCell == seats[0]->tolvaneCell ? seats[0] : seat;
            EXPECT_EQ(castle.Get("castleModel").toInt(), int(dresser->thisCaslteType)) << Name(arena);
            EXPECT_EQ(castle.Get("castleRoof").value<QColor>(), dresser->playerData->color) << Name(arena);
        }
        if (seats.size() == 3) {
            EXPECT_NE(seats[1]->thisCaslteType, seats[2]->thisCaslteType) << "one model for two castles";
        }
    }
}

}  // namespace
