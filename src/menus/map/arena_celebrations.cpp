// The arena popup's celebrations of a purchase: a shine over the arena's picture, a sparkle and three
// fireworks, while the panel turns into what was bought. All of it runs on real time.
#include "core/audio_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/time/delay.h"
#include "engine/time/sequence.h"
#include "engine/time/tween.h"
#include "menus/map/arena_map_screen.h"
#include "menus/map/arena_popup.h"
#include "presentation/effects/common_vfx_effect.h"
#include "shell/user_interface.h"

namespace {

constexpr float kShineSweep = 1.7f;

void PlaySource(engine::AudioSource AudioController::*source) {
    if (auto* audio = AudioController::con()) (audio->*source).Play();
}

// Fades out; once gone it is hidden and its alpha is back at 1 for the next time it shows.
void FadeAway(const engine::Widget& part, float seconds) {
    part.TweenAlpha(0, seconds).RealTime().OnComplete([part] {
        if (!part) return;
        part.SetActive(false);
        part.SetAlpha(1);
    });
}

// Shown at once but clear, to fade in after a second.
void FadeInAfterASecond(const engine::Widget& part, float seconds) {
    part.SetAlpha(0);
    part.SetActive(true);
    part.TweenAlpha(1, seconds).Delay(1).RealTime();
}

}  // namespace

void ArenaPopup::SetPurchaseButtonsInteractable(ArenaDeal deal, bool on) const {
    for (const engine::Button& button :
         {nightButton, dayButton, switchButton, backButton, bgBackButton, coinBalanceButton})
        button.SetInteractable(on);
    if (deal != ArenaDeal::Night) repairArenaBtn.SetInteractable(on);
    if (deal == ArenaDeal::Buy) buyArenaBtn.SetInteractable(on);
}

void ArenaPopup::HideFireworks() const {
    for (const engine::Widget& cracker : {CrackerVFX1, CrackerVFX2, CrackerVFX3}) cracker.SetActive(false);
}

void ArenaPopup::PlayCelebration(std::function<void()> sparkleEnded) {
    const auto at = [this](float seconds, std::function<void()> step) {
        engine::Delay(seconds, std::move(step), {.owner = watch()});
    };
    PlaySource(&AudioController::RocketLaunch);
    CommonVfxEffect::LerpCustomMatPara(ArenaUnlocShine, "_ShineLocation", 0, 1, kShineSweep).RealTime();
    const float sparkle = doneSparkleVfxDelay, lasting = doneSparkleVfxDuration;
    at(sparkle, [this] {
        PlaySource(&AudioController::ShimmerSource);
        doneSparkleVfx.SetActive(true);
        doneSparkleVfx.Play();
    });
    at(sparkle + lasting, [this, ended = std::move(sparkleEnded)] {
        doneSparkleVfx.Stop();
        ended();
    });
    at(sparkle + lasting + 1, [this] { doneSparkleVfx.SetActive(false); });
    at(CrackerVFX1Delay, [this] {
        PlaySource(&AudioController::FirecrackerSource1);
        CrackerVFX1.SetActive(true);
    });
    at(CrackerVFX2Delay, [this] {
        PlaySource(&AudioController::FirecrackerSource2);
        CrackerVFX2.SetActive(true);
    });
    at(CrackerVFX3Delay, [this] {
        if (auto* audio = AudioController::con())
            audio->PlayGameSFX(engine::LoadClip(fireCrackerEndClip.get().toStdString()), false, false);
        CrackerVFX3.SetActive(true);
    });
}

