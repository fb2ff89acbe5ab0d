// The match HUD on Thar's real board: the panels bound to the seats, the player's turn and its timer, the
// dice button, and the hand of cards played by tap and by drag.
#include <gtest/gtest.h>

#include <QQuickItem>

#include "core/constant_vars.h"
#include "core/event_manager.h"
#include "dice/match_dice.h"
#include "engine/core/clock.h"
#include "engine/core/content.h"
#include "engine/runtime/node3d.h"
#include "match/board/cell_handler.h"
#include "match/board/cells_manager.h"
#include "match/game_controller.h"
#include "match/player_controller.h"
#include "presentation/cameras/camera_controller.h"
#include "presentation/cameras/swipe_manager.h"
#include "presentation/effects/fps_benchmark.h"
#include "presentation/effects/graphics_quality.h"
#include "presentation/hud/game_hud.h"
#include "presentation/hud/hud_fixture.h"
#include "presentation/hud/player_ui.h"
#include "presentation/hud/power_card.h"
#include "presentation/hud/power_slot.h"
#include "presentation/hud/selection_manager.h"
#include "presentation/pause/pause_hud.h"
#include "shell/profile/profile_tables.h"

namespace {

TEST_F(MatchHud, PanelsShowEachSeatAndTheDiceButtonRollsOnlyOnThePlayersTurn) {
    Load({PowerType::Doubler, PowerType::PlusThree});
    ASSERT_EQ(hud->opponentPanels().front()->GetPlayerController(), driver->ActiveSeats().at(1));
    EXPECT_EQ(Panel().GetPlayerController(), &You());
    EXPECT_EQ(Panel().playerPowers.size(), 2u) << "one slot per card held";
    ASSERT_TRUE(StepToFirstTurn());
    // Every panel counts its seat's steps from the first turn on, not only once a turn has been played.
    for (PlayerUI* panel : {&Panel(), hud->opponentPanels().front()}) {
        const ProgressCalculator& steps = panel->GetPlayerController()->progressCalculator;
        EXPECT_EQ(panel->progressShown(), QString("0/%1").arg(steps.totalCellCount()));
    }
    ASSERT_TRUE(StepToPlayersRoll());
    SaveShot("hud-players-turn");
    const int throws = dice->throws;
    ASSERT_TRUE(game.Tap("diceButton"));
    EXPECT_EQ(dice->throws, throws + 1);
    game.Step(0.05);
    EXPECT_FALSE(Panel().diceLive()) << "one roll per offer";
    EXPECT_FALSE(game.Tap("diceButton") && dice->throws > throws + 1);
}

// A match that ends leaves nothing to tap: the dice go dead, the hand goes, and the HUD fades out before
// the result is shown.
TEST_F(MatchHud, TheHudFadesOutAsTheMatchEnds) {
    Load({PowerType::Doubler});
    ASSERT_TRUE(StepToPlayersRoll());
    ASSERT_TRUE(Panel().diceLive());
    QQuickItem* panel = game.Find("playerPanel");
    ASSERT_NE(panel, nullptr);
    driver->GameOver(true, false);
    EXPECT_FALSE(Panel().diceLive());
    EXPECT_FALSE(Panel().handArea().activeSelf());
    EXPECT_FALSE(game.Tap(Card(0).node().name()));
    game.Step(0.45);
    EXPECT_LT(panel->opacity(), 0.2);
}

// After the end the board keeps its colour a moment, then turns grey in half a second of real time, drawn at
// the low level without touching the stored one; the HUD, its menu included, takes no taps meanwhile.
TEST_F(MatchHud, TheBoardTurnsGreyAfterTheEndWhileTheHudTakesNoTaps) {
    Load({});
    ASSERT_TRUE(StepToFirstTurn());
    QObject* arena = scene.root().Find("arena").get();
    const auto weight = [&] { return arena->property("greyWeight").toDouble(); };
    const bool topView = arena->property("topView").toBool();
    driver->GameOver(true, false);
    EXPECT_FALSE(arena->property("highQuality").toBool());
    EXPECT_EQ(GraphicsQuality::Current(), GraphicsQuality::kHigh) << "the stored level stays";
    EXPECT_TRUE(game.Tap("cameraToggleButton"));
    EXPECT_TRUE(game.Tap("hamburgerButton"));
    game.Step(0.6);
    EXPECT_EQ(arena->property("topView").toBool(), topView) << "the camera button is dead";
    EXPECT_FALSE(engine::FindFirst<PauseHud>()->isOpen()) << "the menu does not open";
    engine::clock().SetTimeScale(4);  // the grey follows real time, whatever the game's speed
    game.Step(0.8);
    EXPECT_DOUBLE_EQ(weight(), 0) << "the colour holds for a moment";
    game.Step(0.3);
    EXPECT_GT(weight(), 0);
    EXPECT_LT(weight(), 1);
    game.Step(0.5);
    EXPECT_DOUBLE_EQ(weight(), 1);
    SaveShot("hud-match-end-grey");
    driver->EnableGrayMode(false);
    EXPECT_DOUBLE_EQ(weight(), 0);
}

}  // namespace

