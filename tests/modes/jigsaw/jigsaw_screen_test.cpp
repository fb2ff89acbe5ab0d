// The jigsaw list and puzzle on the hub, played by taps and real drags: the tutorial to its end, a puzzle
// assembled, left half-way, resumed after a restart, finished and rewarded once, the strip's scroll, and a
// list opened before the puzzles are loaded, which must not touch the records.
#include <nlohmann/json.hpp>

#include <QQuickItem>
#include <QRectF>
#include <set>

#include "core/audio_controller.h"
#include "core/dev_settings.h"
#include "core/engagement_manager.h"
#include "core/event_manager.h"
#include "engine/runtime/templates.h"
#include "liveops/booster_manager.h"
#include "liveops/live_features.h"
#include "liveops/reward_manager.h"
#include "match/user_data.h"
#include "menus/menus_shots.h"
#include "modes/jigsaw/jigsaw_game.h"
#include "modes/jigsaw/jigsaw_selection.h"
#include "platform/embedded/analytics.h"
#include "platform/services.h"
#include "shell/async_screen_loader.h"
#include "shell/model/data_manager.h"
#include "shell/model/save_store.h"
#include "shell/user_interface.h"
#include "support/game.h"
#include "support/pictures.h"
#include "support/scroll_shortcuts.h"

namespace {

class JigsawScreenTest : public testing::Test {
protected:
    JigsawScreenTest() {
        services = std::make_unique<platform::Services>(
            platform::ServicesOptions{.dataFolder = game.dataFolder().path()});
        platform::Services::MakeCurrent(services.get());
    }
    ~JigsawScreenTest() override {
        Close();
        platform::Services::MakeCurrent(nullptr);
    }

    static PlayerSaveData Player(int wins, int tutorialSteps) {
        PlayerSaveData model;
        model.isFTUECompleted = model.oftueGameCompleted = model.isProfileCreated = true;
        model.totalWins = wins;
        model.isJigsawFtuesCompleted = tutorialSteps;
        return model;
    }
    void StorePlayer(const PlayerSaveData& model) {
        SaveStore store({.preferences = &services->preferences(), .network = &services->reachability()});
        ASSERT_TRUE(store.WritePlayer(model));
    }
    // Starts the hub and its managers as a launch would, and waits for the puzzles to load.
    void Open() {
        managers = engine::Instantiate("ShellManagersFixture");
        managers.Add<DevSettings>();
        managers.Add<EngagementManager>();
        managers.Add<DataManager>();
        managers.Add<AudioController>();
        scene = engine::Instantiate("JigsawHubFixture");
        managers.Add<BoosterManager>();
        managers.Add<RewardManager>();
        managers.Add<LiveFeatures>();
        UserInterface::instance()->OnScreenSwitched = [this](ScreenNames s) { switches.push_back(s); };
        game.Step(0.5);
    }
    // Ends the run: the scene and managers go, as when the player closes the game.
    void Close() {
        if (scene) scene.Destroy();
        if (managers) managers.Destroy();
        scene = managers = {};
        game.Step(1.0 / 60);
    }
    JigsawLevelSelectionScreen* OpenList() {
        UserInterface::instance()->SwitchScreen(ScreenNames::JigSawLevelSelectionScreen);
        game.Step(1);
        return dynamic_cast<JigsawLevelSelectionScreen*>(Shown(ScreenNames::JigSawLevelSelectionScreen));
    }
    JigsawGameController* OpenPuzzle(int tile) {
        JigsawLevelSelectionScreen* list = OpenList();
        if (!list || !list->built()) return nullptr;
        list->StartGame(tile);
        game.Step(1.5);
        return dynamic_cast<JigsawGameController*>(Shown(ScreenNames::JigSawGameScreen));
    }
    BaseScreen* Shown(ScreenNames name) const {
        for (BaseScreen* screen : UserInterface::instance()->ShownScreens())
            if (screen->screenName() == name) return screen;
        return nullptr;
    }
    const PlayerSaveData& Model() const { return *UserInterface::instance()->runTimeData(); }
    size_t CountOf(const std::string& event) const {
        size_t n = 0;
        for (const QByteArray& line : services->analyticsLog().Lines()) {
            const auto entry = nlohmann::json::parse(line.toStdString());
            n += entry["sdk"] == "analytics" && entry["event"] == event ? 1 : 0;
        }
        return n;
    }

