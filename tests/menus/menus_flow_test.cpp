// The way into a match and out of it, by taps on the hub: map, arena popup, road, warrior choice, versus,
// results and chest, back to the map, and what is saved still there after a restart.
#include <QDir>
#include <QQuickItem>
#include <QRegularExpression>

#include "core/event_manager.h"
#include "engine/core/clock.h"
#include "engine/runtime/input.h"
#include "engine/runtime/scene.h"
#include "engine/runtime/templates.h"
#include "engine/time/tween.h"
#include "levels/level_scenes.h"
#include "liveops/booster_manager.h"
#include "liveops/challenges/challenges.h"
#include "liveops/live_ops_context.h"
#include "match/game_controller.h"
#include "match/user_data.h"
#include "menus/bot_decks.h"
#include "menus/home/main_menu_panel.h"
#include "menus/map/arena_map_screen.h"
#include "menus/map/arena_popup.h"
#include "menus/results/results_screen.h"
#include "menus/versus/versus_card.h"
#include "menus/versus/versus_screen.h"
#include "menus_shots.h"
#include "modes/jigsaw/jigsaw_table.h"
#include "modes/story/story_csv_reader.h"
#include "platform/services.h"
#include "shell/async_screen_loader.h"
#include "shell/hub_fixture.h"
#include "shell/match_link.h"
#include "shell/model/data_manager.h"
#include "shell/profile/profile_tables.h"
#include "shell/user_interface.h"

namespace {

using Model = PlayerSaveData;
using State = UserData::GameState;

class MenusFlow : public shell_test::HubTest {
protected:
    MenusFlow() : savedScenes(engine::SceneList()) {
        // The level scenes sit at their build indexes, 3 to 10, after boot, splash and the main scene.
        std::vector<engine::SceneInfo> scenes;
        for (const char* name : {"Boot", "Splash", "Main", "Dandak", "Himalaya", "Ziruri", "Dwarka", "Thar",
                                 "Dakkhan", "Kurukshetra", "Devurod"})
            scenes.push_back({name, "MenusLevelFixture"});
        engine::SetSceneList(scenes);
    }
    ~MenusFlow() override { engine::SetSceneList(savedScenes); }

    // A player with a profile whose wins are all on Thar.
    static Model ReturningPlayer(int totalWins) {
        Model model;
        model.isFTUECompleted = model.oftueGameCompleted = model.isProfileCreated = true;
        model.ftueClass.firstStartFtue = true;
        model._name = "Arvi";
        model.totalWins = totalWins;
        model.lastLoginTry = totalWins;  // the sign-in offer of these wins is behind the player
        if (totalWins > 0) {
            auto& thar = model._levelPerModeData.emplace_back(LevelMode::TwoPlayer, LayoutType::Circuit,
                                                              totalWins, 0, 0, 0, Model::GameResult::Win);
            thar.isUnLocked = thar.isAvailable = thar.isOneGamePlayed = true;
        }
        return model;
    }

    void Open() {
        scene = engine::Instantiate(fixture);
        game.Step(1.5);
    }
    void Restart() {
        scene.Destroy();
        game.Step(0.1);
        Open();
    }
    LevelSelectionScreen* Map() const {
        return dynamic_cast<LevelSelectionScreen*>(Shown(ScreenNames::LevelSelectionScreen));
    }
    const LevelSelectionScreen::EnvriromentStruct& Arena(Battlefield field) const {
        for (const auto& entry : Map()->arenas())
            if (entry.arena.battlefield == field) return entry;
        throw std::logic_error("no such arena");
    }
    ArenaPopup* Popup() const { return engine::FindFirst<ArenaPopup>(); }
    const Model& Saved() const { return *UserInterface::instance()->runTimeData(); }
    int Coins() const { return BoosterManager::instance()->GetCoinCount(); }

    // From the map to the versus screen through Thar's popup, its road and the warrior choice.
    void EnterTharMatch() {
        EnterTharMatchUntil([] { return false; });
    }
    // The same, stepping frame by frame from the warrior choice's start until `reached`.
    void EnterTharMatchUntil(const std::function<bool()>& reached) {
        ASSERT_NE(Map(), nullptr);
        ASSERT_TRUE(game.Tap("arenaThar"));
        game.Step(0.5);
        ASSERT_EQ(Popup()->panelShown(), "play");
        menus_test::Shot(game, "popup-play");
        ASSERT_TRUE(game.Tap("arenaDay"));
        game.Step(1);
        ASSERT_NE(Shown(ScreenNames::LevelRoadScreen), nullptr);
        ASSERT_TRUE(game.Tap(QString::number(Saved().totalWins + 1)));
        game.Step(1);
        ASSERT_NE(Shown(ScreenNames::ChooseWarrior), nullptr);
        // The roster opens on its first warrior, who starts the battle.
        ASSERT_TRUE(game.Tap("warriorStart"));
        for (int frame = 0; frame < 30 && !reached(); ++frame) game.Step(1.0 / 60);
        ASSERT_EQ(UserData::warriorTypeChoosen, WarriorType::Red);
    }
    bool LevelLoaded(int index) const {
        for (const engine::Scene& loaded : engine::LoadedScenes())
            if (loaded.buildIndex() == index) return true;
        return false;
    }
    // The match driver's end, as it hands over to the results.
    void EndMatch(State state, int rank) {
        UserData::gamestate = state;
        UserData::rank = rank;
        UserInterface::instance()->SwitchScreen(ScreenNames::GameOver);
        game.Step(0.5);
    }

