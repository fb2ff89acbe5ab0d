#include "soak_fixture.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <cmath>

#include "app/scenes.h"
#include "core/dev_settings.h"
#include "dice/match_dice.h"
#include "engine/core/clock.h"
#include "engine/runtime/input.h"
#include "engine/runtime/scene.h"
#include "match/game_controller.h"
#include "match/player_controller.h"
#include "match/user_data.h"
#include "platform/embedded/device.h"
#include "platform/services.h"
#include "presentation/hud/game_hud.h"
#include "presentation/hud/player_ui.h"
#include "presentation/hud/power_slot.h"
#include "shell/base_screen.h"
#include "shell/user_interface.h"
#include "warriors/warrior_controller.h"

namespace soak {
namespace {

int EnvInt(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

// The scripted tutorial's lessons hold the die back until their card is played: the card is played as
// the lesson teaches it, the Doubler lifted by a tap and played with Use, the others dragged onto the
// play box.
bool PlayLessonCard(test::Game& game) {
    GameHUD* hud = GameHUD::instance;
    PlayerUI* hand = hud ? hud->humanPanel() : nullptr;
    if (!GameController::instance()->ftueManager || !hand) return false;
    for (PowerSlot* card : hand->playerPowers) {
        if (!card->isPlayable() || card->isPlayed()) continue;
        const QString name = card->node().name();
        if (card->powerType == PowerType::Doubler) {
            if (!card->isSelected()) return game.Tap(name);
            return game.Tap("Use");
        }
        return game.Drag(name, hud->playBox().position() - card->rect().position(), 10);
    }
    return false;
}

// The player's part of a turn in a match: the die when it may be thrown, else the first warrior that may
// move, else the tutorial lesson's card. Nothing when it is not the player's turn.
void PlayTurn(test::Game& game) {
    GameController* match = GameController::instance();
    PlayerController* you = match ? match->GetNonBotPlayer() : nullptr;
    if (!you || match->GetCurrentPlayer() != you) return;
    if (auto* dice = dynamic_cast<MatchDice*>(match->activeDice); dice && dice->interactable)
        return dice->Tap();
    for (WarriorController* w : you->warriorControllers)
        if (w->canMove) return w->OnWarriorClicked();
    PlayLessonCard(game);
}

// A phone's frame, and a hidden window's.
constexpr double kPhoneFrame = 1.0 / 30, kHiddenFrame = 0.25;

// The player's pause after an action: from a burst of taps (0.05 s) to a second and a half, spread evenly
// over the logarithm, so that most pauses are short and every length in between comes.
double Pause(engine::Random& chance) {
    constexpr double kShortest = 0.05, kLongest = 1.5;
    return kShortest * std::pow(kLongest / kShortest, chance.Range(0.0, 1.0));
}

bool MatchRunning() {
    GameController* match = GameController::instance();
    return match && !match->ActiveSeats().empty();
}

}  // namespace

int Scale() {
    return EnvInt("SOAK_SCALE", 1);
}

uint64_t Seed() {
    return uint64_t(EnvInt("SOAK_SEED", 1));
}

SoakTest::SoakTest() : chance(Seed()) {
    std::printf("soak seed %llu, scale %d\n", (unsigned long long)Seed(), Scale());
}

SoakTest::~SoakTest() {
    Quit();
}

bool SoakTest::Launch(const QString& folder, const QStringList& arguments) {
    Quit();
    game = std::make_unique<test::Game>(QSize(540, 1170), folder.isEmpty() ? dir.path() : folder);
    const CommandLine line =
        ParseCommandLine(QStringList{"tolvane", "--seed", QString::number(Seed())} + arguments);
    start = StartGame(line, game->dataFolder().path(), game->dataFolder().File("pictures"));
    if (!start.error.isEmpty()) return ADD_FAILURE() << qPrintable(start.error), false;
    // The test platform has no browser: a tapped link is only recorded.
    start.services->Replace(std::make_unique<platform::EmbeddedLinks>([](const QString&) { return true; }));
    RegisterScenes();
    engine::LoadScene(0);
    return game->StepUntil(ShowsSomething, 60);
}

void SoakTest::Quit() {
    if (!game) return;
    for (const engine::Node& root : engine::RootNodes()) root.Destroy();
    game->Step(1.0 / 60);
    DevSettings::SetOverrides(QStringList{});
    platform::Services::MakeCurrent(nullptr);
    start = {};
    game.reset();
    engine::clock().SetTimeScale(1);  // a popup may have stopped game time
}

bool SoakTest::Shows(ScreenNames name) {
    UserInterface* hub = UserInterface::instance();
    return hub && hub->IsScreenShown(name);
}

QQuickItem* SoakTest::TopPopup() {
    UserInterface* hub = UserInterface::instance();
    if (!hub) return nullptr;
    const std::vector<BaseScreen*> open = hub->OpenPopups();
    return open.empty() ? nullptr : qobject_cast<QQuickItem*>(open.back()->node().get());
}

bool SoakTest::ShowsSomething() {
    UserInterface* hub = UserInterface::instance();
    return (hub && !hub->ShownScreens().empty()) || MatchRunning();
}

std::string SoakTest::Describe() {
    std::string text = MatchRunning() ? "a match, " : "no match, ";
    text += "time scale " + std::to_string(engine::clock().TimeScale()) + ", state " +
            std::to_string(int(UserData::gamestate)) + ", screens:";
    if (UserInterface* hub = UserInterface::instance())
        for (BaseScreen* shown : hub->ShownScreens())
            text += " " + ScreenNameText(shown->screenName()).toStdString();
    return text;
}

bool SoakTest::PlayAsGuest() {
    if (!game->StepUntil([] { return Shows(ScreenNames::Login); }, 20)) return false;
    game->Step(1);
    if (!game->Tap("guestLoginButton")) return false;
    return game->StepUntil(MatchRunning, 40);
}

void SoakTest::RandomAction() {
    const QVector2D at(chance.Range(0.0f, 1080.0f), chance.Range(0.0f, 2340.0f));
    const int roll = chance.Range(0, 100);
    if (roll < 60) {
        game->TapAt(at);
    } else if (roll < 75) {
        game->DragAt(at, {chance.Range(-600.0f, 600.0f), chance.Range(-900.0f, 900.0f)}, chance.Range(2, 12));
    } else if (roll < 85) {
        engine::PressBack();
    } else if (roll < 90) {
        game->SetFocus(false);
        game->Step(chance.Range(0.1, 3.0), kPhoneFrame);
        game->SetFocus(true);
    } else if (roll < 93) {
        // Out of sight the game steps four times a second, as the runtime steps a hidden window.
        game->SetMinimised(true);
        game->Step(chance.Range(0.1, 3.0), kHiddenFrame);
        game->SetMinimised(false);
    } else if (roll < 97) {
        start.services->SetReachable(chance.Chance(0.5));
    } else {
        // Forward by up to two days, or back by up to a day.
        engine::clock().JumpDate(chance.Range(-86400.0, 2 * 86400.0));
    }
    game->Step(Pause(chance), kPhoneFrame);
}

bool SoakTest::ReachMap(double maxSeconds) {
    start.services->SetReachable(true);
    game->SetFocus(true);
    game->SetMinimised(false);
    // The controls that lead on or close what covers the way, in the order a player would try them.
    static const char* const leadOn[] = {
        "resultsContinue", "rewardContinue",  "saveButton",    "btnContinue",      "continueButton",
        "helpGotIt",       "reconnectButton", "levelContinue", "narratorContinue", "midGameContinue",
        "claimButton",     "closeButton",     "backButton",    "guestLoginButton", "playBox",
        "menuHelp",        "giveUpButton",    "tabBattle",     "resumeButton",     "goalsBack"};
    int frame = 0;
    size_t cursor = 0;
    return game->StepUntil(
        [&] {
            if (Shows(ScreenNames::LevelSelectionScreen)) return true;
            const bool playing = MatchRunning() && UserData::gamestate == UserData::GameState::NA;
            ++frame;
            if (playing && frame % 3 == 0) PlayTurn(*game);
            if (frame % 90 != 0) return false;
            // A name field left empty is typed into, as the player would.
            if (QQuickItem* name = game->Find("inputName");
                name && name->property("text").toString().isEmpty())
                name->setProperty("text", "Soak");
            // Each try takes the next control on show after the last one tried, so that one which leads
            // nowhere (a tip that waits for a card) does not hide the rest.
            // A popup's own controls first: the screen under it may have controls of the same names.
            const size_t count = std::size(leadOn);
            if (QQuickItem* popup = TopPopup())
                for (const char* name : leadOn)
                    if (game->Tap(test::Game::FindIn(popup, name))) return false;
            for (size_t i = 0; i < count; ++i)
                if (game->Tap(leadOn[(cursor + i) % count])) {
                    cursor = (cursor + i + 1) % count;
                    return false;
                }
            if (!playing) engine::PressBack();
            return false;
        },
        maxSeconds);
}

}  // namespace soak
