// The level draws the match through its camera rig: swipes over the board swivel the 3D view and taps
// still pick what lies under them, the hub's switch puts the top view on, and the match's close-ups zoom
// and come back. Swipes are refused while a warrior moves and return when the turn is over.
#include <gtest/gtest.h>

#include <QImage>

#include "app/scenes.h"
#include "dice/match_dice.h"
#include "engine/data/random.h"
#include "engine/runtime/node3d.h"
#include "engine/runtime/scene.h"
#include "engine/time/tween.h"
#include "levels/level_match.h"
#include "levels/level_scenes.h"
#include "match/game_controller.h"
#include "match/player_controller.h"
#include "match/user_data.h"
#include "platform/services.h"
#include "presentation/cameras/camera_controller.h"
#include "presentation/cameras/camera_controller_2d.h"
#include "presentation/cameras/swipe_manager.h"
#include "support/game.h"
#include "support/pictures.h"
#include "warriors/warrior_controller.h"

namespace {

class LevelCameras : public testing::Test {
protected:
    void SetUp() override { Open(Battlefield::Thar); }
    void Open(Battlefield where) {
        platform::Services::MakeCurrent(&services);
        RegisterScenes();
        engine::rules().Seed(3);
        UserData::ResetData();
        scene = engine::LoadScene(LevelSceneIndex(where));
        level = scene.root().Find("match").Get<LevelMatch>();
        ASSERT_NE(level, nullptr);
        ASSERT_TRUE(game.StepUntil([&] { return level->driver() && !Driver().ActiveSeats().empty(); }, 1));
        arena = scene.root().Find("arena");
        rig = scene.root().GetInChildren<CameraController>(true);
        top = scene.root().GetInChildren<CameraController2d>(true);
        swipes = Driver().swipeManager;
        ASSERT_TRUE(rig && top && swipes && Driver().cameraZoom);
    }
    void TearDown() override {
        platform::Services::MakeCurrent(nullptr);
        UserData::leveldetails.reset();
    }
    GameController& Driver() const { return *level->driver(); }
    PlayerController* You() const { return Driver().GetNonBotPlayer(); }
    bool YourTurn() const { return You() && Driver().GetCurrentPlayer() == You(); }
    engine::Camera Live() const {
        return engine::Camera(engine::Node(arena.get()->property("camera").value<QObject*>()));
    }
    WarriorController* Movable() const {
        for (WarriorController* w : You()->GetWarriors())
            if (w->canMove) return w;
        return nullptr;
    }
    // Bots play on until it is the player's turn with swipes on.
    void WaitForYourTurnWithSwipes() {
        ASSERT_TRUE(game.StepUntil([&] { return YourTurn() && swipes->isActiveAndEnabled(); }, 300));
        ASSERT_TRUE(game.StepUntil([&] { return !rig->isStopped && level->dice()->interactable; }, 10));
    }
    float Swipe(float dx) {
        const float before = rig->Yaw();
        EXPECT_TRUE(game.Drag("swipeArea", {dx, 0}));
        game.Step(0.2);
        return rig->Yaw() - before;
    }