    std::vector<engine::SceneInfo> savedScenes;
    const char* fixture = "MenusFlowFixture";
};

// The longest name the profile takes stays inside the frame of the player's versus card.
TEST_F(MenusFlow, TheLongestNameStaysInsideItsVersusCard) {
    Model model = ReturningPlayer(0);
    model._name = "VikramSinghRathoreJaipur";
    StorePlayer(model);
    Open();
    EnterTharMatch();
    auto* versus = dynamic_cast<VersusScreen*>(Shown(ScreenNames::Loading));
    ASSERT_NE(versus, nullptr);
    EXPECT_EQ(versus->cards()[0]->shownName(), model._name);
    ASSERT_TRUE(game.StepUntil([&] { return game.Find("versusName") != nullptr; }, 5));
    QQuickItem* name = game.Find("versusName");
    QQuickItem* card = name;
    while (card && !card->property("large").isValid()) card = card->parentItem();
    ASSERT_NE(card, nullptr);
    const QRectF drawn = name->mapRectToItem(card, QRectF(0, 0, name->width(), name->height()));
    EXPECT_GE(drawn.left(), 30);
    EXPECT_LE(drawn.right(), card->width() - 30);
    EXPECT_LE(name->property("contentWidth").toDouble(), name->width() + 1);
    menus_test::Shot(game, "versus-long-name");
}

// The home's badge glows to and fro while the map is up, and a band of light crosses it after a pause.
TEST_F(MenusFlow, TheHomeBadgeGlowsAndShinesWhileTheMapIsUp) {
    StorePlayer(ReturningPlayer(0));
    Open();
    QQuickItem* glow = game.Find("homeAvatarGlow");
    QQuickItem* shine = game.Find("homeAvatarShine");
    ASSERT_TRUE(glow && shine);
    const QColor rest = glow->property("color").value<QColor>();
    game.Step(0.6);
    EXPECT_NE(glow->property("color").value<QColor>(), rest);
    EXPECT_TRUE(game.StepUntil([&] { return shine->property("shineLocation").toDouble() > 0.1; }, 3));
}

// Once the emblem stands, the burst behind it settles to its size, the search bar fills and the ring glows.
TEST_F(MenusFlow, TheVersusEmblemSettlesAndTheSearchBarFillsAfterTheIntro) {
    StorePlayer(ReturningPlayer(0));
    Open();
    EnterTharMatch();
    ASSERT_NE(Shown(ScreenNames::Loading), nullptr);
    game.Step(1);  // the title is in, the emblem still to come
    QQuickItem* bar = game.Find("versusSearchBar");
    ASSERT_NE(bar, nullptr);
    QQuickItem* screen = bar->window()->contentItem();
    auto* burst = screen->findChild<QQuickItem*>("versusZoomOut");
    auto* glow = screen->findChild<QQuickItem*>("versusGlow");
    ASSERT_TRUE(burst && glow);
    const QColor rest = glow->property("color").value<QColor>();
    EXPECT_GT(burst->scale(), 2);
    EXPECT_EQ(bar->property("value").toDouble(), 0);
    game.Step(2.5);
    EXPECT_NEAR(burst->scale(), 1, 1e-3);
    const double filling = bar->property("value").toDouble();
    EXPECT_GT(filling, 0);
    EXPECT_LT(filling, 1);
    EXPECT_NE(glow->property("color").value<QColor>(), rest);
    game.Step(0.5);
    EXPECT_GT(bar->property("value").toDouble(), filling);
    menus_test::Shot(game, "versus-intro-done");
}

// Each arena's medallion, ribbon and badge are pictures that show its state: an open arena gold with its
// badge, a locked one in ash with what it waits for and no button; the open one takes taps.
TEST_F(MenusFlow, TheMarkersShowTheirStateAndTakeTaps) {
    StorePlayer(ReturningPlayer(0));
    Open();
    ASSERT_NE(Map(), nullptr);
    // The picture's address, once its file is read.
    const auto source = [&](const QString& name) {
        const QQuickItem* item = game.Find(name);
        if (!item) return QString("(not shown)");
        return item->property("status").toInt() == 1 ? item->property("source").toString()
                                                     : QString("(unread)");
    };
    EXPECT_EQ(source("arenaMedalThar"), "art/menus/medallion");
    EXPECT_EQ(source("arenaMedalDandak"), "art/menus/medallion_locked");
    EXPECT_TRUE(source("arenaRibbonThar").endsWith("art/menus/ribbon.svg"));
    EXPECT_TRUE(source("arenaRibbonDandak").endsWith("art/menus/ribbon_locked.svg"));
    EXPECT_TRUE(game.FindIn(game.Find("markerDandak"), "Win 3 more"));
    EXPECT_FALSE(game.Find("arenaStatusDandak"));
    EXPECT_TRUE(game.FindIn(game.Find("arenaStatusThar"), "New"));
    EXPECT_EQ(game.Find("arenaStatusThar")->property("color").value<QColor>(), QColor("#F29E1F"));

    EXPECT_FALSE(game.Find("arenaDandak"));  // a locked arena has no button
    ASSERT_TRUE(game.Tap("arenaThar"));
    game.Step(0.5);
    EXPECT_EQ(Popup()->panelShown(), "play");
}

TEST_F(MenusFlow, AWonMatchFromTheMapBackToTheMapIsRecordedAndSurvivesARestart) {
    StorePlayer(ReturningPlayer(0));
    Open();
    ASSERT_NE(Map(), nullptr);
    EXPECT_EQ(Arena(Battlefield::Thar).look, ArenaLook::New);
    EXPECT_EQ(Arena(Battlefield::Dandak).look, ArenaLook::Locked);
    EXPECT_EQ(Arena(Battlefield::Dandak).currentRequiredWins, 3);
    menus_test::Shot(game, "map-new-player");
    const int coinsBefore = Coins();

    EnterTharMatch();
    auto* versus = dynamic_cast<VersusScreen*>(Shown(ScreenNames::Loading));
    ASSERT_NE(versus, nullptr);
    EXPECT_EQ(UserData::LevelSelected, 7);
    EXPECT_EQ(UserData::battlefieldSelected, Battlefield::Thar);
    ASSERT_EQ(UserData::opponentList.size(), 1u);
    EXPECT_NE(UserData::opponentList[0].oppoWarriorType, WarriorType::Bue);
    EXPECT_EQ(versus->cards()[0]->shownName(), "Arvi");
    EXPECT_FALSE(versus->cards()[1]->revealed() && versus->cards()[1]->root().groupAlpha() > 0.5f);
    EXPECT_FALSE(LevelLoaded(7));  // loading, held back
    // A level-1 warrior's rival holds each of its ordered cards twice.
    const auto deck = BotDecks::For(UserData::opponentList[0].oppoWarriorType);
    ASSERT_TRUE(deck.has_value());
    EXPECT_EQ(deck->size(), 2 * profile::Sprites()
                                    .GetWarriorData(UserData::opponentList[0].oppoWarriorType)
                                    .powerupRumble.size());
    menus_test::Shot(game, "versus-searching");
    // Two players: the reveal after 3 s, then 2 to 5 s and 1 s more before the level appears.
    ASSERT_TRUE(game.StepUntil([&] { return LevelLoaded(7); }, 12));
    EXPECT_EQ(versus->cards()[1]->shownName(), UserData::enemyProfiles1->name);
    menus_test::Shot(game, "versus-found");
    game.Step(0.5);
    EXPECT_EQ(Shown(ScreenNames::Loading), nullptr);

    EndMatch(State::WIN, 1);
    auto* results = dynamic_cast<ResultsScreen*>(Shown(ScreenNames::GameOver));
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(Saved().totalWins, 1);
    EXPECT_EQ(Coins(), coinsBefore + results->reward().coins);
    EXPECT_GE(results->reward().coins, 200);
    EXPECT_FALSE(game.Find("resultsContinue"));  // shown after 4.5 s of real time, at time scale 0
    game.Step(5);
    menus_test::Shot(game, "results-win");
    const auto events = shell_test::AnalyticsEvents(*services);
    for (const char* event : {"Battle_Either_WonORLost_Thar", "Total_Games_Completed_1", "Total_Games_Won_1"})
        EXPECT_EQ(std::ranges::count(events, event), 1) << event;
    ASSERT_TRUE(game.Tap("resultsContinue"));
    game.Tap("resultsContinue");  // a second tap while the screen fades changes nothing
    game.Step(1);
    ASSERT_NE(Shown(ScreenNames::Reward), nullptr);
    EXPECT_EQ(UserInterface::instance()->ShownScreens().size(), 1u);
    EXPECT_EQ(Coins(), coinsBefore + results->reward().coins);
    game.Step(3);  // the chest deals its cards first
    ASSERT_TRUE(game.Tap("rewardContinue"));
    ASSERT_TRUE(game.StepUntil([&] { return Map() != nullptr; }, 10));
    game.Step(0.5);
    EXPECT_FALSE(LevelLoaded(7));
    EXPECT_EQ(engine::clock().TimeScale(), 1);
    EXPECT_EQ(Arena(Battlefield::Thar).look, ArenaLook::NextLevel);

    const int coinsAfter = Coins();
    Restart();
    ASSERT_NE(Map(), nullptr);
    EXPECT_EQ(Saved().totalWins, 1);
    EXPECT_EQ(Coins(), coinsAfter);
    EXPECT_EQ(Arena(Battlefield::Thar).look, ArenaLook::NextLevel);
    EXPECT_EQ(Arena(Battlefield::Thar).marker.Get("nextLevel").toInt(), 2);
    menus_test::Shot(game, "map-after-a-win");
    ASSERT_FALSE(Saved()._levelPerModeData.empty());
}

TEST_F(MenusFlow, ALostMatchPaysNothingAndGoesHome) {
    StorePlayer(ReturningPlayer(2));
    Open();
    const int coinsBefore = Coins();
    EnterTharMatch();
    ASSERT_TRUE(game.StepUntil([&] { return LevelLoaded(7); }, 12));
    game.Step(0.5);
    EndMatch(State::LOST, 2);
    EXPECT_EQ(Saved().totalWins, 2);
    EXPECT_EQ(Coins(), coinsBefore);
    int losses = 0;
    for (const auto& record : Saved()._levelPerModeData) losses += record._gameLost;
    EXPECT_EQ(losses, 1);
    game.Step(5);
    menus_test::Shot(game, "results-lost");
    ASSERT_TRUE(game.Tap("resultsContinue"));
    ASSERT_TRUE(game.StepUntil([&] { return Map() != nullptr; }, 10));
    EXPECT_FALSE(LevelLoaded(7));
}

// Thar's fifth level is a bonus level, played in the real level scene: its win counts among all wins but
// neither among the wins the Rudid run counts nor in the streak.
TEST_F(MenusFlow, ABonusLevelsWinLeavesTheNonBonusWinsAndTheStreakAsTheyWere) {
    std::vector<engine::SceneInfo> scenes = engine::SceneList();
    scenes[size_t(LevelSceneIndex(Battlefield::Thar))].templateName = kLevelTemplate;
    engine::SetSceneList(scenes);
    Model model = ReturningPlayer(4);
    model.totalNonBonusWins = model.totalWinStreak = 4;
    StorePlayer(model);
    Open();
    EnterTharMatch();
    ASSERT_TRUE(UserData::leveldetails && UserData::leveldetails->isBonusLevel);
    ASSERT_TRUE(game.StepUntil([] { return GameController::instance() != nullptr; }, 15));
    game.Step(1);
    EndMatch(State::WIN, 1);
    EXPECT_EQ(Saved().totalWins, 5);
    EXPECT_EQ(Saved().totalNonBonusWins, 4);
    EXPECT_EQ(Saved().totalWinStreak, 4);
}

// A level scene that an earlier way out of a match left loaded is unloaded when the next match loads, and
// the way home unloads every scene that holds a match.
TEST_F(MenusFlow, NoLevelSceneOutlivesTheWayToTheNextMatchOrHome) {
    StorePlayer(ReturningPlayer(2));
    Open();
    engine::LoadScene(5, engine::LoadMode::Additive);  // Ziruri's, left from an earlier match
    ASSERT_TRUE(LevelLoaded(5));
    EnterTharMatch();
    ASSERT_TRUE(game.StepUntil([&] { return LevelLoaded(7); }, 12));
    EXPECT_FALSE(LevelLoaded(5));
    engine::LoadScene(5, engine::LoadMode::Additive);
    game.Step(0.5);
    EndMatch(State::LOST, 2);
    game.Step(5);
    ASSERT_TRUE(game.Tap("resultsContinue"));
    ASSERT_TRUE(game.StepUntil([&] { return Map() != nullptr; }, 10));
    EXPECT_FALSE(LevelLoaded(7));
    EXPECT_FALSE(LevelLoaded(5));
}

TEST_F(MenusFlow, ExperienceEarnedOfflineWaitsAndReachesTheRewardsStoreWhenTheMapOpensOnline) {
    Model player = ReturningPlayer(2);
    player._xpScore = 1'000'000;  // the first point of the match levels up
    StorePlayer(player);
    Open();
    const int levelBefore = Saved()._levelNumber;
    const QString xpCoin = UserInterface::instance()->playSuperXPID;
    ASSERT_FALSE(xpCoin.isEmpty());
    EnterTharMatch();
    ASSERT_TRUE(game.StepUntil([&] { return LevelLoaded(7); }, 12));
    game.Step(0.5);
    services->SetReachable(false);
    EndMatch(State::WIN, 1);
    game.Step(1);
    ASSERT_EQ(Saved().offlineTransaction.size(), 1u);
    EXPECT_EQ(Saved().offlineTransaction[0].coinId, xpCoin);
    const int queued = Saved().offlineTransaction[0].amount;
    EXPECT_GT(queued, 0);
    EXPECT_TRUE(Saved().offlineBalance.empty());
    const int levelUps =
        int(std::ranges::count(shell_test::AnalyticsEvents(*services), "level_increase_count"));
    // Each level-up is logged twice: once by its index, once with its level number.
    EXPECT_GT(Saved()._levelNumber, levelBefore);
    EXPECT_EQ(levelUps, 2 * (Saved()._levelNumber - levelBefore));

    services->SetReachable(true);
    game.Step(5);
    ASSERT_TRUE(game.Tap("resultsContinue"));
    game.Step(4);  // the chest deals its cards first
    ASSERT_TRUE(game.Tap("rewardContinue"));
    ASSERT_TRUE(game.StepUntil([&] { return Map() != nullptr; }, 10));
    ASSERT_TRUE(game.StepUntil([&] { return Saved().offlineTransaction.empty(); }, 5));
    ASSERT_EQ(Saved().offlineBalance.size(), 1u);
    EXPECT_EQ(Saved().offlineBalance[0].coinId, xpCoin);
    EXPECT_EQ(Saved().offlineBalance[0].amount, queued);
    // A restart finds nothing left to send: the balance is not credited twice.
    Restart();
    game.Step(1);
    ASSERT_EQ(Saved().offlineBalance.size(), 1u);
    EXPECT_EQ(Saved().offlineBalance[0].amount, queued);
}

TEST_F(MenusFlow, AbortingTheSearchUnloadsTheLevelAndReturnsToTheWarriorChoice) {
    StorePlayer(ReturningPlayer(0));
    Open();
    EnterTharMatch();
    game.Step(1);
    ASSERT_TRUE(game.Tap("versusBack"));
    ASSERT_TRUE(game.StepUntil([&] { return Shown(ScreenNames::ChooseWarrior) != nullptr; }, 5));
    EXPECT_FALSE(LevelLoaded(7));
    EXPECT_FALSE(UserInterface::instance()->isCancelled) << "the flag of the abort outlived its level";
    EXPECT_FALSE(UserInterface::instance()->isGameStarted);
    EXPECT_EQ(engine::clock().TimeScale(), 1);
}

// Back as the versus screen wakes, before it has begun loading the level, leaves it to its search; once it
// has begun, Back is its way back.
TEST_F(MenusFlow, BackAsTheVersusWakesWaitsForItsStart) {
    StorePlayer(ReturningPlayer(0));
    Open();
    EnterTharMatchUntil([] { return engine::FindFirst<VersusScreen>() != nullptr; });
    ASSERT_TRUE(engine::PressBack());
    game.Step(2);
    ASSERT_NE(Shown(ScreenNames::Loading), nullptr);
    ASSERT_TRUE(engine::PressBack());
    ASSERT_TRUE(game.StepUntil([&] { return Shown(ScreenNames::ChooseWarrior) != nullptr; }, 5));
    EXPECT_FALSE(LevelLoaded(7));
    ASSERT_TRUE(engine::PressBack());
    EXPECT_TRUE(game.StepUntil([&] { return Shown(ScreenNames::LevelRoadScreen) != nullptr; }, 5));
}

// A connection lost during the search holds the match back behind its popup, with the bots' cards hidden;
// the popup's way back unloads the level and returns to the warrior choice.
TEST_F(MenusFlow, ALostConnectionDuringTheSearchHoldsTheMatchUntilItsWayBack) {
    StorePlayer(ReturningPlayer(0));
    Open();
    EnterTharMatch();
    auto* versus = dynamic_cast<VersusScreen*>(Shown(ScreenNames::Loading));
    ASSERT_NE(versus, nullptr);
    services->SetReachable(false);
    ASSERT_TRUE(game.StepUntil([&] { return OpenPopup(ScreenNames::InternetUnavailable) != nullptr; }, 10));
    game.Step(1);
    for (size_t card = 1; card < versus->cards().size(); ++card)
        EXPECT_FALSE(versus->cards()[card]->root().activeSelf()) << "card " << card;
    services->SetReachable(true);
    engine::clock().SetTimeScale(1);  // even with time running the match may not start
    game.Step(20);
    EXPECT_NE(Shown(ScreenNames::Loading), nullptr) << "no hand-over to the match";
    EXPECT_NE(OpenPopup(ScreenNames::InternetUnavailable), nullptr);
    ASSERT_TRUE(game.Tap("goBackButton"));
    ASSERT_TRUE(game.StepUntil([&] { return Shown(ScreenNames::ChooseWarrior) != nullptr; }, 5));
    EXPECT_FALSE(LevelLoaded(7));
    game.Step(1);
    EXPECT_EQ(OpenPopup(ScreenNames::InternetUnavailable), nullptr);
}

// A player who has not seen the map's welcome gets it over an empty map, then the starting gold in the
// chest, and from then on the whole map without a tip.
TEST_F(MenusFlow, TheMapsWelcomeShowsOnceAndEndsInTheStartingGold) {
    Model player = ReturningPlayer(1);
    player.ftueClass.firstStartFtue = false;
    StorePlayer(player);
    Open();
    ASSERT_NE(Map(), nullptr);
    const auto tipText = [&] {
        QQuickItem* text = game.Find("dialogueText");
        return text ? text->property("text").toString() : QString();
    };
    game.Step(1);
    EXPECT_TRUE(tipText().contains("castles"));
    EXPECT_FALSE(game.Find("arenaThar")) << "the map shows no arena behind its welcome";
    menus_test::Shot(game, "map-welcome");
    const int coins = Coins();
    ASSERT_TRUE(game.Tap("continueButton"));
    game.Step(1);
    EXPECT_TRUE(tipText().contains("Gold"));
    menus_test::Shot(game, "map-welcome-gold");
    ASSERT_TRUE(game.Tap("continueButton"));
    ASSERT_TRUE(game.StepUntil([&] { return Shown(ScreenNames::Reward) != nullptr; }, 3));
    EXPECT_GT(Coins(), coins);
    EXPECT_TRUE(Saved().ftueClass.firstStartFtue);
    game.Step(3);
    ASSERT_TRUE(game.Tap("rewardContinue"));
    ASSERT_TRUE(game.StepUntil([&] { return Map() != nullptr; }, 10));
    game.Step(1);
    EXPECT_TRUE(game.Find("arenaThar"));
    EXPECT_TRUE(tipText().isEmpty() || !game.Find("continueButton")) << "no tip the second time";
    const int paid = Coins();
    Restart();
    game.Step(1);
    EXPECT_TRUE(game.Find("arenaThar"));
    EXPECT_FALSE(game.Find("continueButton"));
    EXPECT_EQ(Coins(), paid) << "the gold is granted once";
}

// The puzzles' art is let go for the length of a match: released as the versus screen opens, loaded again
// when the search is aborted and on the way back to the map.
TEST_F(MenusFlow, ThePuzzlesAreReleasedDuringAMatchAndBackAfterIt) {
    StorePlayer(ReturningPlayer(2));
    Open();
    auto* loader = AsyncScreenLoader::instance();
    ASSERT_NE(loader, nullptr);
    const auto& reader = JigsawCsvReader::Shared();
    ASSERT_TRUE(loader->jigsawAssetsLoaded());
    EXPECT_EQ(reader.jigSawSOs.size(), 2u);
    EXPECT_FALSE(reader.runtimeJigSawSOs.empty());

    EnterTharMatch();
    EXPECT_FALSE(loader->jigsawAssetsLoaded());
    EXPECT_TRUE(reader.jigSawSOs.empty());
    EXPECT_TRUE(reader.runtimeJigSawSOs.empty());
    game.Step(1);
    ASSERT_TRUE(game.Tap("versusBack"));
    ASSERT_TRUE(game.StepUntil([&] { return Shown(ScreenNames::ChooseWarrior) != nullptr; }, 5));
    EXPECT_TRUE(game.StepUntil([&] { return loader->jigsawAssetsLoaded(); }, 1));
    EXPECT_EQ(reader.jigSawSOs.size(), 2u);

    UserInterface::instance()->SwitchScreen(ScreenNames::Loading, true);
    game.Step(0.5);
    EXPECT_FALSE(loader->jigsawAssetsLoaded());
    ASSERT_TRUE(game.StepUntil([&] { return LevelLoaded(7); }, 12));
    game.Step(0.5);
    EXPECT_TRUE(reader.jigSawSOs.empty()) << "nothing loads them while the match runs";
    EndMatch(State::LOST, 2);
    game.Step(5);
    ASSERT_TRUE(game.Tap("resultsContinue"));
    ASSERT_TRUE(game.StepUntil([&] { return Map() != nullptr; }, 10));
    EXPECT_TRUE(game.StepUntil([&] { return loader->jigsawAssetsLoaded(); }, 1));
    EXPECT_EQ(reader.jigSawSOs.size(), 2u);
    EXPECT_FALSE(reader.runtimeJigSawSOs.empty()) << "the table is read again";
}

TEST_F(MenusFlow, TheFirstMatchOfANewPlayerRunsThroughTheVersusAndEndsAtTheProfileEditor) {
    Model guest;
    guest.isFTUECompleted = true;  // signed in as a guest, the first match still to play
    guest._name = "You";
    StorePlayer(guest);
    // The onboarding set-up, as the tutorials install it: Thar by day against one bot.
    MatchLink::Get().setupOnboardingMatch = [] {
        UserData::LevelSelected = 7;
        UserData::battlefieldSelected = Battlefield::Thar;
        UserData::levelModeSelected = LevelMode::TwoPlayer;
        UserData::layoutSelected = LayoutType::Circuit;
        UserData::warriorTypeChoosen = WarriorType::Teal;
        UserData::leveldetails = LevelDetails("Dune Gate");
    };
    Open();
    MatchLink::Get().setupOnboardingMatch = nullptr;
    auto* versus = dynamic_cast<VersusScreen*>(Shown(ScreenNames::Loading));
    ASSERT_NE(versus, nullptr);
    EXPECT_FALSE(game.Find("versusBack"));  // no way back from the first match
    EXPECT_EQ(versus->cards()[0]->shownFlag(), "");
    ASSERT_EQ(UserData::opponentList.size(), 1u);
    EXPECT_EQ(UserData::opponentList[0].oppoWarriorType, WarriorType::Red);  // the first rival is Red
    ASSERT_TRUE(game.StepUntil([&] { return LevelLoaded(7); }, 14));
    game.Step(0.5);
    EndMatch(State::WIN, 1);
    EXPECT_TRUE(Saved().oftueGameCompleted);
    EXPECT_TRUE(Saved().oftueGameWon);
    game.Step(5);
    EXPECT_FALSE(game.Find("resultsTriple")) << "no coins to triple before the profile is made";
    ASSERT_TRUE(game.Tap("resultsContinue"));
    ASSERT_TRUE(game.StepUntil([&] { return Shown(ScreenNames::ProfileEdit) != nullptr; }, 10));
    EXPECT_FALSE(LevelLoaded(7));
}

TEST_F(MenusFlow, TheTabBarSelectsTheTabOfTheScreenShownHoweverItCameUp) {
    StorePlayer(ReturningPlayer(2));
    Open();
    auto* bar = engine::FindFirst<MainMenuPanel>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->selected(), ScreenNames::LevelSelectionScreen);
    // Leaving the map by the bar before the menu tutorial is done: a finger points at the Battle tab.
    EXPECT_FALSE(game.Find("tabFinger"));
    const ScreenNames home = UserData::defaultHomeScreen;
    ASSERT_TRUE(game.Tap("tabPuzzles"));
    game.Step(1);
    ASSERT_NE(Shown(ScreenNames::JigSawLevelSelectionScreen), nullptr);
    EXPECT_EQ(bar->selected(), ScreenNames::JigSawLevelSelectionScreen);
    EXPECT_EQ(UserData::defaultHomeScreen, home) << "the puzzles' tab leaves the home screen as it was";
    QQuickItem* finger = game.Find("tabFinger");
    ASSERT_NE(finger, nullptr);
    EXPECT_DOUBLE_EQ(finger->opacity(), 1);
    menus_test::Shot(game, "tab-bar-menu-tutorial");
    // Another screen's button leads back to the map: the Battle tab comes up with it and leads on.
    UserInterface::instance()->SwitchScreen(ScreenNames::LevelSelectionScreen);
    game.Step(1.5);
    EXPECT_EQ(bar->selected(), ScreenNames::LevelSelectionScreen);
    ASSERT_TRUE(game.Tap("tabPuzzles"));
    game.Step(1);
    EXPECT_NE(Shown(ScreenNames::JigSawLevelSelectionScreen), nullptr);
    EXPECT_FALSE(Saved().isMenuFtueComplete);
    ASSERT_TRUE(game.Tap("tabBattle"));
    game.Step(1);
    EXPECT_NE(Map(), nullptr);
    EXPECT_TRUE(Saved().isMenuFtueComplete) << "the Battle tab completes the menu tutorial";
    EXPECT_FALSE(game.Find("tabFinger"));
    ASSERT_TRUE(game.Tap("tabPuzzles"));
    game.Step(1);
    EXPECT_FALSE(game.Find("tabFinger")) << "the tutorial is over";
    ASSERT_TRUE(game.Tap("tabBattle"));
    game.Step(1);
    // A press of the tab already selected hops its icon and leads nowhere.
    QQuickItem* icon = game.Find("tabBattleIcon");
    ASSERT_NE(icon, nullptr);
    const double rest = icon->y();
    ASSERT_TRUE(game.Tap("tabBattle"));
    game.Step(0.15);
    EXPECT_LT(icon->y(), rest - 20);
    game.Step(0.5);
    EXPECT_DOUBLE_EQ(icon->y(), rest);
    EXPECT_NE(Map(), nullptr);
    // The arena popup's puzzles button leads to the puzzles, with their tab and as the home screen.
    ASSERT_TRUE(game.Tap("arenaThar"));
    game.Step(0.5);
    ASSERT_TRUE(game.Tap("arenaPuzzles"));
    game.Step(1);
    EXPECT_NE(Shown(ScreenNames::JigSawLevelSelectionScreen), nullptr);
    EXPECT_EQ(bar->selected(), ScreenNames::JigSawLevelSelectionScreen);
    EXPECT_EQ(UserData::defaultHomeScreen, ScreenNames::JigSawLevelSelectionScreen);
    EXPECT_TRUE(game.Find("tabBattle")) << "the tab bar, hidden under the popup, is back";
    Restart();
    EXPECT_TRUE(Saved().isMenuFtueComplete);
}