namespace {

// The card's slot once it has flown, dissolved and been handed over.
bool HandedOver(const PlayerUI& panel, const PowerSlot& card) {
    return std::ranges::find(panel.usedPowers, &card) != panel.usedPowers.end();
}

TEST_F(MatchHud, ACardTappedThenUsedFliesDissolvesAndArmsTheRoll) {
    Load({PowerType::PlusThree, PowerType::Doubler});
    ASSERT_TRUE(StepToPlayersRoll());
    PowerSlot& doubler = Card(1);  // drawn over the first card
    ASSERT_EQ(doubler.powerType, PowerType::Doubler);
    ASSERT_TRUE(doubler.isPlayable()) << "a card the seat may play is offered at its turn start";
    ASSERT_TRUE(game.Tap(doubler.node().name()));
    EXPECT_TRUE(doubler.isSelected());
    game.Step(0.6);
    EXPECT_FALSE(Panel().diceLive()) << "the dice wait while a card is lifted";
    SaveShot("hud-card-lifted");
    ASSERT_TRUE(game.Tap("Use"));
    EXPECT_TRUE(doubler.isPlayed());
    EXPECT_FALSE(HandedOver(Panel(), doubler)) << "not before the flight and the dissolve";
    game.Step(1);
    const QVector2D flying = doubler.face().cardCanvasGroup().canvasSize();
    EXPECT_LT(flying.x(), 400) << "the face flies at a card's size, not the screen's";
    EXPECT_LT((doubler.face().cardCanvasGroup().position() - CanvasCentre("flightTarget")).length(), 300)
        << "over the middle of the board";
    ASSERT_TRUE(game.StepUntil([&] { return HandedOver(Panel(), doubler); }, 10));
    game.Step(0.05);  // the card handler runs the card on the next frame
    EXPECT_EQ(std::ranges::count(You().availablePowers, PowerType::Doubler), 0);
    EXPECT_TRUE(You().diceDoublersPowerEnable) << "the seat played the card";
    EXPECT_EQ(Panel().playerPowers.size(), 1u);
    ASSERT_TRUE(StepToPlayersRoll(20)) << "the card's extra roll is offered";
}

TEST_F(MatchHud, ACardDroppedOnThePlayBoxPlaysAndOneDroppedShortReturns) {
    Load({PowerType::PlusThree, PowerType::PlusSix, PowerType::Doubler});
    ASSERT_TRUE(StepToPlayersRoll());
    game.Step(1);  // the fan settles
    PowerSlot& card = Card(0);
    const QString name = card.node().name();
    const QVector2D rest = card.rect().position();
    const QVector2D box = hud->playBox().position();
    for (PowerSlot* other : Panel().playerPowers)
        EXPECT_GE((other->rect().position() - box).length(), card.detectionThreshold())
            << "a resting card lies clear of the play box";
    // Short of the box: the card goes back to its place in the fan.
    ASSERT_TRUE(game.Drag(name, (box - rest) * 0.5f));
    EXPECT_FALSE(card.isPlayed());
    game.Step(1);
    EXPECT_LT((card.rect().position() - rest).length(), 2.0f);
    // Onto the box: played.
    ASSERT_TRUE(game.Drag(name, box - rest, 10));
    EXPECT_TRUE(card.isPlayed());
    ASSERT_TRUE(game.StepUntil([&] { return HandedOver(Panel(), card); }, 10));
    game.Step(0.05);
    EXPECT_TRUE(You().dicePlusThreeEnable || You().dicePlusSixEnable || You().diceDoublersPowerEnable);
}

}  // namespace