    // Drags a piece by a real drag from where it lies so that it comes to rest at a canvas point.
    bool DragPieceTo(JigsawGameController& screen, JigsawPiece& piece, QVector2D canvasPoint) {
        const QVector2D from = piece.widget().position();
        const QVector2D carry(0, 60);  // the piece rides above the finger
        const bool dragged = game.Drag(piece.node().get()->objectName(), canvasPoint - from - carry, 12);
        game.Step(0.1);
        (void)screen;
        return dragged;
    }
    bool PlacePiece(JigsawGameController& screen, JigsawPiece& piece) {
        return DragPieceTo(screen, piece, screen.boardWidget().ToCanvas(piece.requiredPos.toVector2D()));
    }
    // The piece in the strip's first slot, which is always in view.
    JigsawPiece* FirstInStrip(JigsawGameController& screen) {
        const int held = screen.scrolPanel.PieceInSlot(0);
        return held < 0 ? nullptr : screen.pieces[size_t(held)];
    }
    void Shot(const QString& state) { menus_test::Shot(game, state); }

    test::Game game;
    std::unique_ptr<platform::Services> services;
    engine::Node scene, managers;
    std::vector<ScreenNames> switches;
};

TEST_F(JigsawScreenTest, TheTutorialShowsThreePiecesAndThenFreesTheStrip) {
    StorePlayer(Player(0, 0));
    Open();
    JigsawLevelSelectionScreen* list = OpenList();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->built());
    Shot("jigsaw-list-first");
    EXPECT_EQ(Model()._jigsawLevelData.size(), 1u) << "the first puzzle's first batch opens at 0 wins";
    JigsawGameController* screen = OpenPuzzle(0);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->jigsawFtue.ftueRunning);
    ASSERT_EQ(screen->pieces.size(), 12u);
    Shot("jigsaw-tutorial");

    // A touch on a locked piece says so.
    auto* audio = AudioController::con();
    ASSERT_NE(audio, nullptr);
    ASSERT_TRUE(game.Tap(screen->pieces[1]->node().get()->objectName()));
    ASSERT_TRUE(audio->sfxAudioSource.Clip());
    EXPECT_EQ(audio->sfxAudioSource.Clip()->Address(), "sound/ui/locked");

    // Another piece is locked; the step's piece dropped off its place goes back to its slot.
    JigsawPiece* other = screen->pieces[5];
    const QVector2D otherAt = other->widget().position();
    DragPieceTo(*screen, *other, screen->boardWidget().ToCanvas(other->requiredPos.toVector2D()));
    EXPECT_FALSE(other->isSet);
    EXPECT_EQ(other->widget().position(), otherAt);
    JigsawPiece* first = screen->pieces[0];
    const QVector2D home = first->widget().position();
    DragPieceTo(*screen, *first, screen->boardWidget().ToCanvas(QVector2D(480, -480)) + QVector2D(300, 0));
    EXPECT_FALSE(first->isSet);
    EXPECT_LT((first->widget().position() - home).length(), 1.0f);

    for (int step = 0; step < 3; ++step) {
        ASSERT_TRUE(PlacePiece(*screen, *screen->pieces[size_t(step)])) << step;
        EXPECT_TRUE(screen->pieces[size_t(step)]->isSet) << step;
        EXPECT_EQ(Model().isJigsawFtuesCompleted, step + 1);
        game.Step(0.5);
    }
    EXPECT_FALSE(screen->jigsawFtue.ftueRunning);
    EXPECT_EQ(CountOf("Jigsaw_Ftue_Completed"), 1u);
    game.Step(1.2);
    // The slots are renumbered in row order: nine pieces in slots 0 to 8, none sharing one.
    EXPECT_EQ(screen->scrolPanel.placeHolderCount, 9);
    std::vector<int> ids;
    for (JigsawPiece* p : screen->pieces)
        if (!p->isSet) ids.push_back(p->draggableUI()->Id);
    std::ranges::sort(ids);
    EXPECT_EQ(ids, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    for (JigsawPiece* p : screen->pieces) EXPECT_FALSE(p->isLocked);
    EXPECT_EQ(Model()._jigsawLevelData[0].PiecesSet.size(), 3u);

    // A sideways drag in the strip scrolls it and lifts nothing.
    JigsawPiece* inStrip = FirstInStrip(*screen);
    ASSERT_NE(inStrip, nullptr);
    const double rowX = screen->stripRow().Get("x").toDouble();
    ASSERT_TRUE(game.Drag(inStrip->node().get()->objectName(), QVector2D(-400, 40), 10));
    game.Step(0.2);
    EXPECT_LT(screen->stripRow().Get("x").toDouble(), rowX - 300);
    EXPECT_FALSE(inStrip->isPickedUp);
    EXPECT_EQ(inStrip->state, PieceState::InBottomPlaceHolder);
    Shot("jigsaw-after-tutorial");

    // Back on the list the puzzle is under way: its tile asks for the pieces, not for wins.
    ASSERT_TRUE(game.Tap("backButton"));
    game.Step(1);
    list = dynamic_cast<JigsawLevelSelectionScreen*>(Shown(ScreenNames::JigSawLevelSelectionScreen));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->built());
    const engine::Node tile = list->JigsawPuzzles[0].preview.node();
    EXPECT_FALSE(engine::Widget(tile.Find("unlockText")).activeSelf());
    EXPECT_EQ(engine::Label(tile.Find("piecesProgressText")).text(), "Placed: 3");
}

