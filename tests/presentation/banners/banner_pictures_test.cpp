// Pictures of the match's overlays over an arena, from the real window, for a person to look at: the power
// banner, the speech bubble, the raid and turn banners, the opening title, the hamburger open, the pause
// menu, the quit panel and the help. They need a display (as ctest runs them, under xvfb-run); elsewhere
// they skip. What they check is only that something drew.
#include <gtest/gtest.h>

#include <QDir>
#include <QQuickWindow>

#include "core/event_manager.h"
#include "engine/core/clock.h"
#include "engine/runtime/templates.h"
#include "match/user_data.h"
#include "platform/services.h"
#include "presentation/banners/dialogue_text_manager.h"
#include "presentation/banners/helper_text_manager.h"
#include "presentation/pause/pause_hud.h"
#include "presentation/scenery/arena_drawing.h"
#include "shell/user_interface.h"
#include "support/game.h"
#include "support/pictures.h"

namespace {

// Steps the game one more frame, saves the window as a PNG and counts colour changes on a coarse
// grid, so the two tests below can bring an overlay to a chosen moment and ask that something was
// drawn. Each test builds an arena and its overlays, raises an event or calls the HUD, steps the
// clock to that moment and shoots. The longer steps between banner shots let one overlay leave
// before the next begins. The pause test also touches state that outlives its game, so it ends
// with a clean-up whose order matters.
bool Shoot(test::Game& game, const QString& name) {
    game.Step(1.0 / 60);
    const QImage image = game.runtime().window()->grabWindow();
    image.save(
        QDir(qEnvironmentVariable("TOLVANE_SHOTS", QDir::tempPath())).filePath("banners_" + name + ".png"));
    // Counts changes between neighbouring samples, not distinct colours, so two alternating
    // colours can also pass 200. An image that could not be grabbed has no rows, leaves this at 0
    // and fails the check.
    int colours = 0;
    QRgb last = 0;
    for (int y = 0; y < image.height(); y += 17)
        for (int x = 0; x < image.width(); x += 13)
            if (image.pixel(x, y) != last) last = image.pixel(x, y), ++colours;
    return colours > 200;
}

// A macro rather than a function, because GTEST_SKIP returns from the body it stands in and the
// warning guard has to live until the test ends.
#define NEEDS_DISPLAY()                                                                         \
    if (!test::PrepareDrawing()) GTEST_SKIP() << "pictures need a display: run under xvfb-run"; \
    test::ExpectWarning noFloatTextures("Particles not supported")

TEST(BannerPictures, TheBannersOverAnArena) {
    NEEDS_DISPLAY();
    test::Game game;
    engine::Node arena = test::MakeArena("Himalaya");
    engine::Node overlay = engine::Instantiate("MatchBanners");
    game.Step(1.5);
    // The bubble shows a line only once the match has started, and no match runs here.
    overlay.GetInChildren<DialogueTextManager>()->matchStarted = [] { return true; };

    EventManager::WordCollisionTextAnimEventCaller();
    game.Step(1.2);
    EXPECT_TRUE(Shoot(game, "title"));
    game.Step(3);
    HelperTextManager::PlayHelperTextAnime(PowerType::Freeze, 0);
    game.Step(1.5);
    EXPECT_TRUE(Shoot(game, "power"));
    game.Step(2);
    EventManager::UserdialougeTextAnimEventCaller(DialougeType::EnemyProgressBar, "Vexa", 12);
    game.Step(1);
    EXPECT_TRUE(Shoot(game, "bubble"));
    game.Step(3);
    EventManager::StompEffectTextAnimEventCaller();
    game.Step(0.9);
    EXPECT_TRUE(Shoot(game, "raid"));
    game.Step(3);
    EventManager::TurnTextAnimEventCaller(1);
    game.Step(0.9);
    EXPECT_TRUE(Shoot(game, "final_round"));
}

TEST(PausePictures, TheHamburgerThePauseMenuAndTheHelp) {
    NEEDS_DISPLAY();
    test::Game game;
    platform::Services services(platform::ServicesOptions{.dataFolder = game.dataFolder().path()});
    platform::Services::MakeCurrent(&services);
    engine::Node arena = test::MakeArena("Ziruri", {.night = true});
    engine::Node managers = engine::Instantiate("CoreManagers");
    engine::Node scene = engine::Instantiate("PauseHubFixture");
    game.Step(0.5);
    UserInterface::instance()->SwitchScreen(ScreenNames::GameScreen);
    game.Step(1);
    auto* hamburger = scene.GetInChildren<PauseHud>();
    hamburger->OnHamburgerPressed();
    game.Step(0.6);
    EXPECT_TRUE(Shoot(game, "hamburger"));
    hamburger->OpenPauseScreen(false);
    game.Step(1);
    EXPECT_TRUE(Shoot(game, "pause"));
    game.Tap("Quit");
    game.Step(0.8);
    EXPECT_TRUE(Shoot(game, "quit"));
    UserData::battlefieldSelected = Battlefield::Ziruri;
    hamburger->OpenHelpScreen();
    game.Step(1.5);
    EXPECT_TRUE(Shoot(game, "help"));
    UserData::battlefieldSelected = Battlefield::Dandak;
    // The checks above are EXPECTs, so this clean-up runs even after a failed picture. The nodes
    // go, and a frame runs, while the services are still current.
    scene.Destroy();
    managers.Destroy();
    game.Step(1.0 / 60);
    // The clock is reached globally, so a scale left by the pause screens would carry over into
    // later tests.
    engine::clock().SetTimeScale(1);
    // The services are a local of this test, and the current pointer would dangle once they go out
    // of scope.
    platform::Services::MakeCurrent(nullptr);
}

}  // namespace