namespace {

bool Inside(const engine::Widget& area, QVector2D point) {
    const QVector2D min = area.canvasMin(), max = min + area.canvasSize();
    return point.x() >= min.x() && point.x() <= max.x() && point.y() >= min.y() && point.y() <= max.y();
}

// The view button switches the view; the opponents' row and the coin counter rise in the top view, where
// the board reaches higher, and come back with the 3D view.
TEST_F(MatchHud, TheCameraButtonSwitchesBetweenTheRigAndTheTopView) {
    Load({});
    ASSERT_TRUE(StepToFirstTurn());
    const auto topView = [&] { return scene.root().Find("arena").get()->property("topView").toBool(); };
    // Canvas heights (y up) of a panel's lower edge.
    const auto height = [&](const char* name) {
        return engine::Widget(scene.root().Find(name)).canvasMin().y();
    };
    EXPECT_FALSE(topView());
    const float opponents3d = height("opponentLeft"), coins3d = height("coinPill");
    ASSERT_TRUE(game.Tap("cameraToggleButton"));
    game.Step(0.1);
    EXPECT_TRUE(topView());
    EXPECT_TRUE(driver->isCameraToggled) << "the warriors' flat shields follow the view";
    EXPECT_NEAR(height("opponentLeft") - opponents3d, 131, 1);
    EXPECT_NEAR(height("coinPill") - coins3d, 152.6, 1);
    ASSERT_TRUE(game.Tap("cameraToggleButton"));
    game.Step(0.1);
    EXPECT_FALSE(topView());
    EXPECT_FLOAT_EQ(height("opponentLeft"), opponents3d);
    EXPECT_FLOAT_EQ(height("coinPill"), coins3d);
    // The row follows the view itself, whoever switches it: never at the top-view place in the 3D view.
    for (bool top : {true, false}) {
        scene.root().Find("arena").get()->setProperty("topView", top);
        game.Step(0.02);
        EXPECT_NEAR(height("opponentLeft") - opponents3d, top ? 131 : 0, 1) << top;
    }
}

// At a fork the panels' controls say what a tap on each does: the castle to raid where the arms lead to
// different castles, the arm to take where they split the way to one.
TEST_F(MatchHud, TheForkControlsNameTheCastleOrTheArm) {
    struct Board {
        const char* arena;
        std::vector<QString> texts;  // the player's panel first
    };
    for (const Board& board :
         {Board{"Thar", {"Raid here", "Raid here"}}, Board{"Himalaya", {"Go left", "Go right"}}}) {
        SCOPED_TRACE(board.arena);
        Load({}, board.arena);
        std::vector<PlayerUI*> panels{&Panel()};
        for (PlayerUI* panel : hud->opponentPanels())
            if (panel->GetPlayerController()) panels.push_back(panel);
        ASSERT_EQ(panels.size(), board.texts.size());
        std::vector<QString> texts;
        for (PlayerUI* panel : panels) {
            panel->ShowDirection(true);
            texts.push_back(panel->directionText());
            panel->ShowDirection(false);
        }
        EXPECT_EQ(texts, board.texts);
    }
}

// The player's fork control bobs sideways while it asks, and comes to rest where it was once the seat's
// direction is chosen.
TEST_F(MatchHud, AForkControlBobsUntilADirectionIsChosen) {
    Load({});
    Panel().ShowDirection(true);
    const engine::Widget control = Panel().directionControl();
    ASSERT_TRUE(control);
    const QVector2D home = control.anchoredPosition();
    game.Step(0.4);
    EXPECT_GT((control.anchoredPosition() - home).length(), 5) << "it bobs";
    You().KillDirectionArrowTween();
    game.Step(0.4);
    EXPECT_LT((control.anchoredPosition() - home).length(), 0.01f) << "and rests";
    EXPECT_TRUE(control.activeSelf()) << "still offered";
}

// On a tall phone, a short one and a tablet, in either view, no panel of the HUD lies over a cell of the
// board.
TEST_F(MatchHud, NoPanelCoversACellOnAnyPhoneShape) {
    if (!drawable) GTEST_SKIP() << "the shapes are judged on the drawn window: run under xvfb-run";
    Load({PowerType::Doubler, PowerType::PlusThree, PowerType::Freeze});
    ASSERT_TRUE(StepToPlayersRoll());
    std::vector<engine::Widget> panels{engine::Widget(Panel().node())};
    for (PlayerUI* foe : hud->opponentPanels())
        if (foe->node().activeInHierarchy()) panels.emplace_back(foe->node());
    for (bool topView : {false, true})
        for (QSize shape : {QSize(540, 1170), QSize(540, 960), QSize(768, 1024)}) {
            hud->ToggleCam(topView != hud->topView());
            game.Resize(shape);
            game.Step(0.5);
            SaveShot(
                QString("hud-%1-%2x%3").arg(topView ? "top" : "3d").arg(shape.width()).arg(shape.height()));
            for (CellHandler* cell : driver->cellsManager->allCells) {
                if (!cell->node().activeInHierarchy()) continue;
                const QVector2D at = hud->selection().CanvasPoint(engine::Node3D(cell->node()).position());
                for (const engine::Widget& panel : panels)
                    EXPECT_FALSE(Inside(panel, at))
                        << cell->cellId.toStdString() << " under " << panel.node().name().toStdString()
                        << " at " << shape.width() << "x" << shape.height() << (topView ? " from above" : "");
            }
        }
}

}  // namespace

