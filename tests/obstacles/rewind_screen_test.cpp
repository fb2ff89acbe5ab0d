// The rewind offer after a loss, by taps: with no booster the button sells some and turns into the rewind
// once they are bought; offline nothing is spent; a rewind spends one booster, gives the streak back and goes
// to the black screen; giving up forgets the snapshots and returns to the menus.
#include <QFile>
#include <QQuickItem>

#include "core/dev_settings.h"
#include "engine/runtime/templates.h"
#include "liveops/booster_manager.h"
#include "liveops/challenges/challenges.h"
#include "liveops/live_ops_fixture.h"
#include "obstacles/resume/rewind_data.h"
#include "obstacles/resume/rewind_screen.h"
#include "shell/base_screen.h"
#include "shell/user_interface.h"
#include "support/pictures.h"
#include "warriors/warrior_fixture.h"

namespace liveops_test {
namespace {

class RewindOffer : public LiveOpsTest {
protected:
    void SetUp() override {
        StorePlayer(Veteran());
        Open();
        // The same hub with the rewind screen beside the live ones.
        scene.Destroy();
        game.Step(0.1);
        scene = engine::Instantiate("RewindHubFixture");
        hub().OnScreenSwitched = [this](ScreenNames screen) { switches.push_back(screen); };
        game.Step(0.5);
        TurnHistory::Instance().entries.assign(3, ReWindData());
    }
    void OpenOffer(int boosters) {
        wallet().boosterCounts = {0, 0, boosters, 0};
        hub().SwitchScreen(ScreenNames::ReWind);
        game.Step(1);
    }
    bool PopupOpen(ScreenNames name) const {
        for (BaseScreen* popup : hub().OpenPopups())
            if (popup->screenName() == name) return true;
        return false;
    }
};

// The offer is in place as the switch ends, but comes into sight only after half a second and slowly, over
// the lost match.
TEST_F(RewindOffer, TheOfferFadesInSlowlyAfterHalfASecond) {
    wallet().boosterCounts = {0, 0, 1, 0};
    hub().SwitchScreen(ScreenNames::ReWind);
    const auto alpha = [&] {
        auto* screen = engine::FindFirst<RewindScreen>();
        return screen && !screen->screenCanvasGroup().empty()
                   ? screen->screenCanvasGroup().front().groupAlpha()
                   : -1.0f;
    };
    ASSERT_TRUE(game.StepUntil([&] { return hub().IsScreenShown(ScreenNames::ReWind); }, 2));
    game.Step(0.4);
    EXPECT_FLOAT_EQ(alpha(), 0);
    game.Step(0.4);
    EXPECT_GT(alpha(), 0.05f);
    EXPECT_LT(alpha(), 0.9f);
    game.Step(1);
    EXPECT_FLOAT_EQ(alpha(), 1);
}

TEST_F(RewindOffer, WithoutBoostersTheButtonSellsThemAndThenRewinds) {
    OpenOffer(0);
    ASSERT_TRUE(hub().IsScreenShown(ScreenNames::ReWind));
    ASSERT_TRUE(game.Tap("rewindButton"));
    game.Step(1);
    EXPECT_TRUE(PopupOpen(ScreenNames::BoosterBuyPopup));
    EXPECT_EQ(hub().rewardToBuy, RewardName::REWIND);
    for (BaseScreen* popup : hub().OpenPopups()) popup->ClosePopup();  // as a purchase closes it
    wallet().ModifyBoosterCounts(0, 0, 2, 0, false);
    game.Step(1);
    ASSERT_TRUE(game.Tap("rewindButton"));
    game.Step(0.5);
    EXPECT_EQ(wallet().GetReWindCount(), 1) << "one booster is spent";
    EXPECT_TRUE(hub().isRewind);
}

// The offer at each checked shape: its panel lies inside the window (a picture under TOLVANE_SHOTS).
class RewindOfferFits : public RewindOffer, public testing::WithParamInterface<QSize> {};

TEST_P(RewindOfferFits, ThePanelLiesInsideTheWindow) {
    game.Resize(GetParam());
    OpenOffer(3);
    test::ExpectFramedInside(game.runtime().window(), {"Panel_QMLTYPE"}, "rewind-offer", GetParam());
}

INSTANTIATE_TEST_SUITE_P(Sizes, RewindOfferFits, test::kShapes, test::ShapeName);

TEST_F(RewindOffer, OfflineTheLostMatchStaysLostAndNothingIsSpent) {
    OpenOffer(2);
    services->SetReachable(false);
    ASSERT_TRUE(game.Tap("rewindButton"));
    game.Step(1);
    EXPECT_EQ(wallet().GetReWindCount(), 2);
    EXPECT_FALSE(hub().isRewind);
    services->SetReachable(true);
}

TEST_F(RewindOffer, ARewindGivesTheStreakBackAndGoesToTheBlackScreen) {
    hub().tempWinStreak = 4;
    OpenOffer(1);
    ASSERT_TRUE(game.Tap("rewindButton"));
    game.Step(1);
    EXPECT_EQ(model().totalWinStreak, 4);
    EXPECT_EQ(wallet().GetReWindCount(), 0);
    ASSERT_FALSE(switches.empty());
    EXPECT_EQ(switches.back(), ScreenNames::Black);
    EXPECT_EQ(TurnHistory::Instance().entries.size(), 3u) << "the history waits for the reloaded level";
}

// The wait before the rewound level loads is not a blank screen: the loading view shows, and its bar
// moves on through the wait.
TEST_F(RewindOffer, TheWaitForTheRewoundLevelShowsTheLoadingBarFilling) {
    OpenOffer(1);
    ASSERT_TRUE(game.Tap("rewindButton"));
    game.Step(0.5);
    ASSERT_TRUE(hub().IsScreenShown(ScreenNames::Black));
    EXPECT_TRUE(game.Find("Loading the battlefield…"));
    QQuickItem* bar = game.Find("loadingBar");
    ASSERT_TRUE(bar);
    const double early = bar->property("value").toDouble();
    game.Step(1.5);
    const double later = bar->property("value").toDouble();
    EXPECT_GT(early, 0);
    EXPECT_GT(later, early) << "the bar fills through the wait";
    EXPECT_LT(later, 1) << "and is not full before the level has loaded";
}

TEST_F(RewindOffer, GivingUpForgetsTheSnapshotsAndGoesToTheMenus) {
    OpenOffer(1);
    EXPECT_TRUE(engine::IsTweening("RewindShine"))
        << "the rewind button's shine sweeps while the game stands";
    ASSERT_TRUE(game.Tap("giveUpButton"));
    game.Step(1);
    EXPECT_TRUE(TurnHistory::Instance().entries.empty());
    EXPECT_EQ(wallet().GetReWindCount(), 1);
    ASSERT_FALSE(switches.empty());
    EXPECT_EQ(switches.back(), ScreenNames::Loading);
    EXPECT_EQ(CountOf("MT_StreakLost"), 0u) << "no streak run, no streak lost";
}

// A lost tutorial match offers the rewind too; giving it up there must still lead somewhere: the menus,
// with no advertisement on the way.
TEST_F(RewindOffer, GivingUpTheTutorialMatchGoesToTheMenus) {
    test::FixtureMatch tutorial;
    tutorial.tutorialMatch = true;
    WarriorMatch::instance = &tutorial;
    OpenOffer(1);
    ASSERT_TRUE(game.Tap("giveUpButton"));
    game.Step(1);
    WarriorMatch::instance = nullptr;
    EXPECT_TRUE(TurnHistory::Instance().entries.empty());
    ASSERT_FALSE(switches.empty());
    EXPECT_EQ(switches.back(), ScreenNames::Loading);
}

// A rewind that the match's own connection check refuses shows the rewind's face of the connection popup;
// its "Give Up" gives the match up as the offer's own button does.
TEST_F(RewindOffer, TheConnectionPopupsGiveUpGivesTheMatchUp) {
    OpenOffer(1);
    DevSettings::instance()->isInternetAvailable = false;
    ASSERT_TRUE(game.Tap("rewindButton"));
    game.Step(1);
    DevSettings::instance()->isInternetAvailable = true;
    ASSERT_TRUE(PopupOpen(ScreenNames::InternetUnavailable));
    EXPECT_FALSE(hub().isRewind);
    EXPECT_TRUE(game.Find("The rewind needs a connection. Your booster is safe."));
    ASSERT_TRUE(game.Tap("goBackButtonRewind"));
    game.Step(1);
    EXPECT_FALSE(PopupOpen(ScreenNames::InternetUnavailable));
    EXPECT_TRUE(TurnHistory::Instance().entries.empty());
    EXPECT_EQ(wallet().GetReWindCount(), 1);
    ASSERT_FALSE(switches.empty());
    EXPECT_EQ(switches.back(), ScreenNames::Loading);
}

TEST_F(RewindOffer, GivingUpDuringAStreakRunLogsTheStreakLost) {
    LiveChallenges::instance()->streakChallenge.BeginRun();
    game.Step(2.5);
    OpenOffer(1);
    ASSERT_TRUE(game.Tap("giveUpButton"));
    game.Step(1);
    EXPECT_EQ(CountOf("MT_StreakLost"), 1u);
}

}  // namespace
}  // namespace liveops_test