TEST_F(JigsawScreenTest, APuzzleLeftHalfWayIsResumedAfterARestartAndPaysOnce) {
    StorePlayer(Player(4, 3));
    Open();
    JigsawGameController* screen = OpenPuzzle(0);
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->pieces.size(), 36u);
    for (int placed = 0; placed < 18; ++placed) {
        JigsawPiece* piece = FirstInStrip(*screen);
        ASSERT_NE(piece, nullptr);
        ASSERT_TRUE(PlacePiece(*screen, *piece));
        ASSERT_TRUE(piece->isSet) << placed;
        game.Step(1.1);
    }
    Shot("jigsaw-half-way");
    ASSERT_TRUE(game.Tap("backButton"));
    game.Step(1);
    Close();

    Open();
    screen = OpenPuzzle(0);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(std::ranges::count_if(screen->pieces, [](auto* p) { return p->isSet; }), 18);
    EXPECT_EQ(screen->scrolPanel.placeHolderCount, 18);
    for (int placed = 18; placed < 36; ++placed) {
        JigsawPiece* piece = FirstInStrip(*screen);
        ASSERT_NE(piece, nullptr);
        ASSERT_TRUE(PlacePiece(*screen, *piece));
        game.Step(1.1);
    }
    EXPECT_TRUE(screen->isComplete);
    EXPECT_EQ(Model().totalJigsawSolved, 1);
    EXPECT_EQ(CountOf("Total_Puzzles_Completed_1"), 1u);
    game.Step(0.8);
    Shot("jigsaw-finished");
    // The finished picture lands from ten times its size.
    const engine::Widget done(screen->node().Find("doneImage"));
    EXPECT_GT(done.localScale().x(), 5.0f);
    game.Step(2);
    EXPECT_FLOAT_EQ(done.localScale().x(), 1.0f);
    EXPECT_GT(done.alpha(), 0.99f);
    // The player leaves before the reward; it comes all the same, once.
    switches.clear();
    UserInterface::instance()->SwitchScreen(ScreenNames::LevelSelectionScreen);
    game.Step(8);
    EXPECT_EQ(CountOf("Reward_Claimed_Jigsaw"), 1u);
    EXPECT_NE(std::ranges::find(switches, ScreenNames::Reward), switches.end());

    // Opened again it shows the finished picture and pays nothing more.
    screen = OpenPuzzle(0);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->isComplete);
    // The finished picture sways and the way back shines, now and then.
    const engine::Widget picture(screen->node().Find("donePieceParent"));
    const engine::Widget backShine(screen->node().Find("backMat"));
    std::set<int> sway;
    double brightest = 0;
    for (int frame = 0; frame < 300; ++frame) {
        game.Step(1.0 / 30);
        sway.insert(int(std::lround(picture.anchoredPosition().x())));
        brightest = std::max(brightest, backShine.Get("shineLocation").toDouble());
    }
    EXPECT_GE(sway.size(), 5u);
    EXPECT_GT(brightest, 0.2);
    EXPECT_FALSE(game.Find("jigsawTestWin")) << "the testing canvas is a developer's";
    game.Step(1);
    EXPECT_EQ(CountOf("Reward_Claimed_Jigsaw"), 1u);
}

