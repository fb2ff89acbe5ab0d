/*
 * Lets a tester end a running match as won or lost, read the elapsed time and see advertisement
 * notices. Buttons and developer keys call the same two handlers, which both pass through
 * EndOnce() before they touch the result in UserData and call GameOver(). AttachMatchTools()
 * creates the overlay, ties it to its match and adds the key component when the settings ask for
 * it.
 */
#include "tools/internal_testing_script.h"

#include <cmath>

#include "core/dev_settings.h"
#include "engine/core/clock.h"
#include "engine/runtime/input.h"
#include "engine/runtime/templates.h"
#include "engine/time/delay.h"
#include "match/game_controller.h"
#include "match/match_links.h"
#include "match/user_data.h"

namespace {

// How long an advertisement notice stays up, in real seconds.
constexpr float kNoticeSeconds = 3;

}  // namespace

QString InternalTestingScript::ClockText(double seconds, int* wholeSeconds) {
    // Rounding comes before the split, so the seconds part never shows 60: 59.6 becomes 60 and
    // reads "1:00", while 62.5 goes to the even 62 and reads "1:02".
    const int whole =
        int(std::nearbyint(seconds));  // the default rounding takes halves to the even neighbour
    const int minutes = whole / 60, rest = whole % 60;
    if (wholeSeconds) *wholeSeconds = minutes * 60 + rest;
    return QString::number(minutes) + (rest < 10 ? ":0" : ":") + QString::number(rest);
}

void InternalTestingScript::Start() {
    winButton.AddListener([this] { OnWinButtonPresed(); }, watch());
    loseButton.AddListener([this] { OnLoseButtonPressed(); }, watch());
    // The time button is optional; a layout without it still gets working win and lose buttons.
    if (timeButton) timeButton.AddListener([this] { ResetAndShowTime(); }, watch());
    timeSinceGameStart = engine::clock().RealTime();
}

GameController* InternalTestingScript::Match() const {
    return match ? match : GameController::instance();
}

// Only a match still being played is ended: one its rules have ended keeps its result.
bool InternalTestingScript::EndOnce() {
    // A refused press leaves the flag unset, so pressing before the match runs does not use up the
    // one ending.
    if (ended || !Match() || !GameController::isGameRunning()) return false;
    ended = true;
    return true;
}

void InternalTestingScript::OnWinButtonPresed() {
    if (!EndOnce()) return;
    GameController* driver = Match();
    UserData::gamestate = UserData::GameState::WIN;
    UserData::rank = 1;
    // The first player in the list is taken as the winner, matching the rank of 1 set above.
    if (!driver->players.empty()) driver->winner = driver->players.front();
    if (driver->reWindController) driver->reWindController->DropFrom(0, driver->ActiveSeats());
    driver->GameOver(false, true);
}

void InternalTestingScript::OnLoseButtonPressed() {
    if (!EndOnce()) return;
    GameController* driver = Match();
    // Unlike a win, this leaves the rank and the driver's winner as they were.
    UserData::gamestate = UserData::GameState::LOST;
    driver->GameOver(false, true);
}

void InternalTestingScript::ResetAndShowTime() {
    // Despite its name, timeSinceGameStart holds the clock reading at the start, so the difference
    // is the elapsed time.
    timeInSec = engine::clock().RealTime() - timeSinceGameStart;
    timeText.SetText(ClockText(timeInSec, &timeInSeconds));
}

void InternalTestingScript::ShowFirstAdDialogue(bool isPassed) {
    ShowNotice(firstAddLoaded, isPassed ? "Banner_Ad: Loaded Sucessfully" : "Banner_Ad: Failed To Load");
}

void InternalTestingScript::ShowSecondAdDialogue(bool isPassed) {
    ShowNotice(secondAddLoaded, isPassed ? "Banner_Ad_1: Loaded Sucessfully" : "Banner_Ad_2: Failed To Load");
}

void InternalTestingScript::ShowNotice(const engine::Label& label, const QString& text) {
    if (!label) return;
    label.SetText(text);
    label.SetActive(true);
    // The label is captured by value and the delay runs on real time, so the notice's duration
    // does not follow the game clock.
    engine::Delay(kNoticeSeconds, [label] { label.SetActive(false); },
                  {.owner = watch(), .clock = engine::Timing::Real});
}

void MatchDeveloperKeys::Update() {
    const DevSettings* dev = DevSettings::instance();
    if (!dev || !dev->KeyboardMapping || !testingScript) return;
    // If both keys are pressed in the same frame, the win is taken.
    if (engine::KeyPressed(Qt::Key_V))
        testingScript->OnWinButtonPresed();
    else if (engine::KeyPressed(Qt::Key_L))
        testingScript->OnLoseButtonPressed();
}

InternalTestingScript* AttachMatchTools(GameController& match, const engine::Node& canvas, bool tutorial) {
    const DevSettings* dev = DevSettings::instance();
    if (!dev) return nullptr;
    const bool overlay = tutorial ? dev->FTUE_TESTCANVAS : dev->GameHUD_TESTCANVAS;
    if (!overlay && !dev->KeyboardMapping) return nullptr;
    // The keys act through the overlay's operations, so it is made for them too, hidden without its setting.
    engine::Node made = engine::Instantiate("TestingOverlay", canvas);
    made.SetActive(overlay);
    auto* script = made.Get<InternalTestingScript>();
    if (!script) return nullptr;
    script->match = &match;
    // A hidden overlay gets its clock base here, so elapsed time does not depend on Start() having
    // run.
    if (!overlay) script->timeSinceGameStart = engine::clock().RealTime();
    // The key component sits on the match's node, not on the overlay, which may be inactive.
    if (dev->KeyboardMapping) match.node().Add<MatchDeveloperKeys>()->testingScript = script;
    return script;
}

ENGINE_BEHAVIOUR(InternalTestingScript);
ENGINE_BEHAVIOUR(MatchDeveloperKeys);
