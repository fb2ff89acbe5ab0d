// The open puzzle's hints: the button and its count, the bought hint's picture over the board and the
// cool-down before the next.
#include "core/audio_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/time/delay.h"
#include "engine/time/sequence.h"
#include "engine/time/tween.h"
#include "liveops/hint/hint_buy_popup.h"
#include "liveops/live_ops_context.h"
#include "modes/jigsaw/jigsaw_game.h"
#include "modes/mode_tweens.h"
#include "shell/user_interface.h"

// With no hints left the group is made invisible and deaf to touches and isHintUsed stays set.
// With some left only the text changes: a label hidden by OnHintButtonPressed stays hidden until
// HintReady shows it.
void JigsawGameController::RefreshHintCount(int hintsLeft) {
    if (hintsLeft < 1) {
        hintCountText.SetActive(false);
        isHintUsed = true;
        hintGroup.SetGroupAlpha(0);
        hintGroup.SetBlocksTouches(false);
        hintGroup.SetInteractable(false);
    } else {
        hintCountText.SetText(QStringLiteral("x%1").arg(hintsLeft));
    }
}

void JigsawGameController::TryUseHint() {
    // The flag is also up while a bought hint shows and cools down, so a press then gets only the
    // shake and the locked sound.
    if (isHintUsed) {
        hintGroup.TweenShakePosition(QVector2D(5, 0), 1, 10, 0).RealTime();
        PlayClip("sound/ui/locked");
        return;
    }
    const PlayerSaveData model = Model();
    const auto* record = Record(model);
    const int left = record ? record->hintsLeft : 0;
    // The price follows the order of purchase: 3 left asks hint1Price, 2 left hint2Price, 1 left
    // hint3Price, and any other count gives 0.
    const int price = left == 3 ? hint1Price : left == 2 ? hint2Price : left == 1 ? hint3Price : 0;
    if (auto* hub = UserInterface::instance())
        hub->ShowPopup(ScreenNames::HintBuyPopup,
                       QVariant::fromValue(HintData(price, ScreenNames::JigSawGameScreen)), true);
}

void JigsawGameController::OnHintButtonPressed() {
    auto* hub = UserInterface::instance();
    if (!hub || !jigSawSO) return;
    PlayerSaveData model = hub->playerSaveData();
    // A negative index would become a huge one through the cast, so this single test rejects both
    // ends.
    if (size_t(jigSawSO->PUZZLEINDEX) >= model._jigsawLevelData.size()) return;
    auto& record = model._jigsawLevelData[size_t(jigSawSO->PUZZLEINDEX)];
    // This must be tested before the flag is raised below: a repeated call while it is up takes no
    // second hint. The record belongs to the local copy, so the new count reaches the save only
    // through SetPlayerSaveData.
    if (!isHintUsed) record.hintsLeft -= 1;
    const int left = record.hintsLeft;
    hintCountText.SetActive(false);
    hintCountText.SetText(QStringLiteral("x%1").arg(left));
    liveops::LogEvent("Hint_Jigsaw_ButtonPressed");
    isHintUsed = true;
    PlayClip("sound/rewards/coins");
    StopHintShine();
    hub->SetPlayerSaveData(model);
    ShowHintPicture(left);
}

// The picture shows over the board while a ring round the button drains; the ring then refills over the
// cool-down, unless that was the last hint.
void JigsawGameController::ShowHintPicture(int hintsLeft) {
    // With the default timings the picture fades in at 0.2 s, the ticking starts at 1.2 s, the
    // fade-out comes at 4.2 s and HintReady runs at 10.2 s.
    engine::Delay(hintShowDelay,
                  [this] {
                      hintJigsawImage.TweenAlpha(1, hintFadeInDuration).RealTime();
                      PlayClip("sound/ui/shimmer");
                      hintTimer.SetActive(true);
                      hintTimer.Set("fillAmount", 1.0);
                      hintTimer.TweenFill(0, hintActiveDuration).Ease(engine::Ease::Linear).RealTime();
                  },
                  {.owner = watch()});
    // The loop starts one second into the display, so hintActiveDuration must stay above 1 for the
    // Stop below to come after it.
    engine::Delay(hintShowDelay + 1,
                  [] {
                      if (auto* audio = AudioController::con())
                          audio->PlayClipOnCellAudioSource(engine::LoadClip("sound/ui/tick_loop"), true);
                  },
                  {.owner = watch()});
    engine::Delay(hintShowDelay + hintActiveDuration,
                  [this, hintsLeft] {
                      PlayClip("sound/ui/shimmer");
                      hintJigsawImage.TweenAlpha(0, hintFadeOutDuration).RealTime();
                      if (auto* audio = AudioController::con()) audio->CellAudioSource.Stop();
                      // The count is the one captured at the press. At 0 HintReady is never
                      // scheduled, so the button stays closed.
                      if (hintsLeft < 1) {
                          hintTimer.SetActive(false);
                          RefreshHintCount(0);
                          return;
                      }
                      hintTimer.TweenFill(1, hintCoolDownDuration).Ease(engine::Ease::Linear).RealTime();
                      engine::Delay(hintCoolDownDuration, [this] { HintReady(); }, {.owner = watch()});
                  },
                  {.owner = watch()});
}

// Ends the cool-down: the count hidden at the press returns with the text set then, and clearing
// isHintUsed lets TryUseHint open the popup again.
void JigsawGameController::HintReady() {
    if (auto* audio = AudioController::con())
        audio->PlayClipOnExtraSource(engine::LoadClip("sound/puzzle/ready"), false, 1);
    hintTimer.SetActive(false);
    hintCountText.SetActive(true);
    HintButtonShine();
    hintGroup.TweenScale(1.15f, 0.2f).Loops(2, engine::Loop::Yoyo).RealTime();
    isHintUsed = false;
}

// While a hint can be had a shine crosses the button every couple of seconds.
void JigsawGameController::HintButtonShine() {
    // Ending an earlier loop first keeps repeated calls from stacking shines.
    StopHintShine();
    const engine::Property<float> location = ShaderFloat(watch(), hintShine, "_ShineLocation");
    // One round takes 1.5 + 0.6 = 2.1 s. The id is the key by which StopHintShine finds the loop.
    engine::Sequence(watch())
        .AppendInterval(_shineDelay)
        .Append(engine::To(location, 1.0f, _shineAnimDuration).Ease(engine::Ease::Linear))
        .Loops(engine::kForever)
        .RealTime()
        .Id(hintShine.object());
}

void JigsawGameController::StopHintShine() {
    engine::KillTweensOf(hintShine.object());
    // A killed tween leaves the shine halfway across, hence the reset.
    hintShine.Set("_ShineLocation", 0.0f);
}