// The game stops right after the last piece, before the reward: the next opening of the list pays it, once.
TEST_F(JigsawScreenTest, AFinishBeforeAStopIsPaidWhenTheListOpensAgain) {
    PlayerSaveData model = Player(4, 3);
    model._jigsawLevelData.resize(1);
    for (int cell = 0; cell < 35; ++cell) model._jigsawLevelData[0].PiecesSet.push_back(cell);
    StorePlayer(model);
    Open();
    JigsawGameController* screen = OpenPuzzle(0);
    ASSERT_NE(screen, nullptr);
    JigsawPiece* last = FirstInStrip(*screen);
    ASSERT_NE(last, nullptr);
    ASSERT_TRUE(PlacePiece(*screen, *last));
    game.Step(2);
    EXPECT_TRUE(screen->isComplete);
    EXPECT_EQ(CountOf("Reward_Claimed_Jigsaw"), 0u);
    Close();

    Open();
    ASSERT_TRUE(OpenList());
    game.Step(2);
    EXPECT_EQ(CountOf("Reward_Claimed_Jigsaw"), 1u);
    ASSERT_TRUE(OpenList());
    game.Step(8);
    EXPECT_EQ(CountOf("Reward_Claimed_Jigsaw"), 1u);
}

// With only the first batch unlocked, placing its last piece turns the screen to waiting for wins. Each
// hint (paid for in the popup, which then raises the event) shows the picture for a while; after the last
// one the hint is gone, also when the puzzle is opened again.
TEST_F(JigsawScreenTest, TheLastUnlockedPieceWaitsForWinsAndHintsRunOut) {
    StorePlayer(Player(0, 3));
    Open();
    JigsawGameController* screen = OpenPuzzle(0);
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->pieces.size(), 12u);
    const engine::Widget unlockText(screen->node().Find("unlockText"));
    const engine::Particles sparks(screen->node().Find("sliderParticles"));
    float glowPeak = 0;
    for (int placed = 0; placed < 12; ++placed) {
        EXPECT_FALSE(unlockText.activeSelf());
        JigsawPiece* piece = FirstInStrip(*screen);
        ASSERT_NE(piece, nullptr);
        ASSERT_TRUE(PlacePiece(*screen, *piece));
        // The bar sparks as it grows, for as long as its shine runs along it.
        if (placed == 0) {
            EXPECT_TRUE(sparks.emitting());
            game.Step(11);
            EXPECT_FALSE(sparks.emitting());
        }
        // Once every unlocked piece is placed, the waiting line's glow swells once.
        const engine::Widget glow(screen->node().Find("comingSoonImageBg"));
        for (int frame = 0; frame < (placed == 11 ? 200 : 66); ++frame) {
            game.Step(1.0 / 60);
            if (placed == 11) {
                glowPeak = std::max(glowPeak, glow.alpha());
            } else {
                EXPECT_EQ(glow.alpha(), 0.0f);
            }
        }
    }
    EXPECT_GT(glowPeak, 0.7f);
    EXPECT_TRUE(unlockText.activeSelf());
    EXPECT_EQ(unlockText.Get("text").toString(),
              "Win <color=#A4FF00>2</color>          more to unlock 12 pieces");
    EXPECT_FALSE(screen->stripView().activeSelf());
    EXPECT_FALSE(screen->isComplete);
    EXPECT_LT(engine::Widget(screen->node().Find("comingSoonImageBg")).alpha(), 0.1f) << "and went";
    Shot("jigsaw-waiting");

    // While a hint can be had its button shines now and then.
    const engine::ShaderValues shine(screen->node().Find("hintShine"));
    float swept = 0;
    for (int frame = 0; frame < 150; ++frame) {
        game.Step(1.0 / 60);
        swept = std::max(swept, shine.GetFloat("_ShineLocation"));
    }
    EXPECT_GT(swept, 0.5f);

    // The first hint is bought by taps, the second raised as the purchase would.
    const engine::Widget hintPicture(screen->node().Find("hintJigsawImage"));
    BoosterManager::instance()->boosterCounts = {0, 0, 0, 1000};
    ASSERT_TRUE(game.Tap("hintButton"));
    game.Step(1);
    ASSERT_TRUE(game.Tap("hintBuy"));
    game.Step(1);
    EXPECT_EQ(BoosterManager::instance()->GetCoinCount(), 1000 - 300);
    EXPECT_EQ(Model()._jigsawLevelData[0].hintsLeft, 1);
    EXPECT_GT(hintPicture.alpha(), 0.9f);
    EXPECT_EQ(shine.GetFloat("_ShineLocation"), 0.0f) << "no shine while the hint runs";
    const engine::Widget ring(screen->node().Find("hintTimer"));
    EXPECT_TRUE(ring.activeSelf());
    const float shownFill = ring.Get("fillAmount").toFloat();
    EXPECT_LT(shownFill, 1.0f) << "the ring drains while the picture shows";
    Shot("jigsaw-hint");
    EXPECT_TRUE(screen->isHintUsed);
    game.Step(5);
    EXPECT_GT(ring.Get("fillAmount").toFloat(), 0.0f) << "and refills while the hint cools down";
    game.Step(6);
    EXPECT_LT(hintPicture.alpha(), 0.1f);
    EXPECT_FALSE(ring.activeSelf());
    EXPECT_FALSE(screen->isHintUsed) << "cooled down";
    EventManager::JigsawHintEventCaller();
    game.Step(6);
    EXPECT_EQ(Model()._jigsawLevelData[0].hintsLeft, 0);
    EXPECT_EQ(CountOf("Hint_Jigsaw_ButtonPressed"), 2u);
    EXPECT_TRUE(screen->isHintUsed);
    EXPECT_FALSE(game.Tap("hintButton")) << "no hint is offered again";

    ASSERT_TRUE(game.Tap("backButton"));
    game.Step(1);
    screen = OpenPuzzle(0);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->isHintUsed);
    EXPECT_FALSE(game.Tap("hintButton"));
    EXPECT_TRUE(engine::Widget(screen->node().Find("unlockText")).activeSelf());
}

