#include "obstacles/resume/black_screen.h"

#include "engine/time/delay.h"
#include "match/user_data.h"
#include "obstacles/resume/resume_loader.h"
#include "obstacles/resume/save_data_manager.h"
#include "shell/user_interface.h"

ENGINE_BEHAVIOUR(BlackScreen);

void BlackScreen::Start() {
    UserInterface* hub = UserInterface::instance();
    if (!hub) return;
    gameSceneIndex = UserData::LevelSelected;
    if (hub->isRewind) {
        engine::Delay(kRewindWait, [this] { LoadGame(); }, {.owner = watch(), .clock = engine::Timing::Game});
        return;
    }
    if (!hub->isReload) return;
    const ResumePlan plan = PrepareResume();
    if (!plan.resume) return ToArenaMap();
    gameSceneIndex = plan.sceneIndex;
    hub->SetCommonBG(false);
    LoadGame();
}

void BlackScreen::ToArenaMap() {
    UserInterface* hub = UserInterface::instance();
    hub->isReload = hub->reloadGame = false;
    hub->SwitchScreen(ScreenNames::LevelSelectionScreen);
}

void BlackScreen::LoadGame() {
    if (!resume_files::IsLevelScene(gameSceneIndex)) {
        AbandonResume();
        return ToArenaMap();
    }
    engine::SceneLoad load =
        engine::LoadSceneAsync(engine::SceneList()[size_t(gameSceneIndex)].name, engine::LoadMode::Additive);
    load.OnDone([this](engine::Scene) {
        engine::Delay(kSettleWait,
                      [this] {
                          UserInterface* hub = UserInterface::instance();
                          if (hub && hub->screenData.HasScreen(ScreenNames::GameScreen))
                              hub->SwitchScreen(ScreenNames::GameScreen);
                          else
                              Hide(true);  // the level shows itself until the in-match screen exists
                      },
                      {.owner = watch(), .clock = engine::Timing::Game});
    });
}
