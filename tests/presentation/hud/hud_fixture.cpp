/*
 * Puts an arena's match under a test's control: process-wide state is fixed first, the scene is
 * loaded, and the clock is stepped until a wanted condition holds. Load fills the pointers that
 * the stepping and lookup helpers dereference, so it must come before them.
 */
#include "presentation/hud/hud_fixture.h"

#include <QDir>
#include <QQuickItem>

#include "app/scenes.h"
#include "dice/match_dice.h"
#include "engine/data/random.h"
#include "engine/runtime/widget.h"
#include "levels/level_match.h"
#include "match/game_controller.h"
#include "match/player_controller.h"
#include "match/player_data.h"
#include "match/user_data.h"
#include "presentation/hud/game_hud.h"
#include "presentation/hud/player_ui.h"
#include "presentation/hud/power_slot.h"

void MatchHud::SetUp() {
    platform::Services::MakeCurrent(&services);
    RegisterScenes();
    // Fixed seeds make the draws from both generators repeat from run to run.
    engine::rules().Seed(7);
    engine::looks().Seed(7);
    PlayerData::firstMatchCompleted = [] { return true; };
}

void MatchHud::TearDown() {
    // These statics outlive the fixture, so they are cleared before the next test.
    PlayerData::firstMatchCompleted = nullptr;
    platform::Services::MakeCurrent(nullptr);
    UserData::leveldetails.reset();
}

void MatchHud::Load(const std::vector<PowerType>& hand, const char* arena) {
    scene = engine::LoadScene(arena);
    level = scene.root().Find("match").Get<LevelMatch>();
    ASSERT_NE(level, nullptr);
    game.Step(0.05);
    driver = level->driver();
    ASSERT_NE(driver, nullptr);
    dice = level->dice();
    hud = GameHUD::instance;
    ASSERT_NE(hud, nullptr);
    // Panel() dereferences the HUD's human panel, so binding is awaited first.
    ASSERT_TRUE(game.StepUntil([&] { return hud->bound(); }, 0.1));
    // The player's hand for the test, dealt before the first turn offers it.
    You().availablePowers = hand;
    You().acquiredPowers.clear();
    Panel().Redeal();
}

bool MatchHud::StepToFirstTurn() {
    return game.StepUntil([&] { return driver->isGameStarted; }, 30);
}

bool MatchHud::StepToPlayersRoll(double maxSeconds) {
    return game.StepUntil([&] { return Panel().diceLive(); }, maxSeconds);
}

PlayerController& MatchHud::You() const {
    return *driver->ActiveSeats().front();
}

PlayerUI& MatchHud::Panel() const {
    return *hud->humanPanel();
}

// An index past the dealt hand throws through at(), as does a negative one, which wraps to a huge
// size_t.
PowerSlot& MatchHud::Card(int index) const {
    return *Panel().playerPowers.at(size_t(index));
}

// A missing object yields (0, 0), the same value as a real point at the origin.
QVector2D MatchHud::CanvasCentre(const char* objectName) const {
    QQuickItem* item = game.Find(objectName);
    if (!item) return {};
    return engine::Widget(engine::Node(item)).position();
}

void MatchHud::SaveShot(const QString& name) {
    if (!drawable) return;
    const QImage image = game.runtime().Grab();
    const QString shots = qEnvironmentVariable("TOLVANE_SHOTS", QDir::tempPath());
    image.save(QDir(shots).filePath(name + ".png"));
}