// The centre of an item on the window, where a tap would land.
QPointF CentreOf(const QQuickItem* item) {
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
}

TEST_F(MenusFlow, TheArchSlidesUnderTheTabTakenAndNoTabAnswersUntilItRests) {
    StorePlayer(ReturningPlayer(2));
    Open();
    auto* bar = engine::FindFirst<MainMenuPanel>();
    QQuickItem* arch = game.Find("selectionBar");
    ASSERT_NE(arch, nullptr);
    const auto archX = [&] { return CentreOf(arch).x(); };
    const double battleX = CentreOf(game.Find("tabBattle")).x();
    const double puzzlesX = CentreOf(game.Find("tabPuzzles")).x();
    EXPECT_NEAR(archX(), battleX, 1);
    ASSERT_TRUE(game.Tap("tabPuzzles"));
    game.Step(0.2);
    EXPECT_GT(archX(), battleX + 10);
    EXPECT_LT(archX(), puzzlesX - 10) << "the arch is on its way";
    // A press during the slide is refused, not kept for later.
    EXPECT_FALSE(bar->tabsInteractable());
    ASSERT_TRUE(game.Tap("tabStory"));
    game.Step(0.3);
    EXPECT_NEAR(archX(), puzzlesX, 1);
    EXPECT_FALSE(bar->tabsInteractable()) << "the tabs wait a moment after the arch has stopped";
    game.Step(0.3);
    EXPECT_TRUE(bar->tabsInteractable());
    EXPECT_EQ(bar->selectedTab(), MainMenuPanel::Tabs::jigsaw);
    EXPECT_EQ(Shown(ScreenNames::StoryPuzzleScreen), nullptr);
    // The icon of the tab taken stands above the others.
    EXPECT_LT(game.Find("tabPuzzlesIcon")->y(), game.Find("tabBattleIcon")->y() - 30);
    menus_test::Shot(game, "tab-bar-puzzles");
}