namespace {

// The turn timer counts real seconds: the match speed and a stopped game clock leave it alone, a pause
// holds it, and a reset gives the next resume a full turn.
TEST_F(MatchHud, TheTurnTimerRunsOnRealTimeAndHoldsWhilePaused) {
    Load({});
    ASSERT_TRUE(StepToPlayersRoll());
    PlayerUI& panel = Panel();
    panel.StartTimer();
    engine::clock().SetTimeScale(0);
    game.Step(5);
    EXPECT_NEAR(panel.timerFill(), 1 - 5 / PlayerUI::turnTime, 0.01);
    engine::clock().SetTimeScale(1.4f);
    panel.PauseTimer();
    game.Step(3);
    EXPECT_NEAR(panel.timerFill(), 1 - 5 / PlayerUI::turnTime, 0.01);
    panel.ResumeTimer();
    game.Step(2);
    EXPECT_NEAR(panel.timerFill(), 1 - 7 / PlayerUI::turnTime, 0.01);
    panel.ResetTimer();
    panel.PauseTimer();
    panel.ResumeTimer();
    game.Step(0.05);
    EXPECT_GT(panel.timerFill(), 0.99f) << "a reset turn starts full";
}

// Once the ring turns red, it blinks with the ticking; the next turn's ring is steady again.
TEST_F(MatchHud, TheRingBlinksInTheLastSecondsAndIsSteadyOnTheNextTurn) {
    Load({});
    ASSERT_TRUE(StepToPlayersRoll());
    PlayerUI& panel = Panel();
    const engine::Widget ring(panel.node().Find("timerFill"));
    ASSERT_TRUE(ring);
    panel.StartTimer();
    game.Step(15);
    EXPECT_FLOAT_EQ(ring.alpha(), 1) << "steady while there is time";
    game.Step(2);
    float faintest = 1;
    for (int i = 0; i < 10; ++i, game.Step(0.1)) faintest = std::min(faintest, ring.alpha());
    EXPECT_LT(faintest, 0.5f);
    panel.StartTimer();
    game.Step(0.5);
    EXPECT_FLOAT_EQ(ring.alpha(), 1);
}

TEST_F(MatchHud, AFinishedBotShowsItsRankAndThePlayersPanelNone) {
    Load({});
    ASSERT_TRUE(StepToFirstTurn());
    PlayerUI& foe = *hud->opponentPanels().front();
    foe.ShowRank(1);
    EXPECT_EQ(foe.shownMedal(), profile::Sprites().firstPlaceBot);
    game.Step(0.5);
    SaveShot("hud-bot-first-place");
    foe.ShowRank(2);
    EXPECT_EQ(foe.shownRank(), 2);
    EXPECT_EQ(foe.shownMedal(), profile::Sprites().seconPlaceBot);
    EXPECT_FALSE(engine::AssetFile(foe.shownMedal().toStdString()).isEmpty()) << "the medal's art is shipped";
    foe.ShowRank(3);
    EXPECT_TRUE(foe.shownMedal().isEmpty());
    EXPECT_TRUE(game.Find("3rd")) << "the third place reads as such";
    EXPECT_TRUE(foe.progressShown().isEmpty()) << "the rank takes the place of the steps to go";
    Panel().ShowRank(1);
    EXPECT_EQ(Panel().shownRank(), 0);
}

}  // namespace

