/*
 * Takes the game from the start-up scene through the splash to the main scene.
 * SplashManager::Start shows the version and picture, starts the load routine, then has
 * SplashScreenAnimation choose a title from a stored preference. The routine waits, loads in the
 * background and moves the bar until the load is done or the new scene ends it.
 */
#include "shell/startup.h"

#include "app/version.h"
#include "core/all_engagement_events.h"
#include "core/engagement_manager.h"
#include "core/event_manager.h"
#include "engine/time/routine.h"
#include "engine/time/tween_value.h"
#include "platform/services.h"

namespace {

constexpr int kMainScene = 2;

void Log(const QString& event) {
    // Without an engagement manager the event is dropped.
    if (auto* engagement = EngagementManager::instance()) engagement->LogFirebaseAnalytics(event);
}

}  // namespace

void BootStrapScene::Start() {
    engine::LoadScene(1);
}

void SplashScreenAnimation::PlayStartAnimations() {
    platform::Preferences& prefs = platform::services().preferences();
    // The preference alternates the titles. A missing key stores 0 and shows 0; a stored 0 becomes
    // 1 and still shows 0; a stored 1 becomes 0 and shows 1. The first two launches therefore show
    // the same picture.
    if (!prefs.HasKey("SplashIcon")) {
        prefs.SetInt("SplashIcon", 0);
        shown = 0;
    } else if (const int stored = prefs.GetInt("SplashIcon"); stored == 0) {
        prefs.SetInt("SplashIcon", 1);
        shown = 0;
    } else {
        prefs.SetInt("SplashIcon", 0);
        shown = stored;
    }
    // With a single picture, a stored 1 falls back to 0. The list must hold at least one group,
    // since the chosen one is read just below.
    if (shown >= int(titleSprites.size())) shown = 0;
    for (size_t i = 0; i < titleSprites.size(); ++i) titleSprites[i].SetActive(int(i) == shown);
    const engine::Group& group1 = titleSprites[size_t(shown)];
    EventManager::FadeInOutAnimationEventCaller(group1, group2, delayBeforeFadingComp1,
                                                delayBeforeFadingComp2, delayAfterFading, isLoop);
}

void SplashManager::Start() {
    versionText.SetText("v" + AppVersion());
    Log(AllEngagementEvents::GA_splashScreenStarted);
    EnableFirstImage();
    StartRoutine(StartLoadAsyncOperation(kMainScene));
    if (auto* animation = screenAnimation.get()) animation->PlayStartAnimations();
    // The cloud services set themselves up when their dependencies are there; the load goes on regardless.
    platform::services().dependencies().Check([](const platform::Result<>&) {});
    platform::Preferences& prefs = platform::services().preferences();
    // The key's presence is what counts, so the event is logged on the first launch and not again
    // while the preferences are kept.
    if (!prefs.HasKey("First_Open")) {
        Log("splash_screen_started_First_Test");
        prefs.SetInt("First_Open", 1);
    }
}

void SplashManager::EnableFirstImage() {
    companyImage.SetActive(true);
}

engine::Routine SplashManager::StartLoadAsyncOperation(int /*levelIndex*/) {
    loadingImage.SetColor(Qt::white);
    loadingImage.TweenAlpha(0.5f, 0.75f).Loops(engine::kForever, engine::Loop::Yoyo);
    // By default the two waits hold the load back for 1.5 s of game time, which keeps the splash
    // visible however fast the load is.
    co_await engine::GameTime(sceneLoadWaitTime);
    co_await engine::GameTime(1);
    engine::SceneLoad load = engine::LoadSceneAsync(engine::SceneList().at(kMainScene).name);
    // The main scene replaces the splash as it activates, ending this routine with it: the end is logged
    // by the load itself.
    load.OnDone([](engine::Scene) { Log(AllEngagementEvents::GA_splashScreenEnded); });
    for (;;) {
        if (load.isDone()) co_return;
        // Progress is stretched by asyncValueDiv: at 0.9, a progress of 0.45 shows half a bar and
        // 0.9 fills it. The clamp holds anything higher at 1.
        const float value = std::clamp(load.progress() / float(asyncValueDiv), 0.0f, 1.0f);
        // The first pass waits another 0.5 s before the bar is set, and then uses the value taken
        // before that wait.
        if (!asyncStarted) {
            co_await engine::GameTime(0.5f);
            asyncStarted = true;
        }
        loadingBar.SetValue(value);
        co_await engine::NextFrame();
    }
}

ENGINE_BEHAVIOUR(BootStrapScene);
ENGINE_BEHAVIOUR(SplashScreenAnimation);
ENGINE_BEHAVIOUR(SplashManager);