#include "app/scenes.h"
#include "obstacles/resume/resume_loader.h"
#include "obstacles/resume/save_data_manager.h"
#include "platform/services.h"

namespace liveops_test {
namespace {

LevelData TharSetUp() {
    LevelData l;
    l.levelModeSelected = LevelMode::TwoPlayer;
    l.layoutSelected = LayoutType::Circuit;
    l.battlefieldSelected = Battlefield::Thar;
    l.LevelSelected = 5;
    l.oppoWarriorType = {WarriorType::Bue};
    l.oppoName = {"Arjun"};
    l.avatarId = {"1"};
    return l;
}

ReWindData OneSeat() {
    ReWindData d;
    for (auto* table : {&d.rewindWarrirorPos, &d.dirSelected, &d.warriorsShieldTurn, &d.warriorsFreezeTurn,
                        &d.imprisonTurn})
        (*table)["You"] = {0};
    d.rewindWarrirorCells["You"] = {"You_19"};
    d.targetPlayerId["You"] = {"Arjun"};
    d.warCaptureTarget["You"] = {"You"};
    d.warCaptureCellId["You"] = {"You_0"};
    d.rewindWarrirorState["You"] = {WarriorState::None};
    d.warCapture["You"] = d.warriorsShielded["You"] = d.warriorsFrozen["You"] = {false};
    d.rewindPowers["You"] = {};
    d.rewindCardVar["You"] = {};
    d.isFenced["You"] = false;
    d.fenceTurn["You"] = d.warriorsCaptured["You"] = d.warriorsLost["You"] = 0;
    d.backwardsTurn["You"] = {-1};
    return d;
}

// What a start with "Reload" set finds in the data folder.
struct Start {
    const char* what;
    QByteArray level, turns;  // empty: the file is absent
    bool resumes;
};

std::vector<Start> Starts() {
    const QByteArray level = resume_files::LevelDataText(TharSetUp());
    const QByteArray turns = resume_files::TurnDataText({OneSeat()});
    LevelData badScene = TharSetUp();
    badScene.LevelSelected = 2;
    return {{"whole files", level, turns, true},
            {"no set-up", {}, turns, false},
            {"an empty set-up", " ", turns, false},
            {"TruncatedSetUp", level.left(level.size() / 2), turns, false},
            {"a set-up naming the main scene", resume_files::LevelDataText(badScene), turns, false},
            {"no history", level, {}, false},
            {"a truncated history", level, turns.left(turns.size() - 40), false},
            {"an empty history", level, "{\"turnData\":[]}", false}};
}

class ResumeStart : public LiveOpsTest {
protected:
    void SetUp() override {
        RegisterScenes();
        StorePlayer(Veteran());
    }
    static void Put(const char* file, const QByteArray& text) {
        QFile::remove(resume_files::PathOf(file));
        if (text.isEmpty()) return;
        QFile f(resume_files::PathOf(file));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
};

TEST_F(ResumeStart, OnlyWholeAndConsistentFilesAreResumed) {
    for (const Start& start : Starts()) {
        Put(resume_files::kLevelFile, start.level);
        Put(resume_files::kTurnFile, start.turns);
        platform::services().preferences().SetInt(resume_files::kReloadKey, 1);
        UserData::LevelSelected = 0;
        const ResumePlan plan = PrepareResume();
        EXPECT_EQ(plan.resume, start.resumes) << start.what << ": " << plan.why.toStdString();
        EXPECT_EQ(platform::services().preferences().GetInt(resume_files::kReloadKey), start.resumes ? 1 : 0)
            << start.what;
        EXPECT_EQ(resume_files::Exists(resume_files::kLevelFile), start.resumes) << start.what;
        if (start.resumes) {
            EXPECT_EQ(UserData::LevelSelected, 5);
        }
    }
}

// A start after a damaged resume lands on the arena map with the player's progress as it was.
TEST_F(ResumeStart, ADamagedResumeOpensTheArenaMapWithTheProgressWhole) {
    PlayerSaveData veteran = Veteran();
    veteran.totalWins = 7;
    StorePlayer(veteran);
    Put(resume_files::kLevelFile, resume_files::LevelDataText(TharSetUp()).left(30));
    Put(resume_files::kTurnFile, resume_files::TurnDataText({OneSeat()}));
    platform::services().preferences().SetInt(resume_files::kReloadKey, 1);
    Open();
    scene.Destroy();
    game.Step(0.1);
    scene = engine::Instantiate("RewindHubFixture");
    hub().OnScreenSwitched = [this](ScreenNames screen) { switches.push_back(screen); };
    game.Step(2);
    ASSERT_GE(switches.size(), 2u);
    EXPECT_EQ(switches[0], ScreenNames::Black);
    EXPECT_EQ(switches.back(), ScreenNames::LevelSelectionScreen);
    EXPECT_EQ(platform::services().preferences().GetInt(resume_files::kReloadKey), 0);
    EXPECT_FALSE(hub().isReload);
    EXPECT_EQ(model().totalWins, 7);
}

}  // namespace
}  // namespace liveops_test

#include "dice/match_dice.h"
#include "engine/data/random.h"
#include "levels/level_match.h"
#include "levels/level_scenes.h"
#include "match/board/cell_handler.h"
#include "match/game_controller.h"
#include "match/match_watch.h"
#include "match/player_controller.h"
#include "obstacles/resume/rewind_controller.h"
#include "presentation/hud/player_ui.h"
#include "warriors/warrior_controller.h"

namespace liveops_test {
namespace {

LevelMatch* LoadedLevel() {
    for (const engine::Scene& scene : engine::LoadedScenes())
        if (auto* level = scene.root().Find("match").Get<LevelMatch>()) return level;
    return nullptr;
}

// Where every warrior of the match stands, seat by seat.
std::vector<std::string> WarriorCells(const GameController& match) {
    std::vector<std::string> cells;
    for (PlayerController* seat : match.ActiveSeats())
        for (const WarriorController* w : seat->warriorControllers)
            cells.push_back(
                (seat->userId + ":" + (w->currentCell ? w->currentCell->cellId : QString())).toStdString());
    return cells;
}

std::vector<std::string> SnapshotCells(const ReWindData& snapshot) {
    std::vector<std::string> cells;
    for (const auto& [id, list] : snapshot.rewindWarrirorCells.entries())
        for (const QString& cell : list) cells.push_back((id + ":" + cell).toStdString());
    return cells;
}

// The player lets every turn run out, as a player who walked away would; the bots play theirs.
void TimeOutYourTurn(LevelMatch& level) {
    GameController& match = *level.driver();
    if (match.GetCurrentPlayer() == match.GetNonBotPlayer() && level.dice()->interactable)
        level.dice()->SkipTurn();
}

// A match killed at some round (no quit: the process ends) and started again: the hub resumes it from its
// files with every warrior where the last snapshot put it, and the resumed match plays on to its end.
TEST_F(ResumeStart, AKilledMatchResumesFromItsLastSnapshotAndPlaysToItsEnd) {
    TurnHistory::Instance().entries.clear();
    UserData::ResetData();
    UserData::leveldetails.reset();
    engine::rules().Seed(3);
    engine::Scene first = engine::LoadScene(LevelSceneIndex(Battlefield::Thar), engine::LoadMode::Additive);
    ASSERT_TRUE(game.StepUntil(
        [&] {
            if (LevelMatch* level = LoadedLevel(); level && level->driver()) TimeOutYourTurn(*level);
            const auto& history = TurnHistory::Instance().entries;
            return history.size() >= 4 && SnapshotCells(history.back()) != SnapshotCells(history.front());
        },
        900))
        << "the match moves some warrior off its base";
    const ReWindData last = TurnHistory::Instance().entries.back();
    const size_t snapshots = TurnHistory::Instance().entries.size();
    ASSERT_EQ(platform::services().preferences().GetInt(resume_files::kReloadKey), 1);
    std::optional<std::vector<ReWindData>> file = resume_files::LoadTurnData();
    ASSERT_TRUE(file);
    ASSERT_EQ(file->size(), snapshots) << "every snapshot is written as it is taken";

    // The kill: the level goes without a word, and the next start knows only the files.
    engine::UnloadScene(first);
    game.Step(0.1);
    TurnHistory::Instance().entries.clear();
    UserData::ResetData();
    UserData::leveldetails.reset();
    Open(false, "RewindHubFixture");
    ASSERT_TRUE(game.StepUntil(
        [] {
            return LoadedLevel() && LoadedLevel()->driver() &&
                   !LoadedLevel()->driver()->ActiveSeats().empty();
        },
        20));
    game.Step(0.1);
    LevelMatch& resumed = *LoadedLevel();
    EXPECT_EQ(WarriorCells(*resumed.driver()), SnapshotCells(last));
    EXPECT_EQ(TurnHistory::Instance().entries.size(), snapshots) << "the history goes on from the file";
    // Once the board has faded in, each panel shows the steps its seat had made.
    ASSERT_TRUE(game.StepUntil([&] { return resumed.driver()->GameStarted; }, 10));
    for (PlayerController* seat : resumed.driver()->ActiveSeats()) {
        auto* panel = dynamic_cast<PlayerUI*>(seat->playerUI);
        ASSERT_NE(panel, nullptr);
        const ProgressCalculator& steps = seat->progressCalculator;
        EXPECT_EQ(panel->progressShown(),
                  QString("%1/%2").arg(steps.GetPlayerProgress()).arg(steps.totalCellCount()))
            << seat->userId.toStdString();
    }

    // The rest is the match's own: it goes on without the menus' screens.
    scene.Destroy();
    game.Step(0.1);
    test::MatchWatch watch(4);
    watch.Watch(*resumed.driver());
    EXPECT_TRUE(watch.PlayToEnd(
        game, [&] { return resumed.over; }, [&] { return resumed.dice()->throws + watch.reports; },
        [&] { TimeOutYourTurn(resumed); }, 1500))
        << watch.failure.toStdString();
    for (const QString& fault : watch.inconsistencies) ADD_FAILURE() << fault.toStdString();
}

}  // namespace
}  // namespace liveops_test

namespace liveops_test {
namespace {

struct ResumeFiles {
    QByteArray level, turns;
};

// The files of a new Thar match just set up: its first snapshot and its set-up.
ResumeFiles NewTharMatchFiles(test::Game& game) {
    TurnHistory::Instance().entries.clear();
    UserData::ResetData();
    UserData::leveldetails.reset();
    engine::rules().Seed(5);
    engine::Scene level = engine::LoadScene(LevelSceneIndex(Battlefield::Thar), engine::LoadMode::Additive);
    EXPECT_TRUE(game.StepUntil([] { return resume_files::Exists(resume_files::kLevelFile); }, 20));
    engine::UnloadScene(level);
    game.Step(0.1);
    TurnHistory::Instance().entries.clear();
    UserData::ResetData();
    UserData::leveldetails.reset();
    QFile turns(resume_files::PathOf(resume_files::kTurnFile)),
        setUp(resume_files::PathOf(resume_files::kLevelFile));
    EXPECT_TRUE(turns.open(QIODevice::ReadOnly) && setUp.open(QIODevice::ReadOnly));
    return {setUp.readAll(), turns.readAll()};
}

// The first snapshot of the files, damaged.
QByteArray Damaged(const QByteArray& turns,
                   const std::function<void(ReWindData&, const QString& bot)>& damage) {
    std::vector<ReWindData> history = *resume_files::ReadTurnData(turns);
    damage(history.front(), history.front().SeatIds().back());
    return resume_files::TurnDataText(history);
}

// Each way a resume can be damaged, whether the loader finds it in the files or the level finds it at odds
// with its board: every one leads to the arena map with nothing restored, the progress whole, both files
// gone and "Reload" reset.
struct DamagedStart {
    const char* name;
    ResumeFiles (*damage)(const ResumeFiles& whole);
};

const DamagedStart kDamagedStarts[] = {
    {"TruncatedSetUp",
     [](const ResumeFiles& f) {
         return ResumeFiles{f.level.left(30), f.turns};
     }},
    {"ACellTheBoardLacks",
     [](const ResumeFiles& f) {
         return ResumeFiles{f.level, Damaged(f.turns, [](ReWindData& d, const QString& bot) {
                                d.rewindWarrirorCells[bot][0] = bot + "_999";
                            })};
     }},
    {"ASeatTheMatchLacks",
     [](const ResumeFiles& f) {
         const QString bot = resume_files::ReadTurnData(f.turns)->front().SeatIds().back();
         QByteArray turns = f.turns;
         return ResumeFiles{f.level, turns.replace("\"Id\": \"" + bot.toUtf8() + "\"", "\"Id\": \"Nobody\"")};
     }},
    {"ASeatWithAWarriorTooFew",
     [](const ResumeFiles& f) {
         return ResumeFiles{f.level, Damaged(f.turns, [](ReWindData& d, const QString& bot) {
                                d.rewindWarrirorPos[bot].pop_back(), d.rewindWarrirorCells[bot].pop_back();
                                d.dirSelected[bot].pop_back(), d.targetPlayerId[bot].pop_back();
                                d.rewindWarrirorState[bot].pop_back(), d.warCapture[bot].pop_back();
                                d.warCaptureTarget[bot].pop_back(), d.warCaptureCellId[bot].pop_back();
                                d.warriorsShielded[bot].pop_back(), d.warriorsShieldTurn[bot].pop_back();
                                d.warriorsFrozen[bot].pop_back(), d.warriorsFreezeTurn[bot].pop_back();
                                d.imprisonTurn[bot].pop_back();
                            })};
     }},
};

class DamagedResumeStart : public ResumeStart, public testing::WithParamInterface<DamagedStart> {};

TEST_P(DamagedResumeStart, OpensTheArenaMapWithTheProgressWhole) {
    const ResumeFiles whole = NewTharMatchFiles(game);
    const ResumeFiles damaged = GetParam().damage(whole);
    ASSERT_FALSE(whole.turns.isEmpty() || whole.level.isEmpty()) << "the first match wrote its files";
    PlayerSaveData veteran = Veteran();
    veteran.totalWins = 7;
    StorePlayer(veteran);
    Put(resume_files::kLevelFile, damaged.level);
    Put(resume_files::kTurnFile, damaged.turns);
    platform::services().preferences().SetInt(resume_files::kReloadKey, 1);
    Open(false, "RewindHubFixture");
    ASSERT_TRUE(game.StepUntil([&] { return hub().IsScreenShown(ScreenNames::LevelSelectionScreen); }, 20))
        << "the start goes on to the arena map";
    game.Step(2);
    EXPECT_TRUE(hub().IsScreenShown(ScreenNames::LevelSelectionScreen));
    EXPECT_EQ(std::ranges::count(switches, ScreenNames::GameScreen), 0) << "the match screen never opens";
    EXPECT_EQ(LoadedLevel(), nullptr) << "no level is left loaded";
    EXPECT_EQ(platform::services().preferences().GetInt(resume_files::kReloadKey), 0);
    EXPECT_FALSE(resume_files::Exists(resume_files::kTurnFile) ||
                 resume_files::Exists(resume_files::kLevelFile));
    EXPECT_TRUE(TurnHistory::Instance().entries.empty());
    EXPECT_FALSE(hub().isReload);
    EXPECT_EQ(model().totalWins, 7);
}

INSTANTIATE_TEST_SUITE_P(Ways, DamagedResumeStart, testing::ValuesIn(kDamagedStarts),
                         [](const testing::TestParamInfo<DamagedStart>& info) { return info.param.name; });

}  // namespace
}  // namespace liveops_test

namespace liveops_test {
namespace {

// However long the black screen stays up over a resumed level (a slow load on a busy phone), the match
// waits for it: no turn starts and no turn timer runs out before the board is shown.
TEST_F(ResumeStart, AResumedMatchWaitsForTheBlackScreenToGo) {
    const ResumeFiles files = NewTharMatchFiles(game);
    StorePlayer(Veteran());
    platform::services().preferences().SetInt(resume_files::kReloadKey, 0);  // the hub opens on the map
    Open(false, "RewindHubFixture");
    Put(resume_files::kLevelFile, files.level);
    Put(resume_files::kTurnFile, files.turns);
    ASSERT_TRUE(PrepareResume().resume);
    hub().SwitchScreen(ScreenNames::Black);  // with no resume asked yet, it only stands there
    game.Step(1);
    ASSERT_TRUE(hub().IsScreenShown(ScreenNames::Black));
    hub().isReload = true;
    engine::Scene level = engine::LoadScene(LevelSceneIndex(Battlefield::Thar), engine::LoadMode::Additive);
    ASSERT_TRUE(game.StepUntil([] { return LoadedLevel() && LoadedLevel()->driver(); }, 10));
    GameController& match = *LoadedLevel()->driver();
    game.Step(40);
    EXPECT_FALSE(match.GameStarted) << "the match began under the black screen";
    EXPECT_FALSE(match.isGameStarted);
    for (PlayerController* seat : match.ActiveSeats()) EXPECT_EQ(seat->numberOfTurnsPlayed, 0);
    hub().SwitchScreen(ScreenNames::GameScreen);
    EXPECT_TRUE(game.StepUntil([&] { return match.isGameStarted; }, 10))
        << "the first turn follows the board";
    engine::UnloadScene(level);
    game.Step(0.1);
}

}  // namespace
}  // namespace liveops_test

namespace liveops_test {
namespace {

// A level on its way out can still be loaded beside the next one (an earlier way out of a match leaves it
// for the menus to unload, and a scene lives on into the frame after the load that replaces it). Its seats
// then start no turn in the match that has taken over, whose seats and dice they are not.
TEST_F(ResumeStart, ALevelLeftBesideTheNextPlaysNoTurnIntoIt) {
    TurnHistory::Instance().entries.clear();
    UserData::ResetData();
    UserData::leveldetails.reset();
    engine::rules().Seed(8);
    engine::Scene old = engine::LoadScene(LevelSceneIndex(Battlefield::Thar), engine::LoadMode::Additive);
    ASSERT_TRUE(game.StepUntil([] { return LoadedLevel() && LoadedLevel()->driver(); }, 10));
    LevelMatch& leaving = *LoadedLevel();
    ASSERT_TRUE(game.StepUntil([&] { return leaving.driver()->isGameStarted; }, 30));
    engine::Scene next = engine::LoadScene(LevelSceneIndex(Battlefield::Thar), engine::LoadMode::Additive);
    game.Step(0.1);
    GameController* taking = GameController::instance();
    ASSERT_NE(taking, leaving.driver()) << "the new level's match has taken over";
    EXPECT_NO_THROW(game.Step(40));
    EXPECT_EQ(GameController::instance(), taking);
    EXPECT_TRUE(taking->isGameStarted) << "the new match plays";
    engine::UnloadScene(next);
    engine::UnloadScene(old);
    game.Step(0.1);
}

}  // namespace
}  // namespace liveops_test
