#include "core/audio_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/time/delay.h"
#include "engine/time/tween.h"
#include "modes/mode_tweens.h"
#include "modes/story/story_reward_link.h"
#include "modes/story/story_screen_controller.h"
#include "shell/user_interface.h"

namespace {

constexpr float kCelebrationSeconds = 6;
// How long the book waits for the reward screen to take its place before it opens the way out again.
constexpr float kHandOverSeconds = 3;

void PlaySource(engine::AudioSource AudioController::*source) {
    if (auto* audio = AudioController::con()) (audio->*source).Play();
}

void SetEffectsVolume(float volume) {
    if (auto* audio = AudioController::con()) audio->sfxAudioSource.SetVolume(volume);
}

}  // namespace

// The chest marks an unsolved page that pays coins; its shine turns without end.
void StoryScreenController::SetRewardChest() {
    const int p = currentStoryIndex;
    const bool shown = !isBookClosed && p > 0 && p < pageCount() - 1 && Page(p).coinReward != 0 &&
                       Model().storyPuzzlesProgress.completedPuzzles < p;
    rewardChest.SetActive(shown);
    engine::KillTweens("SHINEROT");
    if (!shown) return;
    rewardCoinsText.SetText(Page(p).coinReward);
    shineImage.SetLocalRotation(0);
    shineImage.TweenRotation(-180, shineImageRotAnimDuration)
        .Ease(engine::Ease::Linear)
        .Loops(engine::kForever, engine::Loop::Incremental)
        .RealTime()
        .Id("SHINEROT");
}

void StoryScreenController::ShakeRewardChest() {
    PlayInvalid();
    rewardChest.TweenShakePosition(QVector2D(5, 0), 1, 10, 0).RealTime();
}

// Six seconds on real time: sparkles and a sweep of the frame, the stamp lands, then the reward or the next
// page.
void StoryScreenController::GameWonAnimation() {
    SetPuzzleOpen(false);
    DisableNavigationButton();
    LockScreenForCelebration(true);
    FadeTips();
    navigationButtonsCanvas.SetAlpha(0.5f);
    fontCanvasGroup.SetAlpha(0.5f);
    // The first puzzle after the shown moves lets its title go with the tip.
    const PlayerSaveData model = Model();
    if (model.isStoryGameFingerFtueComplete && !model.isStoryFtueComplete)
        chapterText.TweenAlpha(0, 0.5f).RealTime();
    hintCanvasGroup.SetBlocksTouches(false);
    hintCanvasGroup.TweenAlpha(0, 0.5f).RealTime();
    doneImage.SetActive(true);
    doneImage.SetAlpha(0);
    doneImage.SetLocalScale(10);
    for (PuzzleSlot* slot : puzzleSlots) {
        slot->canvasGroup().SetBlocksTouches(false);
        if (slot->isExtra()) slot->canvasGroup().TweenAlpha(0, 0.5f).RealTime();
    }
    // The lines stay on their strips, as the solved page shows them afterwards, so that the tale can be
    // read while it celebrates; only their marks go.
    for (StoryPiece* piece : storyPieces) piece->hint().SetAlpha(0);
    SparkleVFX.SetActive(true);
    SparkleVFX.Play();
    PlaySource(&AudioController::RocketLaunch);
    frameShineMat.Set("_ShineColor", QColor(255, 255, 255));
    frameShineMat.Set("_ShineLocation", 0.0f);
    const engine::Property<float> location = ShaderFloat(watch(), frameShineMat, "_ShineLocation");
    engine::To(location, 1.0f, shineAnimDuration).Ease(engine::Ease::Linear).RealTime();
    SetEffectsVolume(0.22f);
    const auto at = [this](float seconds, std::function<void()> step) {
        engine::Delay(seconds, std::move(step), {.owner = watch()});
    };
    at(shineAnimDuration, [this] { frameShineMat.Set("_ShineColor", QColor(0, 0, 0)); });
    at(CrackerVFX3Delay, [this] {
        PlaySource(&AudioController::FirecrackerSource3);
        CrackerVFX1.SetActive(true);
        CrackerVFX1.Play();
    });
    at(CrackerVFX2Delay, [this] {
        PlaySource(&AudioController::FirecrackerSource2);
        CrackerVFX2.SetActive(true);
        CrackerVFX2.Play();
    });
    at(SparkleDuration, [this] { SparkleVFX.Stop(); });
    at(doneSparkleVfxDelay, [this] {
        PlaySource(&AudioController::ShimmerSource);
        doneSparkleVfx.SetActive(true);
        doneSparkleVfx.Play();
    });
    at(doneImageDelay, [this] {
        PlayUi(doneSpriteThudClip);
        doneImage.TweenScale(1, doneImageSpeed).Ease(engine::Ease::InQuad).RealTime();
        doneImage.TweenAlpha(1, doneImageSpeed).RealTime();
    });
    at(doneSparkleVfxDuration, [this] { doneSparkleVfx.Stop(); });
    at(doneSparkleVfxDuration + 1, [this] {
        SetEffectsVolume(0.6f);
        SparkleVFX.SetActive(false);
        doneSparkleVfx.SetActive(false);
    });
    at(kCelebrationSeconds, [this] { AfterCelebration(); });
}

void StoryScreenController::AfterCelebration() {
    if (Page(currentStoryIndex).coinReward == 0) {
        ShowNextPuzzle();
        return;
    }
    HandOverReward();
}

// Without a reward flow to show the chest, the book turns on as for a page without coins. The coins are
// credited at once; should the reward screen not replace the book (the hub refused or never finished the
// switch), the book turns on all the same rather than keep its way out shut for good.
void StoryScreenController::HandOverReward() {
    const auto& page = Page(currentStoryIndex);
    const StoryRewardLink& link = StoryRewardLink::Get();
    if (link.setRewardCounts) link.setRewardCounts(page.coinReward, page.xpReward);
    if (link.giveReward) {
        link.giveReward(page.coinReward, page.xpReward);
        engine::Delay(kHandOverSeconds,
                      [this] {
                          if (celebrating) ShowNextPuzzle();
                      },
                      {.owner = watch()});
        return;
    }
    ShowNextPuzzle();
}

void StoryScreenController::ShowNextPuzzle() {
    ++currentStoryIndex;
    FlipPage(1);
    DisableNavigationButton();
    doneImage.SetActive(false);
    LockScreenForCelebration(false);
}

// The tab bar and the way back go while a solved page celebrates, so that its reward is always handed over.
void StoryScreenController::LockScreenForCelebration(bool locked) {
    celebrating = locked;
    backButton.SetInteractable(!locked);
    const UserInterface* hub = UserInterface::instance();
    if (!hub || !hub->HomePanel()) return;
    hub->HomePanel().SetAlpha(locked ? 0 : 1);
    hub->HomePanel().object()->setProperty("enabled", !locked);
}
