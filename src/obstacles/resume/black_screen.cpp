/*
 * Brings a match back by loading its level scene and then switching screens. Start picks the way
 * in: a rewind waits first, a reload asks PrepareResume, and with neither flag nothing is loaded.
 * Both ways meet in LoadGame, and EnterMatch ends them after the settling delay, either with the
 * match or, if RefuseLevel was called meanwhile, with the arena map.
 */
#include "obstacles/resume/black_screen.h"

#include <algorithm>

#include "engine/core/clock.h"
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
    loadingBar.SetValue(0);
    loadingImage.TweenAlpha(0.5f, 0.75f).Loops(engine::kForever, engine::Loop::Yoyo).RealTime();
    // The rewind is tested first, so it wins when both flags are set; it loads the level selected
    // in the user data and reads no file.
    if (hub->isRewind) {
        StartRoutine(WaitThenLoad());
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

// The rewind's wait, in game time, fills the first part of the bar.
engine::Routine BlackScreen::WaitThenLoad() {
    for (double waited = 0; waited < kRewindWait; waited += engine::clock().DeltaTime()) {
        // After 2 of the 4 seconds the bar stands at 0.3 * 2 / 4 = 0.15.
        loadingBar.SetValue(kWaitShare * float(waited) / kRewindWait);
        co_await engine::NextFrame();
    }
    barStart = kWaitShare;
    LoadGame();
}

// The level's load fills the rest of the bar; the bar stands full through the settling second.
engine::Routine BlackScreen::FollowLoad(engine::SceneLoad load, float from) {
    while (!load.isDone()) {
        // After a rewind the bar starts from 0.3, so half the load shows as 0.3 + 0.7 * 0.5 =
        // 0.65.
        loadingBar.SetValue(from + (1 - from) * std::clamp(load.progress(), 0.0f, 1.0f));
        co_await engine::NextFrame();
    }
    loadingBar.SetValue(1);
}

void BlackScreen::LoadGame() {
    // The index is used below to pick from the scene list, so it must name a level scene first.
    if (!resume_files::IsLevelScene(gameSceneIndex)) {
        AbandonResume();
        return ToArenaMap();
    }
    engine::SceneLoad load =
        engine::LoadSceneAsync(engine::SceneList()[size_t(gameSceneIndex)].name, engine::LoadMode::Additive);
    StartRoutine(FollowLoad(load, barStart));
    load.OnDone([this](engine::Scene loaded) {
        level = loaded;
        // The level has this delay to call RefuseLevel; EnterMatch reads the flag once, so a later
        // refusal has no effect.
        engine::Delay(kSettleWait, [this] { EnterMatch(); },
                      {.owner = watch(), .clock = engine::Timing::Game});
    });
}

void BlackScreen::EnterMatch() {
    UserInterface* hub = UserInterface::instance();
    if (refused) {
        engine::UnloadScene(level);
        engine::clock().SetTimeScale(1);
        if (hub) hub->SetCommonBG(true);
        return ToArenaMap();
    }
    if (hub && hub->screenData.HasScreen(ScreenNames::GameScreen))
        hub->SwitchScreen(ScreenNames::GameScreen);
    else
        Hide(true);  // the level shows itself until the in-match screen exists
}