TEST_F(MenusFlow, ALockedTabRattlesItsIconAndLeadsNowhere) {
    StorePlayer(ReturningPlayer(2));
    Open();
    JigsawCsvReader& jigsaws = JigsawCsvReader::Shared();
    const int unlocked = std::exchange(jigsaws.TotalUnlockedPieces, 0);
    EventManager::InitializeJigsawNotiEventCaller();
    QQuickItem* icon = game.Find("tabPuzzlesIcon");
    ASSERT_NE(icon, nullptr);
    const double rest = icon->x();
    ASSERT_TRUE(game.Tap("tabPuzzles"));
    double furthest = 0;
    for (int frame = 0; frame < 30; ++frame) {
        game.Step(1.0 / 60);
        furthest = std::max(furthest, std::abs(icon->x() - rest));
    }
    EXPECT_GT(furthest, 0.5);
    menus_test::Shot(game, "tab-bar-locked");
    game.Step(1);
    EXPECT_DOUBLE_EQ(icon->x(), rest);
    EXPECT_NE(Map(), nullptr);
    EXPECT_EQ(engine::FindFirst<MainMenuPanel>()->selectedTab(), MainMenuPanel::Tabs::Battle);
    // Pieces to place open the tab again.
    jigsaws.TotalUnlockedPieces = unlocked;
    EventManager::InitializeJigsawNotiEventCaller();
    ASSERT_TRUE(game.Tap("tabPuzzles"));
    game.Step(1);
    EXPECT_NE(Shown(ScreenNames::JigSawLevelSelectionScreen), nullptr);
}