// The list opens with the tiles in sight made and the rest over the next frames, each in its place; once
// made every puzzle has its tile, in table order, and the open one starts with the first tap it takes.
TEST_F(JigsawScreenTest, TheTilesOutOfSightFollowOverFramesInTheirPlaces) {
    StorePlayer(Player(0, 3));
    Open();
    UserInterface::instance()->SwitchScreen(ScreenNames::JigSawLevelSelectionScreen);
    JigsawLevelSelectionScreen* list = nullptr;
    ASSERT_TRUE(game.StepUntil(
        [&] {
            list = dynamic_cast<JigsawLevelSelectionScreen*>(Shown(ScreenNames::JigSawLevelSelectionScreen));
            return list && !list->JigsawPuzzles.empty();
        },
        2));
    const auto made = [&] {
        return std::ranges::count_if(list->JigsawPuzzles,
                                     [](const auto& p) { return bool(p.preview.node()); });
    };
    EXPECT_GT(made(), 0);
    EXPECT_LT(made(), std::ssize(list->JigsawPuzzles)) << "the tiles out of sight wait for the next frames";
    ASSERT_TRUE(game.StepUntil([&] { return list->built(); }, 1));
    const auto& puzzles = JigsawCsvReader::Shared().runtimeJigSawSOs;
    ASSERT_EQ(list->JigsawPuzzles.size(), puzzles.size());
    ASSERT_EQ(game.Find("contentRect")->childItems().size(), qsizetype(puzzles.size()));
    for (size_t i = 0; i < puzzles.size(); ++i) {
        const engine::Node tile = list->JigsawPuzzles[i].preview.node();
        EXPECT_EQ(list->JigsawPuzzles[i].sO, puzzles[i]);
        EXPECT_DOUBLE_EQ(qobject_cast<QQuickItem*>(tile.get())->y(), 650.0 * double(i));
        EXPECT_EQ(tile.get()->property("picture").toString(), puzzles[i]->normalSprite);
        EXPECT_EQ(engine::Label(tile.Find("puzzleIndexText")).text(), QString::number(i + 1));
        EXPECT_EQ(engine::Label(tile.Find("titleText")).text(), puzzles[i]->Header);
    }
    EXPECT_FALSE(list->JigsawPuzzles[0].preview.Get("locked").toBool());
    EXPECT_TRUE(list->JigsawPuzzles.back().preview.Get("locked").toBool());
    auto* first = qobject_cast<QQuickItem*>(list->JigsawPuzzles[0].preview.node().Find("tileButton").get());
    ASSERT_TRUE(game.StepUntil(
        [&] {
            game.Tap(first);
            return !switches.empty() && switches.back() == ScreenNames::JigSawGameScreen;
        },
        1));
}

