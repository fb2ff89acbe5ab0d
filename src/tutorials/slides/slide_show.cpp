/*
 * Turns the pages of a slide book and starts the tutorial match from it. Both arrow buttons change
 * `currentVal` first and then run `TurnPage`, which fades everything out, reads the number again
 * and fades the new slide in. `OnSlideShown` runs at the end of `Start` and of each turn, and the
 * onboarding overrides it to show its play button. Play and skip share one loader, kept to one run
 * at a time by `loading`.
 */
#include "tutorials/slides/slide_show.h"

#include <algorithm>

#include "core/audio_controller.h"
#include "engine/runtime/scene.h"
#include "engine/time/tween.h"
#include "shell/user_interface.h"
#include "tutorials/entry/tutorial_match_start.h"

namespace {

constexpr float kFirstFade = 1, kTurn = 0.5f, kAfterLoad = 1;

}  // namespace

void MenuTutorial::Start() {
    WriteCounter();
    leftBtn.SetInteractable(false);
    leftBtn.AddListener([this] { OnPrevClicked(); }, watch());
    rightBtn.AddListener([this] { OnNextClicked(); }, watch());
    slideImage.AddListener([this] { OnImageClick(); }, watch());
    if (backButton) backButton.AddListener([this] { GoBackScreen(); }, watch());
    for (const engine::Group& panel : panels) panel.SetAlpha(0);
    // Slides count from 1 and panels from 0: slide 6 is `panels[5]`, so the list must hold a panel
    // for each slide number.
    panels[size_t(currentVal - 1)].TweenAlpha(1, kFirstFade).RealTime();
    OnSlideShown();
}

void MenuTutorial::WriteCounter() {
    currentSlideText.SetText(QString("%1 of %2").arg(currentVal).arg(totalNumberOfSlides));
}

void MenuTutorial::OnPrevClicked() {
    if (currentVal != 1) --currentVal;
    StartRoutine(TurnPage());
}

void MenuTutorial::OnNextClicked() {
    // On slide 6 the number stays, yet the turn still plays and fades the same slide out and in.
    if (currentVal != totalNumberOfSlides) ++currentVal;
    StartRoutine(TurnPage());
}

// A second press during the turn changes the slide again; the latest one is shown at the end.
engine::Routine MenuTutorial::TurnPage() {
    if (auto* audio = AudioController::con())
        audio->PlayClipOnExtraSource(engine::LoadClip(pages_flipping->toStdString()), false, 1);
    // Fading every panel saves remembering which one was up. Two quick presses from slide 2 start
    // two routines, and both find 4 in `currentVal` after the wait.
    for (const engine::Group& panel : panels) panel.TweenAlpha(0, kTurn).RealTime();
    counterGroup.TweenAlpha(0, kTurn).RealTime();
    co_await engine::RealTime(kTurn);
    WriteCounter();
    panels[size_t(currentVal - 1)].TweenAlpha(1, kTurn).RealTime();
    counterGroup.TweenAlpha(1, kTurn).RealTime();
    // An end slide only switches its own arrow off; a middle slide switches both on. Going back
    // from 6 to 5 is what revives the next button.
    if (currentVal == 1) {
        leftBtn.SetInteractable(false);
    } else if (currentVal == totalNumberOfSlides) {
        rightBtn.SetInteractable(false);
    } else {
        leftBtn.SetInteractable(true);
        rightBtn.SetInteractable(true);
    }
    OnSlideShown();
}

void MenuTutorial::OnImageClick() {
    if (OnLastSlide()) return;
    if (UserInterface* hub = UserInterface::instance())
        hub->_ShowAndroidToastMessage("Press next to continue tutorial");
}

void OnboardingScreen::Start() {
    playBtn.SetActive(false);
    playBtn.AddListener([this] { PlayBtnClicked(); }, watch());
    skipBtn.AddListener([this] { SkipBtnClicked(); }, watch());
    // Runs last because it calls `OnSlideShown`, which sets the play button by the slide.
    MenuTutorial::Start();
}

void OnboardingScreen::OnSlideShown() {
    playBtn.SetActive(OnLastSlide());
}

void OnboardingScreen::PlayBtnClicked() {
    playBtn.SetInteractable(false);
    if (!loading) StartRoutine(GameSceneLoader());
}

void OnboardingScreen::SkipBtnClicked() {
    if (!loading) StartRoutine(GameSceneLoader());
}

// The book's game is the sage's tutorial match, set up as its start screen sets it up; the way home after
// it unloads the scene by name.
engine::Routine OnboardingScreen::GameSceneLoader() {
    loading = true;
    const QString scene = GAMESCENENAME.get();
    // Looked up before the match is filled, so an unknown name changes no match setup, and
    // clearing `loading` lets the player press again. After a successful load `loading` stays
    // true.
    if (std::ranges::none_of(engine::SceneList(),
                             [&](const engine::SceneInfo& s) { return s.name == scene; })) {
        qWarning("The onboarding has no scene named %s", qPrintable(scene));
        loading = false;
        playBtn.SetInteractable(true);
        co_return;
    }
    FillTutorialMatch();
    engine::SceneLoad load = engine::LoadSceneAsync(scene, engine::LoadMode::Additive);
    // By reference: GCC 12 destroys a lambda written inside a co_await twice, and a copied load with it.
    co_await engine::Until([&load] { return load.isDone(); });
    co_await engine::RealTime(kAfterLoad);
    if (UserInterface* hub = UserInterface::instance()) {
        hub->SetCommonBG(false);
        hub->SwitchScreen(ScreenNames::GameScreen);
    }
}

ENGINE_BEHAVIOUR(MenuTutorial);
ENGINE_BEHAVIOUR(OnboardingScreen);