TEST_F(MenusFlow, ASidewaysSwipeGoesBetweenTheMapAndTheJigsawsAndLeavesTapsAndUpAndDownAlone) {
    StorePlayer(ReturningPlayer(2));
    Open();
    auto* bar = engine::FindFirst<MainMenuPanel>();
    ASSERT_NE(bar, nullptr);
    // A tap on an arena still opens its popup; a swipe that starts on it opens nothing and turns the page.
    ASSERT_TRUE(game.Tap("arenaThar"));
    game.Step(0.5);
    EXPECT_EQ(Popup()->panelShown(), "play");
    ASSERT_TRUE(game.Tap("arenaBack"));
    game.Step(0.5);
    ASSERT_TRUE(game.Drag("arenaThar", {-500, 0}));
    game.Step(1);
    ASSERT_NE(Shown(ScreenNames::JigSawLevelSelectionScreen), nullptr);
    EXPECT_EQ(bar->selected(), ScreenNames::JigSawLevelSelectionScreen);
    // Up and down over the list is the list's own.
    ASSERT_TRUE(game.Drag("jigsawList", {0, 500}));
    game.Step(1);
    EXPECT_NE(Shown(ScreenNames::JigSawLevelSelectionScreen), nullptr);
    ASSERT_TRUE(game.Drag("jigsawList", {0, -500}));
    game.Step(1);
    EXPECT_NE(Shown(ScreenNames::JigSawLevelSelectionScreen), nullptr);
    // Either way sideways leads back, and again.
    ASSERT_TRUE(game.Drag("jigsawList", {500, 0}));
    game.Step(1);
    ASSERT_NE(Map(), nullptr);
    EXPECT_TRUE(Popup() == nullptr || Popup()->panelShown().isEmpty()) << "the swipe opened no arena";
    EXPECT_EQ(bar->selected(), ScreenNames::LevelSelectionScreen);
    EXPECT_EQ(UserData::defaultHomeScreen, ScreenNames::LevelSelectionScreen);
    ASSERT_TRUE(game.Drag("arenaThar", {500, 0}));
    game.Step(1);
    EXPECT_NE(Shown(ScreenNames::JigSawLevelSelectionScreen), nullptr);
}

