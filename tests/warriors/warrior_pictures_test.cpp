// Pictures of the warriors from the real window, for a person to look at: the fourteen figures, a hop, the
// capture of each weapon, a raid and a finish. They need a display (run under xvfb-run, each test in a
// process of its own, as ctest does); elsewhere they skip. What they check is only that something drew.
#include <gtest/gtest.h>

#include <QDir>
#include <QQuickWindow>

#include "engine/runtime/templates.h"
#include "support/pictures.h"
#include "warrior_fixture.h"

namespace {

QString ShotPath(const QString& name) {
    const QString dir = qEnvironmentVariable("TOLVANE_SHOTS", QDir::tempPath());
    return QDir(dir).filePath("warriors_" + name + ".png");
}

// Saves what the window shows and says whether it shows more than the backdrop.
bool Shoot(test::Game& game, const QString& name) {
    game.Step(1.0 / 60);
    const QImage image = game.runtime().window()->grabWindow();
    image.save(ShotPath(name));
    int colours = 0;
    QRgb last = 0;
    for (int y = 0; y < image.height(); y += 17)
        for (int x = 0; x < image.width(); x += 13)
            if (image.pixel(x, y) != last) {
                last = image.pixel(x, y);
                ++colours;
            }
    return colours > 200;
}

void AimCamera(const engine::Node& stage, QVector3D qtPosition, float pitch) {
    QObject* camera = stage.get()->property("camera").value<QObject*>();
    camera->setProperty("position", qtPosition);
    camera->setProperty("eulerRotation", QVector3D(pitch, 0, 0));
}

// The virtual display's GL has no float textures, which only the kit's particles would use.
#define NEEDS_DISPLAY()                                                                         \
    if (!test::PrepareDisplay()) GTEST_SKIP() << "pictures need a display: run under xvfb-run"; \
    test::ExpectWarning noFloatTextures("Particles not supported")

TEST(WarriorPictures, TheFourteenWarriors) {
    NEEDS_DISPLAY();
    test::Game game;
    engine::Node stage = engine::Instantiate("WarriorStage");
    engine::Node root = stage.Find("stageRoot");
    for (int type = 0; type < 14; ++type) {
        engine::Node piece = engine::Instantiate("Warrior", root);
        engine::Node3D node(piece);
        node.Set("warriorType", type);
        const int row = type / 3, column = type % 3;
        node.SetPosition(
            {(float(column) - 1) * 0.42f + (row == 4 ? 0.21f : 0), 0, 1.0f - float(row) * 0.45f});
        node.LookAt(node.position() + QVector3D(0, 0, -1));
    }
    AimCamera(stage, {0, 2.3f, 2.2f}, -40);
    game.Step(0.2);
    EXPECT_TRUE(Shoot(game, "lineup"));
}

TEST(WarriorPictures, AHopARaidAndAFinish) {
    NEEDS_DISPLAY();
    test::WarriorBoard board;
    // A release: the somersault out of the base.
    WarriorController* released = board.warriorsA[1];
    ASSERT_TRUE(released->IsValidMove(6, PowerType::NA));
    released->MoveWarrior(false, false, false);
    board.game().Step(0.45);
    EXPECT_TRUE(Shoot(board.game(), "hop"));
    board.game().Step(3);
    WarriorController* raider = board.Place(board.a, 0, WarriorState::Active, 2);
    board.Place(board.b, 0, WarriorState::Active, 1);
    ASSERT_TRUE(raider->IsValidMove(3, PowerType::NA));
    raider->MoveWarrior(false, false, false);
    board.game().Step(2.0);
    EXPECT_TRUE(Shoot(board.game(), "raid"));
    board.game().Step(6);
    WarriorController* homer = board.Place(board.a, 1, WarriorState::Tolvane, 7);
    ASSERT_TRUE(homer->IsValidMove(2, PowerType::NA));
    homer->MoveWarrior(false, false, false);
    board.game().Step(2.4);
    EXPECT_TRUE(Shoot(board.game(), "finish"));
}

TEST(WarriorPictures, TheCaptureOfEachWeapon) {
    NEEDS_DISPLAY();
    test::Game* shown = nullptr;
    for (int weapon = 0; weapon < 6; ++weapon) {
        test::WarriorBoard board;
        shown = &board.game();
        board.match.selectedWeaponSkin = WeaponType(weapon);
        WarriorController* attacker = board.Place(board.a, 0, WarriorState::Tolvane, 6);
        board.Place(board.b, 0, WarriorState::Active, 2);
        ASSERT_TRUE(attacker->IsValidMove(1, PowerType::NA));
        attacker->MoveWarrior(false, false, false);
        board.game().Step(0.75 + 1.3);
        EXPECT_TRUE(Shoot(board.game(), QString("capture_%1").arg(weapon))) << weapon;
    }
    (void)shown;
}

}  // namespace