// Night falls: the day picture (or the board) fades off the night picture beneath it, and the night
// button, once the sparkle ends, leads to the road by night.
void ArenaPopup::PlayNightBuyAnim() {
    for (const engine::Widget& part : {coinBalance, engine::Widget(nightButton), engine::Widget(dayButton),
                                       engine::Widget(switchButton), ftueFingerDay})
        part.SetActive(false);
    nightClone.SetAlpha(1);
    nightClone.SetActive(true);
    nightClone.SetSiblingIndex(0);
    FadeAway(currentAvailableImage, buyAnimDuration);
    FadeAway(layoutBlackBoardImage, buyAnimDuration);
    layoutPreview.TweenAlpha(0, buyAnimDuration).RealTime();
    PlayCelebration([this] {
        SetPurchaseButtonsInteractable(ArenaDeal::Night, true);
        dayButton.SetActive(true);
        nightButton.SetLabel("Night");
        nightButton.Set("coinShown", false);
        nightButton.RemoveAllListeners();
        nightButton.AddListener([this] { OnDayNightSelected(DayNight::Night); }, watch());
        nightButton.SetActive(true);
        currentAvailableImage.Set("night", true);
        currentAvailableImage.SetActive(true);
        switchButton.Set("icon", "art/ui/icons/info");
        switchButton.SetActive(true);
        isSwitched = true;
        nightClone.SetActive(false);
    });
}

// The cracks and the resting look fade, and the day and night buttons come in over the woken picture.
void ArenaPopup::PlayArenaRepairAnim() {
    if (map) map->UpdateLevelStatus(current.arena.battlefield);
    current.isAvailable = true;
    engine::KillTweens("ArenaRepair");
    engine::Sequence(watch())
        .InsertCallback(
            0,
            [this] {
                repairArenaBtn.SetActive(false);
                if (isNightAvailable) coinBalance.SetActive(false);
                for (const engine::Widget& part :
                     {engine::Widget(unavailableText), mirrorCracked, levelUnavailableImage})
                    FadeAway(part, buyAnimDuration);
                for (const engine::Widget& part : {engine::Widget(dayButton), engine::Widget(nightButton),
                                                   engine::Widget(switchButton), currentAvailableImage})
                    FadeInAfterASecond(part, buyAnimDuration);
            })
        .RealTime()
        .Id("ArenaRepair");
    PlayCelebration([this] {
        SetPurchaseButtonsInteractable(ArenaDeal::Repair, true);
        HideFireworks();
    });
}

// The dust, the chains and the resting look fade, and a second later the day and night buttons come in; a
// brand-new player is then pointed to the day.
void ArenaPopup::PlayArenaBuyAnim() {
    ftueFingerBuy.SetActive(false);
    engine::KillTweens("ArenaBuy");
    engine::Sequence(watch())
        .InsertCallback(
            0,
            [this] {
                buyArenaBtn.SetActive(false);
                if (isNightAvailable) coinBalance.SetActive(false);
                for (const engine::Widget& part : {grungeTexture, chains, levelUnavailableImage})
                    FadeAway(part, buyAnimDuration);
                for (const engine::Widget& part :
                     {engine::Widget(nightButton), engine::Widget(switchButton), currentAvailableImage})
                    part.SetAlpha(0);
                dayButton.SetAlpha(0);
            })
        .InsertCallback(1,
                        [this] {
                            // An arena that can be played now shows its board, which the picture leaves
                            // alone.
                            std::vector<engine::Widget> parts = {nightButton, switchButton};
                            if (!layoutPreview.activeSelf()) parts.push_back(currentAvailableImage);
                            for (const engine::Widget& part : parts) {
                                part.SetActive(true);
                                part.TweenAlpha(1, buyAnimDuration).RealTime();
                            }
                            dayButton.SetActive(true);
                            dayButton.TweenAlpha(1, buyAnimDuration).RealTime().OnComplete([this] {
                                const PlayerSaveData& model = *UserInterface::instance()->runTimeData();
                                int lost = 0;
                                for (const auto& record : model._levelPerModeData) lost += record._gameLost;
                                if (model.totalWins < 1 && lost < 1) ShowFtueFingerDay();
                            });
                        })
        .RealTime()
        .Id("ArenaBuy");
    SwitchPreview(true);
    PlayCelebration([this] {
        SetPurchaseButtonsInteractable(ArenaDeal::Buy, true);
        HideFireworks();
    });
}
