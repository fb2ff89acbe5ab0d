/*
 * Starts the game inside the test process by way of the command line, StartGame and scene 0, then
 * follows it through the UserInterface hub, the match driver and the visible items. Relaunch drops
 * the root nodes and launches again on the same data folder, so what was saved carries over while
 * the objects do not. The clock's scale, the setting overrides and the current services are shared
 * by the whole process, so Launch or the destructor resets them.
 */
#include "first_run_fixture.h"

#include <QQuickItem>
#include <QQuickWindow>

#include "app/scenes.h"
#include "core/dev_settings.h"
#include "engine/core/clock.h"
#include "engine/runtime/scene.h"
#include "match/game_controller.h"
#include "match/player_controller.h"
#include "shell/user_interface.h"

namespace tutorials_test {

// The roots go first and get one frame to finish while overrides and services still stand; the
// game member is still alive here, as members are destroyed after this body.
FirstRunTest::~FirstRunTest() {
    for (const engine::Node& root : engine::RootNodes()) root.Destroy();
    game.Step(1.0 / 60);
    DevSettings::SetOverrides(QStringList{});
    platform::Services::MakeCurrent(nullptr);
}

void FirstRunTest::Launch(const QStringList& arguments) {
    engine::clock().SetTimeScale(1);  // a new process starts with a fresh clock, whatever a match left
    // The first entry takes the program name's place, as in argv.
    const CommandLine line = ParseCommandLine(QStringList{"tolvane"} + arguments);
    start = StartGame(line, game.dataFolder().path(), game.dataFolder().File("pictures"));
    ASSERT_TRUE(start.error.isEmpty()) << qPrintable(start.error);
    RegisterScenes();
    engine::LoadScene(0);
}

void FirstRunTest::Relaunch(const QStringList& arguments) {
    for (const engine::Node& root : engine::RootNodes()) root.Destroy();
    game.Step(0.1);
    Launch(arguments);
}

// False while there is no hub yet, so it can be polled from the first frame of a launch.
bool FirstRunTest::ShowsScreen(ScreenNames name) const {
    UserInterface* hub = UserInterface::instance();
    return hub && hub->IsScreenShown(name);
}

bool FirstRunTest::WaitForScreen(ScreenNames name, double seconds) {
    return game.StepUntil([&] { return ShowsScreen(name); }, seconds);
}

bool FirstRunTest::Registered(ScreenNames name) {
    UserInterface* hub = UserInterface::instance();
    return hub && (hub->screenData.HasScreen(name) || hub->screenData.HasPopup(name));
}

bool FirstRunTest::ReachFirstMatch() {
    Launch();
    if (!WaitForScreen(ScreenNames::Login)) return false;
    game.Step(1);
    if (!game.Tap("guestLoginButton")) return false;
    return game.StepUntil(
        [] { return GameController::instance() && !GameController::instance()->ActiveSeats().empty(); }, 40);
}

// Null without a match. If bots hold every seat, the seat with the first active seat's userId is
// taken over.
PlayerController* FirstRunTest::TakePlayerSeat() const {
    GameController* match = GameController::instance();
    PlayerController* you = match ? match->GetNonBotPlayer() : nullptr;
    if (!you && match)
        for (PlayerController* seat : match->ActiveSeats())
            if (seat->userId == match->ActiveSeats().front()->userId) you = seat;
    if (you) you->WarriorSeat::isBot = false;
    return you;
}

namespace {

// Qt's isVisible already accounts for hidden parents, but opacity holds only the item's own value:
// an item at 1 under a parent at 0 is out of sight, hence the walk upwards.
bool Seen(const QQuickItem* item) {
    if (!item->isVisible()) return false;
    for (const QQuickItem* i = item; i; i = i->parentItem())
        if (i->opacity() <= 0.01) return false;
    return true;
}

int CountFingers(const QQuickItem* item) {
    int count = Seen(item) && item->property("source").toString() == "art/story/finger" ? 1 : 0;
    for (const QQuickItem* child : item->childItems()) count += CountFingers(child);
    return count;
}

}  // namespace

int FirstRunTest::FingersShown() {
    return CountFingers(game.runtime().window()->contentItem());
}

// False means only that no tip was there; once one is found the result is true even if a check on
// the way fails.
bool FirstRunTest::AnswerHelpTip() {
    if (!Shows("helpFinger")) return false;
    game.Step(0.5);
    EXPECT_EQ(FingersShown(), 1) << "one finger at a time: the help button's";
    EXPECT_FALSE(Shows("blackTint")) << "the tip's tint alone dims the board, not the menu's as well";
    EXPECT_TRUE(game.Tap("menuHelp"));
    EXPECT_TRUE(game.StepUntil([&] { return Shows("helpGotIt"); }, 5)) << "the help screen never opened";
    game.Step(1);
    EXPECT_TRUE(game.Tap("helpGotIt"));
    game.Step(1);
    return true;
}

bool FirstRunTest::Shows(const QString& text) const {
    return game.Find(text) != nullptr;
}

}  // namespace tutorials_test
