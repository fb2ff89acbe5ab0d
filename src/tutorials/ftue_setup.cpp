/*
 * While it lives, the behaviour keeps a hook on MatchLink. Calling the hook names the player,
 * reads the level row and fills UserData, then opens the level's scene if no loading screen is
 * registered. RecordTurnStart is a free function, so the tutorial's own set-up uses it too.
 */
#include "tutorials/ftue_setup.h"

#include "core/common_utilities.h"
#include "engine/data/table.h"
#include "engine/runtime/scene.h"
#include "engine/time/delay.h"
#include "match/user_data.h"
#include "menus/level_table.h"
#include "shell/match_link.h"
#include "shell/signin/login_manager.h"
#include "shell/user_interface.h"

namespace {

// The scene of the first match's arena: by build index when the list reaches it, else by the arena's name.
QString LevelSceneName() {
    const auto& scenes = engine::SceneList();
    // The name is checked as well as the range, so a list in another order does not open a
    // different level. Index 7 needs at least eight scenes, and a negative index becomes huge in
    // the cast and fails the range test.
    if (size_t(UserData::LevelSelected) < scenes.size() &&
        scenes[size_t(UserData::LevelSelected)].name.contains("Thar"))
        return scenes[size_t(UserData::LevelSelected)].name;
    return QStringLiteral("Thar");
}

// Without the pre-match screen the first match's level opens straight beside the menus.
void OpenLevelWithoutVersus() {
    UserInterface* hub = UserInterface::instance();
    if (!hub || hub->screenData.HasScreen(ScreenNames::Loading)) return;
    if (UserData::opponentList.empty())
        UserData::opponentList.emplace_back(WarriorType::Red, QStringLiteral("Duryodhan"),
                                            QStringLiteral("0"));
    // The scene's name is worked out when the delay fires, from the level selected at that time.
    engine::Delay(0, [] { engine::LoadSceneAsync(LevelSceneName(), engine::LoadMode::Additive); },
                  {.owner = hub->watch()});
}

}  // namespace

void FtueSetup::Awake() {
    MatchLink::Get().setupOnboardingMatch = [this] {
        SetupGame();
        OpenLevelWithoutVersus();
    };
}

void FtueSetup::OnDestroy() {
    // The hook captures this object's address, so it must not outlive the object.
    MatchLink::Get().setupOnboardingMatch = nullptr;
}

void FtueSetup::SetupGame() {
    UserInterface* hub = UserInterface::instance();
    if (hub) {
        // This copy is saved before RecordTurnStart takes its own; saved afterwards, it would
        // overwrite the turn time with the old one.
        PlayerSaveData model = hub->playerSaveData();
        model._name = QStringLiteral("You");
        hub->SetPlayerSaveData(model);
    }
    // An empty table throws here, before any of the match set-up is written.
    ReadAndWriteLevelDetails();
    UserData::leveldetails = level;
    UserData::LevelSelected = kTharScene;
    UserData::levelModeSelected = levelmode();
    UserData::layoutSelected = LayoutType::Circuit;
    UserData::warriorTypeChoosen = warrior();
    UserData::battlefieldSelected = Battlefield::Thar;
    UserData::selectedLightSettings = DayNight::Day;
    // A bonus level gets the full set-up but no turn start.
    if (level.isBonusLevel) return;
    RecordTurnStart();
}

void FtueSetup::ReadAndWriteLevelDetails() {
    const engine::Table table = engine::Table::Load(csv.get().toStdString());
    if (table.empty()) throw engine::TableError(table.File(), 0, "the first match needs a level row");
    level = ReadLevelRow(table[0]);
}

void RecordTurnStart() {
    UserInterface* hub = UserInterface::instance();
    LoginManager* login = LoginManager::instance();
    if (!hub || !login || !CommonUtilities::CheckInternetConnection()) return;
    PlayerSaveData model = hub->playerSaveData();
    login->GetTimeFromServerMultiplayer(model.userId);
    login->CheckFetchSucess();
    // The login manager's time is read only after the fetch and its check. The hub keeps it as a
    // date and time, the model as text with milliseconds.
    hub->turnStartTime = login->dateTime;
    model.turnTime = hub->turnStartTime.toString(Qt::ISODateWithMs);
    hub->SetPlayerSaveData(model);
}

ENGINE_BEHAVIOUR(FtueSetup);
