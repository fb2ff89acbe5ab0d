// The scripted tutorial match, entered from its start screen and played by taps to its win: every face
// comes from the table, each turn is handed on once, and taps anywhere else at any step neither break nor
// stall it.
#include <QLineF>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <set>

#include "core/audio_controller.h"
#include "dice/dice3d_events.h"
#include "dice/match_dice.h"
#include "engine/core/clock.h"
#include "engine/data/random.h"
#include "first_run_fixture.h"
#include "match/board/cell_handler.h"
#include "match/game_controller.h"
#include "match/player_controller.h"
#include "match/user_data.h"
#include "platform/services.h"
#include "presentation/hud/game_hud.h"
#include "presentation/hud/player_ui.h"
#include "presentation/hud/power_slot.h"
#include "presentation/hud/turn_reminder.h"
#include "presentation/scenery/chariot_animation.h"
#include "roster/collection_directory.h"
#include "shell/hub_fixture.h"
#include "shell/profile/profile_tables.h"
#include "shell/user_interface.h"
#include "tutorials/entry/tutorial_entry.h"
#include "tutorials/script/ftue_dialogue_view.h"
#include "tutorials/script/ftue_manager.h"
#include "warriors/warrior_controller.h"

namespace tutorials_test {
namespace {

class ScriptedMatchTest : public FirstRunTest {
protected:
    // From the start screen's button into the tutorial's level.
    // A player who replays it from the home screen has met the help button, and has the match's menu.
    // One who replays it has a profile, and is paid his win through the reward chest.
    FtueManager* EnterTutorial(bool metHelp = false, bool replayed = false) {
        Launch();
        EXPECT_TRUE(WaitForScreen(ScreenNames::Login));
        if (metHelp || replayed) {
            PlayerSaveData model = UserInterface::instance()->playerSaveData();
            model.ftueClass.firstHelpButtonFtue = metHelp;
            model.isProfileCreated = replayed;
            UserInterface::instance()->SetPlayerSaveData(model);
        }
        UserInterface::instance()->SwitchScreen(ScreenNames::FtueScreen);
        EXPECT_TRUE(WaitForScreen(ScreenNames::FtueScreen, 3));
        EXPECT_TRUE(game.WaitUntil([&] { return game.Find("tutorialStart") != nullptr; }, 40));
        game.Step(1);
        EXPECT_TRUE(game.Tap("tutorialStart"));
        EXPECT_TRUE(game.StepUntil(
            [] { return GameController::instance() && !GameController::instance()->ActiveSeats().empty(); },
            20));
        return engine::FindFirst<FtueManager>();
    }
    static constexpr int kCardSettle = 90;  // frames for the card's lift and the finger
    std::vector<PowerType> cardsPlayed;
    std::vector<bool> greyedWhileTaught;
    int doublerTurn = -1, doublerFrom = -1;  // the turn of the Doubler's play, and the runner's cell then
    static int Runner() {
        return GameController::instance()->GetNonBotPlayer()->warriorControllers[0]->warCurrentIndex;
    }
    static bool GreyedNow() {
        PlayerUI* hand = Hand();
        return hand && hand->portrait().Get("grey").toDouble() > 0;
    }
    int cardWait = 0;
    static std::vector<CellHandler*> Castles() {
        std::vector<CellHandler*> cells;
        for (PlayerController* seat : GameController::instance()->ActiveSeats())
            cells.push_back(seat->tolvaneCell);
        return cells;
    }
    std::vector<bool> boxHints;  // the play box stood open with its line pulsing while a card was taught
    static QColor LabelColour() {
        return engine::Label(engine::Node(GameHUD::instance->playBox().node().Find("playBoxLabel"))).color();
    }
    bool PlayBoxHinting() {
        const QColor now = LabelColour();
        game.Step(0.3);
        return GameHUD::instance->playBox().alpha() > 0.99f && LabelColour() != now;
    }
    MatchDice* Dice() const { return dynamic_cast<MatchDice*>(GameController::instance()->activeDice); }
    static constexpr float kTutorialMusic = 0.075f;
    static float Music() { return AudioController::con()->musicAudioSource.Volume(); }
    static PlayerUI* Hand() { return GameHUD::instance ? GameHUD::instance->humanPanel() : nullptr; }
    static PowerSlot* PlayableCard() {
        PlayerUI* hand = Hand();
        if (hand && hand->handArea().alpha() >= 1 && hand->handArea().Get("enabled").toBool())
            for (PowerSlot* slot : hand->playerPowers)
                if (slot->isPlayable() && !slot->isPlayed()) return slot;
        return nullptr;
    }
    // A card as the tutorial teaches it: Doubler lifted by a tap and played with Use, Arrows and Revive
    // dragged onto the play box.
    void PlayCard(PowerSlot& card) {
        const QString name = card.node().name();
        greyedWhileTaught.push_back(GreyedNow());
        if (card.powerType == PowerType::Doubler) {
            doublerTurn = engine::FindFirst<FtueManager>()->currentTurn;
            doublerFrom = Runner();
            EXPECT_TRUE(game.Tap(name));
            EXPECT_TRUE(game.StepUntil([&] { return game.Find("Use") != nullptr; }, 3));
            EXPECT_TRUE(game.Tap("Use"));
        } else {
            EXPECT_TRUE(game.Tap(name));
            game.Step(0.5);
            EXPECT_FALSE(card.isSelected()) << "a dragged card is not lifted by a tap";
            boxHints.push_back(PlayBoxHinting());
            EXPECT_TRUE(
                game.Drag(name, GameHUD::instance->playBox().position() - card.rect().position(), 10));
        }
        cardsPlayed.push_back(card.powerType);
    }
    // The player's part of a turn: the card the script offers, the dice, then the first warrior that may
    // move.
    void PlayTurn() {
        GameController* match = GameController::instance();
        PlayerController* you = match ? match->GetNonBotPlayer() : nullptr;
        if (!you || match->GetCurrentPlayer() != you) return;
        if (PowerSlot* card = PlayableCard(); card && ++cardWait > kCardSettle) {
            cardWait = 0;
            PlayCard(*card);
            return;
        }
        if (Dice()->interactable) {
            Dice()->Tap();
            return;
        }
        for (WarriorController* w : you->warriorControllers)
            if (w->canMove) {
                w->OnWarriorClicked();
                return;
            }
    }
};

TEST_F(ScriptedMatchTest, PlayedByTapsTheScriptReachesItsWinWithEveryFaceFromTheTable) {
    FtueManager* script = EnterTutorial(true);
    ASSERT_TRUE(script);
    ASSERT_TRUE(game.StepUntil([&] { return GameHUD::instance != nullptr; }, 10));
    const QColor labelColour = LabelColour();
    std::map<int, int> thrown;  // the face rigged last in each turn
    std::set<PowerType> botCards;
    int doubledTo = -1;
    int bannerTurn = -1;              // the turn in which the castles' banners first fly
    std::vector<int> lines;           // the sage's lines, in the order they are spoken
    std::map<int, bool> menuAnswers;  // whether the menu answered, last seen in each turn
    const std::vector<CellHandler*> castles = Castles();
    std::set<float> musicVolumes;  // the music's volume, seen all through the match
    std::set<float> speeds;        // the game's time scale, likewise
    const bool won = game.StepUntil(
        [&] {
            if (UserData::gamestate != UserData::GameState::NA) return true;
            musicVolumes.insert(Music());
            speeds.insert(engine::clock().TimeScale());
            thrown[script->currentTurn] = Dice()->FtueRollValue + 1;
            if (bannerTurn < 0 && engine::Node3D(castles.front()->node()).Get("bannerRise").toFloat() >= 1)
                bannerTurn = script->currentTurn;
            if (lines.empty() || lines.back() != script->view->currentDialogue)
                lines.push_back(script->view->currentDialogue);
            if (QQuickItem* menu = game.Find("hamburger"))
                menuAnswers[script->currentTurn] =
                    menu->property("interactable").toBool() && menu->opacity() >= 1;
            // The roll after the Doubler's play moves twice its face.
            if (doublerTurn >= 0 && script->currentTurn == doublerTurn + 2 && doubledTo < 0)
                doubledTo = Runner();
            for (PlayerController* seat : GameController::instance()->ActiveSeats())
                if (seat->isPlayerBot() && seat->playerCurrentPowerClicked != PowerType::NA)
                    botCards.insert(seat->playerCurrentPowerClicked);
            PlayTurn();
            return false;
        },
        900);
    ASSERT_TRUE(won) << "the script stalled at turn " << script->currentTurn;
    EXPECT_EQ(UserData::gamestate, UserData::GameState::WIN);
    EXPECT_EQ(UserData::rank, 1);
    EXPECT_EQ(musicVolumes, std::set<float>{kTutorialMusic}) << "the music stays low under the sage's lines";
    EXPECT_TRUE(speeds.contains(1.2f)) << "the tutorial plays at its own pace";
    EXPECT_FALSE(speeds.contains(1.4f)) << "not at an ordinary match's";
    game.Step(0.5);
    EXPECT_GT(Music(), kTutorialMusic) << "and comes back once the match is won";
    const int last = int(script->turnDetails().size()) - 2;  // one spare entry
    EXPECT_EQ(script->currentTurn, last);
    std::map<int, int> table;
    for (int k = 0; k <= last; ++k) table[k] = script->turnDetails()[size_t(k)].DiceValue;
    EXPECT_EQ(thrown, table) << "each turn throws its own entry's face";
    EXPECT_TRUE(botCards.empty()) << "the table gives the bot no card";
    ASSERT_GE(doublerTurn, 0);
    EXPECT_EQ(doubledTo - doublerFrom, 2 * script->turnDetails()[size_t(doublerTurn + 1)].DiceValue);
    EXPECT_EQ(cardsPlayed, (std::vector<PowerType>{PowerType::Doubler, PowerType::Arrows, PowerType::Revive}))
        << "the player plays each card taught, once";
    EXPECT_EQ(greyedWhileTaught, (std::vector<bool>{false, true, true}))
        << "only a dragged card greys the HUD while it is taught";
    EXPECT_FALSE(GreyedNow()) << "the HUD has its colour back";
    EXPECT_EQ(bannerTurn, doublerTurn + 1) << "the banners rise in the doubled raid's turn";
    for (CellHandler* castle : castles) {
        EXPECT_FLOAT_EQ(engine::Node3D(castle->node()).Get("bannerRise").toFloat(), 1);
        EXPECT_TRUE(engine::Node3D(castle->node()).Get("bannerBeam").toBool());
    }
    EXPECT_EQ(lines, (std::vector<int>{0, 1, 2, 3, 4, 7, 8, 10, 11, 12, 13}))
        << "the banner's line follows the card's, and the sage never reaches a line that replays the opening";
    EXPECT_FALSE(menuAnswers[1]) << "the menu is dimmed while the first lessons run";
    EXPECT_TRUE(menuAnswers[int(script->turnDetails().size()) - 2]) << "and answers again once they are over";
    EXPECT_EQ(boxHints, (std::vector<bool>{true, true}));
    if (GameHUD::instance) {
        EXPECT_EQ(LabelColour(), labelColour) << "the play box's line has its own colour back";
    }
    const auto events = shell_test::AnalyticsEvents(*start.services);
    EXPECT_EQ(std::count(events.begin(), events.end(), "FTUE_Complete_Under5Min"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "FTUE_WINBannerGodRays"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "FTUE_FirstCapture"), 1);
    for (const char* lesson : {"FTUE_DoublerComplete", "FTUE_FirstPowerUsed", "FTUE_SecondCapture_Complete"})
        EXPECT_EQ(std::count(events.begin(), events.end(), lesson), 1) << lesson;
    EXPECT_EQ(std::count(events.begin(), events.end(), "FTUE_FirstDiceButtonClick"), 1)
        << "only the first turn's throw is counted";
}

// The opening: while the screen is clear before it, the board shows only its forts and castles; then the
// warriors drop, the names come up while the track rises, and the sage speaks once it stands.
TEST_F(ScriptedMatchTest, TheTrackRisesAndTheNamesComeUpBeforeTheSageSpeaks) {
    ASSERT_TRUE(EnterTutorial());
    GameController* match = GameController::instance();
    ASSERT_TRUE(game.StepUntil([&] { return match->GameStarted; }, 30));
    game.Step(1);
    PlayerController* you = match->GetNonBotPlayer();
    const engine::Node3D model = you->warriorControllers.front()->warriorModel;
    const float waiting = model.localPosition().y();
    CellHandler* cell = you->warriorControllers.front()->paths.front().at(5);
    const engine::Node3D node(cell->node());
    const float sunk = node.localPosition().y();
    auto* panel = dynamic_cast<PlayerUI*>(you->playerUI);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(Shows(panel->shownName())) << "the name waits for the warriors' drop";
    ASSERT_FALSE(match->isGameStarted);
    ASSERT_TRUE(game.StepUntil([&] { return match->isGameStarted; }, 30));
    game.Step(0.05);
    EXPECT_FALSE(Shows(panel->shownName()));
    const QString firstLine = "_dialogueText";  // the sage's line, seen once his box shows
    EXPECT_FALSE(Shows(firstLine));
    ASSERT_TRUE(
        game.StepUntil([&] { return Shows(firstLine) || GameController::instance()->isFirstTurnPlayed; }, 6));
    EXPECT_GT(node.localPosition().y(), sunk + 0.5f) << "the cell has risen to its place";
    EXPECT_LT(model.localPosition().y(), waiting - 10) << "the warrior has come down from out of sight";
    EXPECT_TRUE(Shows(panel->shownName()));
    EXPECT_FALSE(GameHUD::instance->opponentPanels().front()->progressShown().isEmpty())
        << "the rival's steps are counted before the first roll";
    // The scene comes alive: the chariot, which a tutorial does not start by itself, rides the dunes.
    auto* chariot = engine::FindFirst<ChariotAnimation>();
    ASSERT_NE(chariot, nullptr);
    EXPECT_TRUE(chariot->playing());
    const engine::Node3D prop(chariot->node());
    EXPECT_TRUE(game.StepUntil([&] { return prop.Get("riding").toBool(); }, 90)) << "a ride every 83 s";
    EXPECT_TRUE(game.StepUntil([&] { return prop.Get("ride").toFloat() > 0.5f; }, 10));
}

// The die wears the player's dice skin from the collections (a new player's is Marble).
TEST_F(ScriptedMatchTest, TheDieWearsThePlayersDiceSkin) {
    ASSERT_TRUE(EnterTutorial());
    ASSERT_TRUE(game.StepUntil(
        [&] {
            PlayTurn();
            return GameController::instance()->isFirstTurnPlayed;
        },
        120));
    const Dice3dEvents* die = engine::FindFirst<Dice3dEvents>();
    ASSERT_NE(die, nullptr);
    const CollectionDirectory::DiceSkins* marble = Collections().Dice(DiceType::Marble);
    ASSERT_NE(marble, nullptr);
    EXPECT_EQ(engine::Node3D(die->node()).Get("faceColour").value<QColor>(), marble->Mat);
    EXPECT_EQ(engine::Node3D(die->node()).Get("pipColour").value<QColor>(), marble->dotsMat);
}

TEST_F(ScriptedMatchTest, TapsAnywhereElseNeitherBreakNorStallIt) {
    FtueManager* script = EnterTutorial();
    ASSERT_TRUE(script);
    engine::Random taps(11);
    int frame = 0;
    const bool won = game.StepUntil(
        [&] {
            if (UserData::gamestate != UserData::GameState::NA) return true;
            if (++frame % 7 == 0) game.TapAt({float(taps.Range(0, 1080)), float(taps.Range(0, 2340))});
            if (frame % 3 == 0) PlayTurn();
            return false;
        },
        900);
    ASSERT_TRUE(won) << "the script stalled at turn " << script->currentTurn << " banner "
                     << GameController::instance()->winBannerShown << " runner " << Runner() << " line "
                     << script->view->currentDialogue;
    EXPECT_EQ(UserData::gamestate, UserData::GameState::WIN);
}

// A new player reads the sage before he rolls, and may take his time choosing a warrior: no turn of the
// script runs out while he does.
TEST_F(ScriptedMatchTest, TheRollWaitsForTheSageAndThenThrowsTheScriptsSix) {
    FtueManager* script = EnterTutorial();
    ASSERT_TRUE(script);
    ASSERT_TRUE(game.StepUntil([&] { return GameController::instance()->isGameStarted; }, 30));
    bool early = false;
    ASSERT_TRUE(game.StepUntil(
        [&] {
            if (!Shows("_dialogueText")) early = early || Dice()->interactable;
            Dice()->Tap();  // a player impatient from the start
            PlayTurn();
            return script->view->currentDialogue == 1;
        },
        40));
    EXPECT_FALSE(early) << "the dice answered before the sage had spoken";
    const auto& warriors = GameController::instance()->GetNonBotPlayer()->warriorControllers;
    EXPECT_TRUE(std::ranges::any_of(warriors, [](const WarriorController* w) {
        return w->warriorReleasedOnlyOnce;
    })) << "the first throw is the script's six, which sends a warrior out";
}

// While the sage points at the dice, his tint leaves the dice button in sight.
TEST_F(ScriptedMatchTest, TheSagesTintLeavesTheDiceHePointsAtInSight) {
    FtueManager* script = EnterTutorial();
    ASSERT_TRUE(script);
    ASSERT_TRUE(game.StepUntil([&] { return Dice()->interactable; }, 30));
    game.Step(0.6);
    QQuickItem* spot = game.Find("tintSpot");
    ASSERT_NE(spot, nullptr);
    EXPECT_TRUE(script->view->spotlit());
    auto* button = qobject_cast<QQuickItem*>(Hand()->diceArea().object());
    ASSERT_NE(button, nullptr);
    const QRectF window = spot->mapRectToScene(spot->boundingRect());
    const QRectF target = button->mapRectToScene(button->boundingRect());
    EXPECT_LT(QLineF(window.center(), target.center()).length(), 2) << "the window is on the button";
    EXPECT_GT(window.width(), target.width()) << "and wider than it";
    Dice()->Tap();
    ASSERT_TRUE(game.StepUntil([&] { return !script->view->spotlit(); }, 5)) << "the throw clears it";
}

// Forfeited from the menu, the tutorial gives the music back its own volume.
TEST_F(ScriptedMatchTest, AForfeitedTutorialGivesTheMusicBack) {
    FtueManager* script = EnterTutorial();
    ASSERT_TRUE(script);
    ASSERT_TRUE(game.StepUntil([&] { return Dice()->interactable; }, 30));
    EXPECT_FLOAT_EQ(Music(), kTutorialMusic);
    GameController::instance()->GameOver(true, false);
    game.Step(0.5);
    EXPECT_GT(Music(), kTutorialMusic);
    EXPECT_FALSE(AudioController::con()->MusicVolumeHeld());
}

// Lost (the developer's key), the tutorial ends under the results' offers: none of the sage stays over them.
TEST_F(ScriptedMatchTest, ALostTutorialTakesTheSageAwayFromWhatFollows) {
    FtueManager* script = EnterTutorial();
    ASSERT_TRUE(script);
    ASSERT_TRUE(game.StepUntil([&] { return Shows("_dialogueText") && script->view->spotlit(); }, 30));
    UserData::gamestate = UserData::GameState::LOST;
    GameController::instance()->GameOver(false, true);
    game.Step(0.1);
    EXPECT_FALSE(Shows("_dialogueText"));
    EXPECT_FALSE(script->view->spotlit());
    EXPECT_GT(Music(), kTutorialMusic);
    ASSERT_TRUE(WaitForScreen(ScreenNames::GameOver, 10));
    EXPECT_FALSE(Shows("_dialogueText"));
}

// Replayed by a player who has completed it, the tutorial keeps the result its end was given, turns the board
// grey and leads to the results, or back to the menus when it was quit. The first time, any end is a win.
struct TutorialEnd {
    bool completed, quit;
    UserData::GameState given, recorded;
    ScreenNames next;
};

class TutorialEndTest : public ScriptedMatchTest, public testing::WithParamInterface<TutorialEnd> {};

TEST_P(TutorialEndTest, ItKeepsOrGivesItsResultTurnsGreyAndLeadsOn) {
    const TutorialEnd& c = GetParam();
    ASSERT_TRUE(EnterTutorial());
    PlayerSaveData model = UserInterface::instance()->playerSaveData();
    model.isFTUECompleted = c.completed;
    UserInterface::instance()->SetPlayerSaveData(model);
    ASSERT_TRUE(game.StepUntil([&] { return Dice()->interactable; }, 30));
    const QPointer<QObject> arena = game.Find("arena");
    ASSERT_NE(arena, nullptr);
    UserData::gamestate = c.given;
    GameController::instance()->GameOver(c.quit, !c.quit);
    EXPECT_EQ(UserData::gamestate, c.recorded);
    EXPECT_EQ(UserData::rank, 1);
    EXPECT_TRUE(WaitForScreen(c.next, 10));
    // The results lie over the level, which the way back to the menus unloads.
    const auto grey = [&] { return arena && arena->property("greyWeight").toDouble() >= 1; };
    if (c.next == ScreenNames::GameOver) {
        EXPECT_TRUE(game.StepUntil(grey, 3));
    }
}

using enum UserData::GameState;
INSTANTIATE_TEST_SUITE_P(Ends, TutorialEndTest,
                         testing::Values(TutorialEnd{true, true, NA, QUIT, ScreenNames::Loading},
                                         TutorialEnd{true, false, LOST, LOST, ScreenNames::GameOver},
                                         TutorialEnd{false, true, NA, WIN, ScreenNames::GameOver}),
                         [](const testing::TestParamInfo<TutorialEnd>& info) {
                             return std::string(info.param.completed ? "Replayed" : "FirstTime") +
                                    (info.param.quit ? "Quit" : "Ended");
                         });

TEST_F(ScriptedMatchTest, APlayerWhoTakesHisTimeLosesNoTurn) {
    FtueManager* script = EnterTutorial();
    ASSERT_TRUE(script);
    ASSERT_TRUE(game.StepUntil([&] { return Dice()->interactable; }, 30));
    game.Step(40);
    Dice()->Tap();
    game.Step(40);
    const bool won = game.StepUntil(
        [&] {
            PlayTurn();
            return UserData::gamestate != UserData::GameState::NA;
        },
        900);
    ASSERT_TRUE(won) << "the script stalled at turn " << script->currentTurn;
    EXPECT_EQ(UserData::gamestate, UserData::GameState::WIN);
}

// The results of the won tutorial and the reward chest after them name the same experience, the one that
// was granted.
TEST_F(ScriptedMatchTest, ItsResultsAndItsChestShowTheExperienceGranted) {
    FtueManager* script = EnterTutorial(false, true);
    ASSERT_TRUE(script);
    auto total = [] {
        const PlayerSaveData& model = *UserInterface::instance()->runTimeData();
        return profile::Levels().GetXPForLevel(model._levelNumber) + model._xpScore;
    };
    const int before = total();
    ASSERT_TRUE(game.StepUntil(
        [&] {
            PlayTurn();
            return UserData::gamestate != UserData::GameState::NA;
        },
        900));
    ASSERT_TRUE(WaitForScreen(ScreenNames::GameOver, 10));
    ASSERT_TRUE(game.StepUntil([&] { return Shows("resultsContinue"); }, 10));
    const int granted = total() - before;
    ASSERT_GT(granted, 0);
    EXPECT_TRUE(game.Find("XP + " + QString::number(granted)));
    ASSERT_TRUE(game.Tap("resultsContinue"));
    EXPECT_TRUE(game.StepUntil([&] { return game.Find("x" + QString::number(granted)); }, 10))
        << "the chest shows what the results showed";
}

// A player who waits at the Revive lesson is reminded of the card he is taught, never of the dice that it
// holds back.
TEST_F(ScriptedMatchTest, TheReminderAtTheReviveLessonAsksForTheCardAndNotForARoll) {
    FtueManager* script = EnterTutorial();
    ASSERT_TRUE(script);
    const bool reached = game.StepUntil(
        [&] {
            if (PowerSlot* card = PlayableCard(); card && card->powerType == PowerType::Revive) return true;
            PlayTurn();
            return UserData::gamestate != UserData::GameState::NA;
        },
        900);
    ASSERT_TRUE(reached && UserData::gamestate == UserData::GameState::NA) << "no Revive lesson";
    auto* banner = engine::FindFirst<UserPromptTextAnimation>();
    ASSERT_TRUE(banner);
    std::set<std::string> asked;
    game.StepUntil(
        [&] {
            EXPECT_TRUE(PlayableCard()) << "the lesson waits for its card";
            if (banner->showing() && !Dice()->interactable) asked.insert(banner->shownText().toStdString());
            return false;
        },
        30);
    EXPECT_EQ(asked, std::set<std::string>{"Play the card"});
}

// Played otherwise than the script expects, the board may hold no captured warrior when the Revive lesson
// comes. Its card then brings nobody back, and the turn goes on to the win.
TEST_F(ScriptedMatchTest, ARevivePlayedWithNobodyToBringBackLetsTheTurnGoOn) {
    FtueManager* script = EnterTutorial();
    ASSERT_TRUE(script);
    GameController* match = GameController::instance();
    bool cleared = false;
    const bool won = game.StepUntil(
        [&] {
            if (UserData::gamestate != UserData::GameState::NA) return true;
            if (!cleared && script->currentTurn == 16 &&
                match->GetCurrentPlayer() == match->GetNonBotPlayer()) {
                for (WarriorController* w : match->GetNonBotPlayer()->warriorControllers)
                    w->captureData.isCapture = false;
                cleared = true;
            }
            PlayTurn();
            return false;
        },
        900);
    ASSERT_TRUE(cleared);
    EXPECT_TRUE(won) << "the script stalled at turn " << script->currentTurn;
}

TEST_F(ScriptedMatchTest, ItsTimeIsCountedFromTheMatchStartAndNotLeftAtZero) {
    FtueManager* script = EnterTutorial();
    ASSERT_TRUE(script);
    ASSERT_TRUE(game.StepUntil([&] { return script->timeInSec() > 0; }, 60));
    const float early = script->timeInSec();
    game.Step(5);
    EXPECT_NEAR(script->timeInSec() - early, 5, 0.1);
}

}  // namespace
}  // namespace tutorials_test