// Every tile's title ends clear of the corner rosette of its frame, the longest shrunk to fit; its picture,
// its line of what to do next and its swords lie inside the frame's beads, clear of its corners and of each
// other.
TEST_F(JigsawScreenTest, EachTilesLinesKeepClearOfItsFrame) {
    StorePlayer(Player(0, 3));
    Open();
    JigsawLevelSelectionScreen* list = OpenList();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->built());
    ASSERT_FALSE(list->JigsawPuzzles.empty());
    for (const auto& puzzle : list->JigsawPuzzles) {
        auto* tile = qobject_cast<QQuickItem*>(puzzle.preview.node().get());
        auto* title = qobject_cast<QQuickItem*>(puzzle.preview.node().Find("titleText").get());
        ASSERT_TRUE(tile && title);
        // The rosette takes the frame's corner, 100 units of it.
        const double rightmost = title->x() + title->property("contentWidth").toReal();
        EXPECT_LE(rightmost, tile->width() - 100) << title->property("text").toString().toStdString();
        EXPECT_LE(title->x() + title->width(), tile->width() - 100);
        const auto part = [&](const char* name) {
            return qobject_cast<QQuickItem*>(puzzle.preview.node().Find(name).get());
        };
        for (const char* name : {"tileButton", "unlockText", "buttonSword"})
            test::ExpectInsideFrame(tile, part(name), name);
        const auto rectOf = [](const QQuickItem* item) {
            return QRectF(item->x(), item->y(), item->width(), item->height());
        };
        EXPECT_FALSE(rectOf(part("unlockText")).intersects(rectOf(part("buttonSword"))));
    }
}

// A puzzle locked by wins offers the way to the battles: its swords lead to the map, which becomes the
// home screen.
TEST_F(JigsawScreenTest, TheSwordsOfAPuzzleLockedByWinsLeadToTheBattles) {
    StorePlayer(Player(0, 3));
    Open();
    JigsawLevelSelectionScreen* list = OpenList();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->built());
    UserData::defaultHomeScreen = ScreenNames::JigSawLevelSelectionScreen;
    ASSERT_TRUE(game.Tap("buttonSword"));
    game.Step(1);
    EXPECT_NE(Shown(ScreenNames::LevelSelectionScreen), nullptr);
    EXPECT_EQ(Shown(ScreenNames::JigSawLevelSelectionScreen), nullptr);
    EXPECT_EQ(UserData::defaultHomeScreen, ScreenNames::LevelSelectionScreen);
}