namespace {

// A new match is held black while its board waits out of sight, then the cover fades over a second and is
// gone; the HUD stays clear, its panel below the screen, until it comes in once, just before the first turn.
TEST_F(MatchHud, TheMatchOpensOutOfBlackAndTheHudComesInBeforeTheFirstTurn) {
    int dissolves = 0, tag = 0;
    EventManager::DissolveInWarriorMesh.Subscribe(&tag, &tag, [&] { ++dissolves; });
    Load({});
    QQuickItem* cover = game.Find("startCover");
    const auto item = [&](const char* name) {
        return qobject_cast<QQuickItem*>(scene.root().Find(name).get());
    };
    QQuickItem* panel = item("playerPanel");
    QQuickItem* opponents = item("opponentLeft") ? item("opponentLeft")->parentItem() : nullptr;
    ASSERT_TRUE(cover && panel && opponents);
    const auto hudClear = [&] {
        return panel->opacity() == 0 && opponents->opacity() == 0 &&
               panel->property("entranceDrop").toReal() > 0;
    };
    game.Step(GameController::kFadeInDelay - 0.2);
    EXPECT_TRUE(cover->isVisible());
    EXPECT_EQ(cover->opacity(), 1) << "black while the board waits above its place";
    EXPECT_TRUE(hudClear());
    game.Step(0.2 + 0.35);
    EXPECT_GT(cover->opacity(), 0.2);
    EXPECT_LT(cover->opacity(), 0.8) << "during the reveal";
    ASSERT_TRUE(game.StepUntil([&] { return driver->GameStarted; }, 5));
    EXPECT_FALSE(cover->isVisible()) << "gone by the landing";
    EXPECT_TRUE(hudClear()) << "the HUD waits for the slides and the title";
    EXPECT_EQ(dissolves, 0);
    ASSERT_TRUE(game.StepUntil([&] { return driver->isGameStarted; }, 20));
    EXPECT_EQ(dissolves, 1) << "the warriors dissolve in once, with the HUD";
    EXPECT_EQ(panel->opacity(), 1);
    EXPECT_EQ(opponents->opacity(), 1);
    EXPECT_EQ(panel->property("entranceDrop").toReal(), 0);
    EventManager::DissolveInWarriorMesh.Unsubscribe(&tag, &tag);
}

// The first match measures its frame rate in play, not over the opening's fade and slides.
TEST_F(MatchHud, TheFrameRateIsMeasuredOnceTheOpeningHandsOverToPlay) {
    Load({});
    auto* benchmark = hud->node().top().GetInChildren<FpsBenchmarkTest>(true);
    ASSERT_NE(benchmark, nullptr);
    ASSERT_TRUE(game.StepUntil([&] { return driver->GameStarted; }, 10));
    EXPECT_FALSE(benchmark->testStarted) << "the opening still runs";
    ASSERT_TRUE(game.StepUntil([&] { return driver->isGameStarted; }, 20));
    game.Step(0.05);
    EXPECT_TRUE(benchmark->testStarted);
}

// Back from the background, the match is held: the label blinks three times, then time stands still until
// Resume, which brings the match speed and the card drags back; a lifted card keeps its backdrop.
TEST_F(MatchHud, AReturnFromTheBackgroundHoldsTheMatchUntilResume) {
    Load({PowerType::Doubler});
    ASSERT_TRUE(StepToPlayersRoll());
    game.SetMinimised(true);
    game.SetMinimised(false);
    QQuickItem* veil = game.Find("refocusScreen");
    ASSERT_NE(veil, nullptr);
    ASSERT_TRUE(veil->isVisible());
    EXPECT_FALSE(hud->canDrag);
    game.Step(0.1);
    EXPECT_FLOAT_EQ(engine::clock().TimeScale(), 0) << "held while the label blinks";
    EXPECT_TRUE(hud->isPaused);
    EXPECT_EQ(game.Find("resumeButton"), nullptr) << "no Resume while the label blinks";
    const int throws = dice->throws;
    game.Tap("diceButton");
    EXPECT_EQ(dice->throws, throws) << "the veil takes the taps";
    game.Step(6.2);
    EXPECT_NE(game.Find("resumeButton"), nullptr) << "after three blinks";
    SaveShot("hud-refocus");
    EXPECT_FLOAT_EQ(engine::clock().TimeScale(), 0);
    ASSERT_TRUE(game.Tap("resumeButton"));
    EXPECT_FLOAT_EQ(engine::clock().TimeScale(), ConstantVars::DEFAULT_SPEED());
    EXPECT_FALSE(hud->isPaused);
    EXPECT_TRUE(hud->canDrag);
    game.Step(0.05);
    EXPECT_FALSE(veil->isVisible());
    EXPECT_TRUE(Panel().diceLive());
}

}  // namespace

namespace {

// From the first turn on, a mouse drag across the board turns the 3D view about the board.
TEST_F(MatchHud, AMouseDragAcrossTheBoardSwivelsThe3dView) {
    Load({});
    ASSERT_TRUE(StepToPlayersRoll());
    CameraController* rig = scene.root().GetInChildren<CameraController>(true);
    ASSERT_NE(rig, nullptr);
    if (hud->topView()) hud->ToggleCam(true);
    // The rig takes no swipes while it returns from a close-up or a change of view (1.45 s, then a moment):
    // the drag waits until the rig and the board's swipe area are free, rather than for a fixed time.
    const SwipeManager* swipes = driver->swipeManager;
    ASSERT_TRUE(game.StepUntil([&] { return !rig->isStopped && swipes->isActiveAndEnabled(); }, 10));
    const float before = rig->Yaw();
    game.DragAt({540, 1300}, {-300, 0}, 12);
    game.Step(0.5);
    EXPECT_GT(std::abs(rig->Yaw() - before), 1) << "the rig turned with the drag";
}

}  // namespace
