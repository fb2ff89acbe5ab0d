/*
 * The match set-up is written into UserData's static fields and the turn start recorded before the
 * scene is asked for, so the loaded scene finds both in place. The hub changes screens only when
 * the load is done.
 */
#include "tutorials/entry/tutorial_match_start.h"

#include "engine/runtime/scene.h"
#include "match/user_data.h"
#include "shell/user_interface.h"
#include "tutorials/ftue_setup.h"

void FillTutorialMatch() {
    LevelDetails level(QStringLiteral("Tutorial"));
    level.currentDiffculty = 0;
    UserData::leveldetails = level;
    UserData::LevelSelected = FtueSetup::kTharScene;
    UserData::levelModeSelected = LevelMode::TwoPlayer;
    UserData::layoutSelected = LayoutType::Circuit;
    UserData::battlefieldSelected = Battlefield::Thar;
    UserData::selectedLightSettings = DayNight::Day;
    UserData::warriorTypeChoosen = WarriorType::Bue;
    UserData::opponentList = {{WarriorType::Red, QStringLiteral("Duryodhan"), QStringLiteral("0")}};
    UserData::gamestate = UserData::GameState::NA;
    UserData::rank = -1;
    RecordTurnStart();
}

void StartTutorialMatch() {
    FillTutorialMatch();
    // The list is searched by name first: without an entry for the tutorial nothing is loaded and
    // the hub stays on its present screen, though the set-up has been filled.
    for (const engine::SceneInfo& scene : engine::SceneList())
        if (scene.name == kTutorialScene) {
            // Once the scene is in, the hub's start screen gives way to the game screen over the match.
            engine::LoadSceneAsync(kTutorialScene, engine::LoadMode::Additive).OnDone([](engine::Scene) {
                if (UserInterface* hub = UserInterface::instance()) {
                    hub->SetCommonBG(false);
                    hub->SwitchScreen(ScreenNames::GameScreen);
                }
            });
            return;
        }
}