TEST_F(JigsawScreenTest, TheListLeavesTheRecordsAloneUntilThePuzzlesAreLoaded) {
    PlayerSaveData player = Player(4, 3);
    player._jigsawLevelData.resize(1);
    player._jigsawLevelData[0].PiecesSet = {14, 15, 20, 21};
    StorePlayer(player);
    Open();
    AsyncScreenLoader& loader = *AsyncScreenLoader::instance();
    ASSERT_TRUE(loader.jigsawAssetsLoaded());
    loader.ReleaseJigsawAssets();
    loader.ReleaseJigsawAssets();
    EXPECT_TRUE(JigsawCsvReader::Shared().runtimeJigSawSOs.empty());

    // The list, opened without its pictures (as after a start that resumed a match), asks for them itself.
    UserInterface::instance()->SwitchScreen(ScreenNames::JigSawLevelSelectionScreen);
    JigsawLevelSelectionScreen* list = nullptr;
    ASSERT_TRUE(game.StepUntil(
        [&] {
            list = dynamic_cast<JigsawLevelSelectionScreen*>(Shown(ScreenNames::JigSawLevelSelectionScreen));
            return list != nullptr;
        },
        2));
    if (!list->built()) Shot("jigsaw-list-loading");
    EXPECT_EQ(Model()._jigsawLevelData.size(), 1u);
    EXPECT_EQ(Model()._jigsawLevelData[0].PiecesSet.size(), 4u);
    game.Step(1.5);
    EXPECT_TRUE(list->built()) << "nothing else loads the pictures after a resumed start";

    // A second load while the first is under way adds nothing twice.
    loader.LoadJigsawAssets();
    loader.LoadJigsawAssets();
    game.Step(1.5);
    EXPECT_EQ(JigsawCsvReader::Shared().jigSawSOs.size(), 10u);
    EXPECT_EQ(JigsawCsvReader::Shared().runtimeJigSawSOs.size(), 10u);
    EXPECT_TRUE(list->built());
    EXPECT_EQ(Model()._jigsawLevelData[0].PiecesSet.size(), 4u);
    Shot("jigsaw-list");
}

}  // namespace

namespace {

TEST_F(JigsawScreenTest, TheListsShortcutsComeWithAScrollByHandAndTheBusyTileBreathes) {
    PlayerSaveData player = Player(40, 3);
    player._jigsawLevelData.resize(1);
    player._jigsawLevelData[0].PiecesSet = {14, 15};
    StorePlayer(player);
    Open();
    JigsawLevelSelectionScreen* list = OpenList();
    ASSERT_TRUE(list && list->built());
    game.Step(1);  // the opening scroll has settled
    QQuickItem* view = game.Find("scrollView");
    ASSERT_NE(view, nullptr);
    auto position = [view] { return view->property("normalizedPosition").toDouble(); };
    const double opening = position();
    EXPECT_FALSE(game.Find("jigsawTop"));

    view->setProperty("normalizedPosition", 0.6);  // the list moved on towards its end
    game.Step(0.6);
    ASSERT_LT(position(), opening);
    test::ExpectScrollShortcuts(game, view, "jigsawBottom", 0, "jigsawTop", opening);

    // The puzzle under way pulses its border; a locked one stands still.
    const auto borderAlpha = [&](size_t tile) {
        return engine::Widget(list->JigsawPuzzles[tile].preview.node().Find("borderGlow")).alpha();
    };
    game.Step(0.5);
    EXPECT_LT(borderAlpha(0), 0.99f);
    EXPECT_FLOAT_EQ(borderAlpha(2), 1.0f);
}

}  // namespace