TEST_F(MenusFlow, TheTabDotsShowPiecesAndPagesWaitingAndTheTabTakenHidesItsOwn) {
    LoadShippedStory(2);
    ASSERT_GT(StoryCsvReader::Shared().UnlockedPuzzles, 0);
    StorePlayer(ReturningPlayer(2));
    Open();
    ASSERT_GT(JigsawCsvReader::Shared().TotalUnlockedPieces, 0);
    EXPECT_TRUE(game.Find("notificationJigsaw"));
    EXPECT_TRUE(game.Find("notificationStory"));
    menus_test::Shot(game, "map-tab-dots");
    ASSERT_TRUE(game.Tap("tabPuzzles"));
    game.Step(1);
    EXPECT_FALSE(game.Find("notificationJigsaw"));
    EXPECT_TRUE(game.Find("notificationStory"));
    ASSERT_TRUE(game.Tap("tabBattle"));
    game.Step(1);
    EXPECT_TRUE(game.Find("notificationJigsaw")) << "the pieces still wait";

    // Every unlocked piece placed and every open page solved: no dots.
    Model done = ReturningPlayer(2);
    done._jigsawLevelData.resize(1);
    done._jigsawLevelData[0].PiecesSet.resize(size_t(JigsawCsvReader::Shared().TotalUnlockedPieces));
    done.storyPuzzlesProgress.completedPuzzles = StoryCsvReader::Shared().UnlockedPuzzles;
    StorePlayer(done);
    Restart();
    ASSERT_NE(Map(), nullptr);
    EXPECT_FALSE(game.Find("notificationJigsaw"));
    EXPECT_FALSE(game.Find("notificationStory"));
}

// The same menus with the live features beside them: the home screen's economy buttons, the challenges and
// the rewind offer.
class MenusLive : public MenusFlow {
protected:
    MenusLive() { fixture = "MenusLiveFixture"; }
    // A signed-in player whose win counts open both challenges.
    static Model Challenger(int totalWins) {
        Model model = ReturningPlayer(totalWins);
        model.isGuestLoggedin = true;
        return model;
    }
    static StreakChallenge& Streak() { return LiveChallenges::instance()->streakChallenge; }
    static double TabBarOpacity() {
        return engine::Widget(engine::FindFirst<MainMenuPanel>(true)->node()).Get("opacity").toDouble();
    }
    // The map offers the Rudid run by itself on the first visit; the player turns it down, then starts
    // the Streak run from its button.
    void StartStreakByTaps() {
        ASSERT_TRUE(game.StepUntil([&] { return game.Find("challengeStart"); }, 2)) << "no automatic offer";
        game.Step(0.5);
        EXPECT_EQ(TabBarOpacity(), 0) << "the tab bar hides under the offer";
        menus_test::Shot(game, "map-challenge-offer");
        ASSERT_TRUE(game.Tap("challengeStartClose"));
        game.Step(1);
        EXPECT_FALSE(LiveChallenges::instance()->rudidChallenge.isStarted());
        EXPECT_EQ(TabBarOpacity(), 1);
        ASSERT_TRUE(game.Tap("homeStreak"));
        game.Step(1);
        ASSERT_TRUE(game.Tap("challengeStart"));
        game.Step(1);
        ASSERT_TRUE(Streak().isStarted());
        ASSERT_NE(Shown(ScreenNames::StreakChallenge), nullptr);
        // The way back shows once the climber has jumped onto the stair.
        ASSERT_TRUE(game.StepUntil([&] { return game.Find("goalsBack"); }, 3));
        ASSERT_TRUE(game.Tap("goalsBack"));
        ASSERT_TRUE(game.StepUntil([&] { return Map() != nullptr; }, 3));
        game.Step(1);
        menus_test::Shot(game, "home-streak-running");
    }
    void LoseTharMatch() {
        EnterTharMatch();
        ASSERT_TRUE(game.StepUntil([&] { return LevelLoaded(7); }, 12));
        game.Step(0.5);
        EndMatch(State::LOST, 2);
        game.Step(5);
        ASSERT_TRUE(game.Tap("resultsContinue"));
        ASSERT_TRUE(game.StepUntil([&] { return Shown(ScreenNames::ReWind) != nullptr; }, 5));
        game.Step(2);
    }
};

TEST_F(MenusLive, EachLiveButtonOfTheHomeScreenOpensItsPopupAndItsCloseLeadsBackToTheMap) {
    StorePlayer(ReturningPlayer(1));
    Open();
    ASSERT_NE(Map(), nullptr);
    EXPECT_FALSE(game.Find("homeRudid")) << "the challenges open with more wins";
    struct Case {
        const char* button;
        ScreenNames popup;
        const char* close;
    };
    // The gold rim of the open arena, which the pot, the wheel and the offer zone hide while they are open.
    const auto rim = [&] { return game.Find("arenaBorderThar") != nullptr; };
    game.Step(1);
    EXPECT_TRUE(rim());
    for (const Case& c : {Case{"homeDailyReward", ScreenNames::DailyRewardPopup, "piggyClose"},
                          Case{"homeRoulette", ScreenNames::ZuzuvidRoulette, "rouletteClose"},
                          Case{"homeOfferZone", ScreenNames::OfferZone, "offerZoneClose"},
                          Case{"homeRemoveAds", ScreenNames::RemoveAdsBuyPopup, "removeAdsClose"}}) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(game.Tap(c.button));
        game.Step(1);
        ASSERT_NE(OpenPopup(c.popup), nullptr);
        EXPECT_EQ(rim(), c.popup == ScreenNames::RemoveAdsBuyPopup);
        ASSERT_TRUE(game.Tap(c.close));
        EXPECT_TRUE(rim()) << "back as the popup starts to go";
        game.Step(1.5);
        EXPECT_EQ(OpenPopup(c.popup), nullptr);
        EXPECT_NE(Map(), nullptr);
    }
}

// The home's other ways out: the achievements and the book from the side column, the rating from the
// drawer; each opens what it names, and the share sends a picture of the map with the store link.
TEST_F(MenusLive, TheAchievementsBookRatingAndShareButtonsOfTheHomeScreenLeadWhereTheySay) {
    StorePlayer(ReturningPlayer(1));
    Open();
    ASSERT_NE(Map(), nullptr);
    struct Case {
        const char* button;
        bool inDrawer;
        ScreenNames opened;
        bool popup;
    };
    for (const Case& c : {Case{"homeAchievements", false, ScreenNames::AchivementScreen, false},
                          Case{"homeBook", false, ScreenNames::TutorialPopupScreen, true},
                          Case{"homeRate", true, ScreenNames::RateUS, true}}) {
        SCOPED_TRACE(c.button);
        if (c.inDrawer) {
            ASSERT_TRUE(game.Tap("homeSocial"));
            game.Step(0.5);
        }
        ASSERT_TRUE(game.Tap(c.button));
        game.Step(1.5);
        EXPECT_NE(c.popup ? OpenPopup(c.opened) : Shown(c.opened), nullptr);
        if (c.popup)
            UserInterface::instance()->DestryPopup(OpenPopup(c.opened), false, false, false);
        else
            UserInterface::instance()->SwitchScreen(ScreenNames::LevelSelectionScreen);
        ASSERT_TRUE(game.StepUntil([&] { return Map() != nullptr; }, 3));
        game.Step(1);
    }
    const QDir shared(QDir(services->dataFolder()).filePath("shared"));
    ASSERT_TRUE(game.Tap("homeShare"));
    ASSERT_TRUE(game.StepUntil([&] { return shared.entryList({"*.png"}).size() == 1; }, 2));
    const QStringList texts = shared.entryList({"*.txt"});
    ASSERT_EQ(texts.size(), 1);
    QFile text(shared.filePath(texts.front()));
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(text.readAll()).contains(platform::services().settings().links.store));
}

// The results of a won match share a picture with the store link, and Triple Coins asks for the
// advertisement that pays them; each is logged.
TEST_F(MenusLive, TheResultsShareAPictureAndTripleCoinsAsksForAnAdvertisement) {
    StorePlayer(ReturningPlayer(1));
    Open();
    EnterTharMatch();
    ASSERT_TRUE(game.StepUntil([&] { return LevelLoaded(7); }, 12));
    game.Step(0.5);
    EndMatch(State::WIN, 1);
    game.Step(5);
    ASSERT_NE(Shown(ScreenNames::GameOver), nullptr);
    const QDir shared(QDir(services->dataFolder()).filePath("shared"));
    ASSERT_TRUE(game.Tap("resultsShare"));
    ASSERT_TRUE(game.StepUntil([&] { return shared.entryList({"*.txt"}).size() == 1; }, 2));
    ASSERT_TRUE(game.Tap("resultsTriple"));
    game.Step(1);
    EXPECT_NE(OpenPopup(ScreenNames::AdLoadingPopup), nullptr);
    const auto events = shell_test::AnalyticsEvents(*services);
    for (const char* event : {"app_sharebutton_endgame_pressed", "Gameover_3xreward_click"})
        EXPECT_EQ(std::ranges::count(events, event), 1) << event;
}