    bool drawable = test::PrepareDrawing();
    test::Game game;
    platform::Services services{{.dataFolder = game.dataFolder().path()}};
    engine::Scene scene;
    LevelMatch* level = nullptr;
    engine::Node arena;
    CameraController* rig = nullptr;
    CameraController2d* top = nullptr;
    SwipeManager* swipes = nullptr;
};

TEST_F(LevelCameras, TheMatchDrawsThroughTheRigWhichRestsBehindTheBoard) {
    EXPECT_EQ(Live().object(), rig->node().get()->property("camera").value<QObject*>());
    EXPECT_FALSE(Live().orthographic());
    EXPECT_NEAR(rig->Yaw(), 180, 0.01f);
    EXPECT_FALSE(swipes->isActiveAndEnabled()) << "swipes stay off until the first turn is over";
    // The camera stands on the player's side of the board (its far side from the rivals), looking down
    // at the board's centre, with the player's warriors in the lower half of the screen; and so it stands
    // again after a return to its start pose.
    const QVector3D yours = engine::Node3D(You()->GetWarriors().front()->node()).position();
    const auto looksDownFromYourSide = [&] {
        EXPECT_LT(Live().position().z(), yours.z());
        EXPECT_GT(Live().position().y(), 2);
        EXPECT_LT(Live().forward().y(), -0.5f) << "the camera looks down";
        const QVector3D centre = Live().WorldToCanvas({0, 0, 0});
        EXPECT_NEAR(centre.x(), 540, 60);
        EXPECT_LT(Live().WorldToCanvas(yours).y(), centre.y());
    };
    looksDownFromYourSide();
    EXPECT_LT((Driver().cameraPosition() - Live().position()).length(), 0.01f)
        << "what turns to face the camera faces the one that draws the board";
    rig->RefreshInitialCamera(true);
    game.Step(2);
    EXPECT_TRUE(rig->isResetComplete);
    EXPECT_NEAR(rig->Yaw(), 180, 0.01f);
    looksDownFromYourSide();
}

TEST_F(LevelCameras, ASwipeSwivelsTheViewAndATapStillPicksTheWarriorUnderIt) {
    WaitForYourTurnWithSwipes();
    const QVector3D from = Live().position();
    const float turned = Swipe(-300);
    EXPECT_GT(std::abs(turned), 1) << "the rig swivelled";
    EXPECT_GT(Live().position().distanceToPoint(from), 0.1f);
    EXPECT_TRUE(swipes->state().isSwipeActive);

    // The player rolls, turn after turn, until a roll leaves a warrior to pick.
    const auto rolled = [&] {
        if (YourTurn() && level->dice()->interactable) game.TapAt(level->DieCanvasPoint());
        return Movable() != nullptr;
    };
    ASSERT_TRUE(game.StepUntil(rolled, 600));
    WarriorController* warrior = Movable();
    game.TapAt(level->CanvasPointOf(*warrior));
    game.Step(0.05);
    EXPECT_EQ(Movable(), nullptr) << "the tap picked a warrior, and the move began";

    // A warrior landing turns the swipes off: a drag then turns nothing. They return once the turn is over.
    // (A close-up turns them off too, while it moves the rig itself: the drag waits for the rig to rest.)
    const auto played = [&] {
        if (YourTurn() && level->dice()->interactable) game.TapAt(level->DieCanvasPoint());
        if (WarriorController* w = YourTurn() ? Movable() : nullptr) game.TapAt(level->CanvasPointOf(*w));
        return !swipes->isActiveAndEnabled() && !engine::IsTweening(rig);
    };
    ASSERT_TRUE(game.StepUntil(played, 300));
    EXPECT_NEAR(Swipe(-300), 0, 0.01f);
    ASSERT_TRUE(game.StepUntil([&] { return swipes->isActiveAndEnabled(); }, 30));
}

TEST_F(LevelCameras, TheTopViewLooksStraightDownOnTheWholeBoardAndSwitchesBack) {
    game.Step(0.1);
    const QObject* rigCamera = Live().object();
    arena.get()->setProperty("orthographic", true);  // what the hub's camera mode does
    const engine::Camera overhead = Live();
    EXPECT_NE(overhead.object(), rigCamera);
    EXPECT_EQ(overhead.object(), top->node().get());
    EXPECT_FALSE(overhead.orthographic()) << "the top view's field of view is tweened";
    // The dais fills most of the screen's width (the band between the HUD's rows holds it),
    // all of it in view, with the player's side at the bottom.
    const QSizeF dais = arena.get()->property("daisSize").toSizeF();
    const float w = float(dais.width()) / 2, h = float(dais.height()) / 2;
    const QVector3D left = overhead.WorldToCanvas({-w, 0, 0}), right = overhead.WorldToCanvas({w, 0, 0});
    EXPECT_GT(right.x() - left.x(), 1080 * 0.65);
    EXPECT_GT(left.x(), 0);
    EXPECT_LT(right.x(), 1080);
    const QVector3D yours = overhead.WorldToCanvas({0, 0, -h}), theirs = overhead.WorldToCanvas({0, 0, h});
    EXPECT_LT(yours.y(), theirs.y());
    // All of it between the HUD's rows: the hand, the die and the boosters below, the rivals' panels above.
    EXPECT_GT(yours.y(), 2340 * 0.18);
    EXPECT_LT(theirs.y(), 2340 * 0.9);
    arena.get()->setProperty("orthographic", false);
    EXPECT_EQ(Live().object(), rigCamera);
}

TEST_F(LevelCameras, ACloseUpZoomsBothCamerasAndTheResetBringsThemBack) {
    const engine::Camera camera = Live();
    const float fov = camera.fieldOfView();
    const QVector3D topAt = top->StartPos;
    const QVector3D target = engine::Node3D(You()->GetWarriors().front()->node()).position();
    Driver().CamZoomAt(target, fov - 20, 0.6f, true);
    game.Step(0.7);
    EXPECT_NEAR(camera.fieldOfView(), fov - 20, 0.1f);
    EXPECT_NEAR(engine::Node3D(top->node()).position().x(), target.x(), 0.01f);
    EXPECT_TRUE(rig->isStopped);
    EXPECT_FALSE(swipes->isActiveAndEnabled());

    Driver().ResetCamZoom(fov - 20, 0.6f);
    game.Step(1.8);
    EXPECT_NEAR(camera.fieldOfView(), fov, 0.1f);
    EXPECT_NEAR(rig->Yaw(), 180, 0.1f);
    EXPECT_LT(engine::Node3D(top->node()).position().distanceToPoint(topAt), 0.01f);
    EXPECT_FALSE(rig->isStopped);
}

// The three views of a board the player sees, drawn: each differs from the others. Pictures go to
// TOLVANE_SHOTS when that is set.
TEST_F(LevelCameras, TheViewsAreDrawnOnTwoArenas) {
    if (!drawable) GTEST_SKIP() << "nothing can be drawn here";
    for (Battlefield where : {Battlefield::Thar, Battlefield::Ziruri}) {
        if (where != Battlefield::Thar) {
            engine::UnloadScene(scene);
            game.Step(0.1);
            Open(where);
        }
        // Past the opening's black and its entrance, on the board as it is played.
        ASSERT_TRUE(game.StepUntil([&] { return Driver().isGameStarted; }, 30));
        game.Step(1);
        const QImage front = game.runtime().Grab();
        rig->RotateCameraLeft();
        rig->RotateCameraLeft();
        game.Step(0.3);
        const QImage turned = game.runtime().Grab();
        arena.get()->setProperty("orthographic", true);
        game.Step(0.1);
        const QImage overhead = game.runtime().Grab();
        arena.get()->setProperty("orthographic", false);
        EXPECT_NE(front, turned);
        EXPECT_NE(front, overhead);
        if (const QString dir = qEnvironmentVariable("TOLVANE_SHOTS"); !dir.isEmpty()) {
            const QString stem = dir + "/cameras-" + QString::fromUtf8(Name(where).data());
            front.save(stem + "-3d.png");
            turned.save(stem + "-turned.png");
            overhead.save(stem + "-top.png");
        }
    }
}

}  // namespace