TEST_F(MenusLive, ThePotsCoinsLandWithAPunchOfTheMapsCount) {
    StorePlayer(ReturningPlayer(1));
    Open();
    ASSERT_TRUE(game.Tap("homeDailyReward"));
    game.Step(1);
    ASSERT_TRUE(game.Tap("piggyClaim"));
    const int before = BoosterManager::instance()->GetCoinCount();
    ASSERT_TRUE(game.StepUntil([&] { return BoosterManager::instance()->GetCoinCount() > before; }, 6));
    game.Step(0.2);
    QQuickItem* count = game.Find("coinCount");
    ASSERT_TRUE(count);
    EXPECT_GT(count->scale(), 1.1);
    game.Step(1);
    EXPECT_DOUBLE_EQ(count->scale(), 1);
}

// The info button opens the book of slides on how to play, for a new player too, and its back leads to
// the map.
TEST_F(MenusLive, TheInfoButtonOpensTheHowToPlayBookAndItsBackLeadsToTheMap) {
    StorePlayer(ReturningPlayer(0));
    Open();
    ASSERT_NE(Map(), nullptr);
    menus_test::Shot(game, "home-info-button");
    ASSERT_TRUE(game.Tap("homeInfo"));
    game.Step(1.5);
    ASSERT_NE(Shown(ScreenNames::MenuTutorial), nullptr);
    EXPECT_EQ(Map(), nullptr);
    EXPECT_TRUE(game.Find("1 of 6"));
    menus_test::Shot(game, "menu-tutorial-from-home");
    ASSERT_TRUE(game.Tap("tutorialBack"));
    ASSERT_TRUE(game.StepUntil([&] { return Map() != nullptr; }, 3));
    EXPECT_EQ(Shown(ScreenNames::MenuTutorial), nullptr);
}

// The screens whose way back names home, the story book among them, lead to the map, which is home here.
TEST_F(MenusLive, AWayBackHomeLeadsToTheMap) {
    StorePlayer(ReturningPlayer(2));
    Open();
    UserInterface::instance()->SwitchScreen(ScreenNames::StoryPuzzleScreen);
    ASSERT_TRUE(game.StepUntil([&] { return Shown(ScreenNames::StoryPuzzleScreen) != nullptr; }, 3));
    UserInterface::instance()->SwitchScreen(ScreenNames::Home);
    ASSERT_TRUE(game.StepUntil([&] { return Map() != nullptr; }, 3));
    EXPECT_EQ(Shown(ScreenNames::StoryPuzzleScreen), nullptr);
}

TEST_F(MenusLive, TheHomeScreenLogsAnAchievementMilestoneOnceAndShowsTheDaysTimeLeft) {
    StorePlayer(Challenger(1));  // the first victory: one achievement complete
    Open();
    ASSERT_NE(Map(), nullptr);
    QQuickItem* timeText = game.Find("timeText");
    ASSERT_NE(timeText, nullptr);
    EXPECT_TRUE(
        QRegularExpression("^\\d\\d:\\d\\d:\\d\\d$").match(timeText->property("text").toString()).hasMatch())
        << timeText->property("text").toString().toStdString();
    // The home screen read the server's date: the day's countdown runs to the server's midnight.
    const QTime now = engine::clock().UtcNow().time();
    const int left = 86400 - now.msecsSinceStartOfDay() / 1000;
    EXPECT_NEAR(UserInterface::instance()->countdowns().dailyResetTime(), left, 3);
    Restart();
    const auto events = shell_test::AnalyticsEvents(*services);
    EXPECT_EQ(std::ranges::count(events, "Total_Missions_Complete_1"), 1);
}

TEST_F(MenusLive, TheLeaderboardButtonOffersASignInFirstAndThenShowsTheBoard) {
    StorePlayer(Challenger(1));
    Open();
    ASSERT_NE(Map(), nullptr);
    const auto boards = [&] {
        return std::ranges::count(services->headlessPresenter().sheets, QString("Leaderboard"),
                                  &platform::Sheet::title);
    };
    services->SetReachable(false);
    ASSERT_TRUE(game.Tap("homeLeaderboard"));
    game.Step(1);
    EXPECT_EQ(OpenPopup(ScreenNames::LeaderboardLoginPopup), nullptr) << "offline: only a sound";
    services->SetReachable(true);
    ASSERT_TRUE(game.Tap("homeLeaderboard"));
    game.Step(1);
    ASSERT_NE(OpenPopup(ScreenNames::LeaderboardLoginPopup), nullptr);
    EXPECT_EQ(boards(), 0);
    ASSERT_TRUE(game.Tap("offerClose"));
    game.Step(1.5);
    // Signed in with the games account (as the offer's sign-in would leave it): the board at once.
    auto* data = DataManager::instance();
    SaveData document = data->_saveData();
    document.isGooglePlayAuthValid = true;
    data->_saveData(document);
    ASSERT_TRUE(game.Tap("homeLeaderboard"));
    game.Step(0.5);
    EXPECT_EQ(boards(), 1);
    EXPECT_EQ(OpenPopup(ScreenNames::LeaderboardLoginPopup), nullptr);
}

TEST_F(MenusLive, TheLeaderboardTabIsSelectedWhileItsSignInOfferIsOpen) {
    StorePlayer(Challenger(1));
    Open();
    ASSERT_NE(Map(), nullptr);
    auto* bar = engine::FindFirst<MainMenuPanel>();
    using Tabs = MainMenuPanel::Tabs;
    services->SetReachable(false);
    ASSERT_TRUE(game.Tap("tabLeaderboard"));
    game.Step(1);
    EXPECT_EQ(OpenPopup(ScreenNames::LeaderboardLoginPopup), nullptr) << "offline: only a sound";
    EXPECT_EQ(bar->selectedTab(), Tabs::Battle);
    services->SetReachable(true);
    ASSERT_TRUE(game.Tap("tabLeaderboard"));
    game.Step(1);
    ASSERT_NE(OpenPopup(ScreenNames::LeaderboardLoginPopup), nullptr);
    EXPECT_EQ(bar->selectedTab(), Tabs::LeaderBoard);
    menus_test::Shot(game, "tab-bar-leaderboard-offer");
    // The offer's close gives the tab back to the screen shown.
    ASSERT_TRUE(game.Tap("offerClose"));
    game.Step(1.5);
    EXPECT_EQ(bar->selectedTab(), Tabs::Battle);
    // Signed in with the games account: the board at once, and the map stays.
    auto* data = DataManager::instance();
    SaveData document = data->_saveData();
    document.isGooglePlayAuthValid = true;
    data->_saveData(document);
    ASSERT_TRUE(game.Tap("tabLeaderboard"));
    game.Step(0.5);
    EXPECT_EQ(std::ranges::count(services->headlessPresenter().sheets, QString("Leaderboard"),
                                 &platform::Sheet::title),
              1);
    EXPECT_NE(Map(), nullptr);
}

TEST_F(MenusLive, TheBadgeShowsTheExperienceLeftAndTheDrawerOpensOnTheMailAddress) {
    const int required = profile::Levels().GetRequiredXP(3);
    Model model = ReturningPlayer(0);
    model._levelNumber = 3;
    const int earned = required / 4;
    model._xpScore = earned;
    StorePlayer(model);
    Open();
    EXPECT_TRUE(game.Find("Lv. 3: XP left " + QString::number(required - earned)));
    EXPECT_NEAR(game.Find("xpSlider")->property("value").toDouble(), double(earned) / required, 1e-4);
    // Experience paid while the map shows (the wheel's XP slot) reaches the badge within a second.
    liveops::ChangePlayer([](PlayerSaveData& m) { m._xpScore += 10; });
    game.Step(1.1);
    EXPECT_TRUE(game.Find("Lv. 3: XP left " + QString::number(required - earned - 10)));
    EXPECT_FALSE(game.Find("homeLeaderboard")) << "the leaderboard waits for the first win";
    EXPECT_FALSE(game.Find("homeMissions"));

    StorePlayer(ReturningPlayer(1));
    Restart();
    EXPECT_TRUE(game.Find("homeLeaderboard"));
    EXPECT_TRUE(game.Find("homeMissions"));
    ASSERT_TRUE(game.Tap("homeSocial"));
    game.Step(0.5);
    menus_test::Shot(game, "home-drawer-open");
    ASSERT_TRUE(game.Tap("homeMail"));
    EXPECT_EQ(services->headlessPresenter().toasts.back(),
              "Mail us at " + platform::services().settings().supportEmail + " ");
    ASSERT_TRUE(game.Tap("homeSocial"));
    game.Step(0.5);
    EXPECT_FALSE(game.Find("homeMail")) << "the drawer is closed again";
}

// The rays behind an unclaimed daily reward turn without end, and stay hidden once it is claimed; the
// streak button's turn carries its id.
TEST_F(MenusLive, TheRaysOfTheUnclaimedRewardsTurn) {
    for (const bool claimed : {false, true}) {
        Model model = ReturningPlayer(1);
        model.ftueClass.firstStartFtue = true;
        model.dailyRewardClaimed = claimed;
        StorePlayer(model);
        if (claimed)
            Restart();
        else
            Open();
        game.Step(1);
        QQuickItem* rays = game.Find("_dailyRewardShine");
        EXPECT_EQ(rays != nullptr, !claimed) << claimed;
        if (rays) {
            const double before = rays->rotation();
            game.Step(1);
            EXPECT_NEAR(std::abs(rays->rotation() - before), 180.0 / 7.5, 2) << "half a turn in 7.5 s";
        }
        EXPECT_TRUE(engine::IsTweening("shineHome"));
    }
}

// Each switch of the drawer flips and saves its setting and shows it struck through while off; turning one
// back on is logged.
TEST_F(MenusLive, TheDrawersSoundAndMusicSwitchesFlipTheSettings) {
    StorePlayer(ReturningPlayer(1));
    Open();
    ASSERT_TRUE(game.Tap("homeSocial"));
    game.Step(0.5);
    struct Case {
        const char* button;
        bool PlayerSaveData::*field;
        const char* event;
    };
    for (const Case& c : {Case{"homeSound", &PlayerSaveData::sfxMuted, "menu_sound_offbutton_pressed"},
                          Case{"homeMusic", &PlayerSaveData::musicMuted, "menu_music_offbutton_pressed"}}) {
        ASSERT_TRUE(game.Tap(c.button)) << c.button;
        game.Step(0.2);
        EXPECT_TRUE(Saved().*c.field) << c.button;
        EXPECT_TRUE(game.Find(c.button)->property("off").toBool()) << c.button;
        EXPECT_EQ(std::ranges::count(shell_test::AnalyticsEvents(*services), c.event), 0) << c.button;
        ASSERT_TRUE(game.Tap(c.button));
        game.Step(0.2);
        EXPECT_FALSE(Saved().*c.field) << c.button;
        EXPECT_FALSE(game.Find(c.button)->property("off").toBool()) << c.button;
        EXPECT_EQ(std::ranges::count(shell_test::AnalyticsEvents(*services), c.event), 1) << c.button;
    }
}

TEST_F(MenusLive, TheLevelUpChestIsTakenOnceAndAnEmptyOneRefuses) {
    Model model = ReturningPlayer(1);
    model.hasXPChest = true;
    model.xpChestCoins = 300;
    model.dailyRewardClaimed = true;  // claimed before the end of its wait was stored: the wait starts now
    StorePlayer(model);
    Open();
    game.Step(1.5);
    menus_test::Shot(game, "home-chest-and-sleeping-reward");
    const int coins = Coins();
    ASSERT_TRUE(game.Tap("homeLevelChest"));
    game.Step(1);
    EXPECT_FALSE(Saved().hasXPChest);
    EXPECT_EQ(Coins(), coins + 300);
    EXPECT_NE(Shown(ScreenNames::Reward), nullptr);
    UserInterface::instance()->SwitchScreen(ScreenNames::LevelSelectionScreen);
    game.Step(1);
    ASSERT_TRUE(game.Tap("homeLevelChest"));
    game.Step(1);
    EXPECT_EQ(Coins(), coins + 300);
    EXPECT_NE(Map(), nullptr);
}

// The challenge offers lie over the map outside the hub's popups; Back closes them as their way back does.
TEST_F(MenusLive, BackClosesAChallengesOfferAndLeavesTheMap) {
    StorePlayer(Challenger(6));
    Open();
    ASSERT_TRUE(game.StepUntil([&] { return game.Find("challengeStart"); }, 2)) << "no automatic offer";
    game.Step(1);
    ASSERT_TRUE(engine::PressBack());
    game.Step(1);
    EXPECT_FALSE(game.Find("challengeStart"));
    EXPECT_EQ(TabBarOpacity(), 1);
    ASSERT_TRUE(game.Tap("homeStreak"));
    game.Step(1);
    ASSERT_TRUE(game.Find("challengeStart"));
    ASSERT_TRUE(engine::PressBack());
    game.Step(1);
    EXPECT_FALSE(game.Find("challengeStart"));
    EXPECT_NE(Map(), nullptr);
    EXPECT_FALSE(Streak().isStarted());
}

// A challenge's button says "Ready" until its run starts and counts the run down while it lasts.
TEST_F(MenusLive, TheChallengeButtonsSayReadyUntilARunStartsThenCountItDown) {
    StorePlayer(Challenger(6));
    Open();
    ASSERT_TRUE(game.StepUntil([&] { return game.Find("challengeStart"); }, 2)) << "no automatic offer";
    game.Step(1);
    const auto timer = [&](const char* button) { return game.Find(button)->property("timer").toString(); };
    EXPECT_EQ(timer("homeRudid"), "Ready");
    EXPECT_EQ(timer("homeStreak"), "Ready");
    StartStreakByTaps();
    EXPECT_EQ(timer("homeRudid"), "Ready");
    EXPECT_TRUE(timer("homeStreak").startsWith("23:59:")) << timer("homeStreak").toStdString();
}

TEST_F(MenusLive, ALostMatchBreaksTheStreakRun) {
    StorePlayer(Challenger(6));
    Open();
    StartStreakByTaps();
    LoseTharMatch();
    ASSERT_TRUE(Streak().isIntialFail) << "a loss with no streak to lose still breaks the run";
    ASSERT_TRUE(game.Tap("giveUpButton"));
    ASSERT_TRUE(game.StepUntil([&] { return Map() != nullptr; }, 10));
    game.Step(1);
    ASSERT_TRUE(game.Tap("homeStreak"));
    game.Step(2);
    EXPECT_FALSE(Streak().isStarted());
    EXPECT_FALSE(Streak().isIntialFail);
}

TEST_F(MenusLive, ARewoundLossKeepsTheStreakRun) {
    Model model = Challenger(6);
    model.totalWinStreak = 0;
    StorePlayer(model);
    Open();
    StartStreakByTaps();
    BoosterManager::instance()->ModifyBoosterCounts(0, 0, 1, 0, false);
    LoseTharMatch();
    ASSERT_TRUE(Streak().isIntialFail);
    ASSERT_TRUE(game.Tap("rewindButton"));
    game.Step(1);
    ASSERT_TRUE(UserInterface::instance()->isRewind);
    EXPECT_FALSE(Streak().isIntialFail);
    EXPECT_TRUE(Streak().isStarted());
    Streak().CheckProgress();
    EXPECT_TRUE(Streak().isStarted());
}

}  // namespace
