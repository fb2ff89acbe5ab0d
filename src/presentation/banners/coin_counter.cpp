/*
 * Plays the reward for collected coins and keeps the shown total. An event with a coin count and a
 * world position schedules one flight per icon, then the new total with its count-up, then a
 * closing sound. currentCoins holds real coins and currentValue the number on the label, which is
 * shownPerCoin times larger, so a new count starts from the coins and not from what the label
 * happens to show.
 */
#include "presentation/banners/coin_counter.h"

#include <cmath>

#include "core/audio_controller.h"
#include "core/event_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/clock.h"
#include "engine/runtime/node3d.h"
#include "engine/time/delay.h"
#include "engine/time/tween.h"

ENGINE_BEHAVIOUR(CoinCounter);

namespace {

void PlayRacket(size_t icon, const QString& address) {
    auto* audio = AudioController::con();
    if (!audio) return;
    const auto clip = engine::LoadClip(address.toStdString());
    // The first three icons sound on three channels, so that their flights do not cut each other off.
    if (icon == 0)
        audio->PlayClipOnPowerHelperTextSource(clip, false);
    else if (icon == 1)
        audio->PlayClipOnExtraSource1(clip, false, 1);
    else
        audio->PlayFtueGameSFX(clip, false, 1);
}

}  // namespace

void CoinCounter::Start() {
    // A function set before Start is kept. With neither a function nor a camera, flights begin at
    // the counter's own coin image.
    if (!worldToCanvas && mainCamera)
        worldToCanvas = [camera = mainCamera](QVector3D world) { return camera.WorldToCanvas(world); };
    for (const engine::Widget& icon : coinRectTransforms) icon.SetActive(false);
}

void CoinCounter::OnEnable() {
    EventManager::CoinObstacleCollectedEvent.Subscribe(this, &CoinCounter::UpdateCoinValue);
    EventManager::ReloadPreviousCoinValue.Subscribe(this, &CoinCounter::ReloadPreviousCoinsValue);
}

void CoinCounter::OnDisable() {
    EventManager::CoinObstacleCollectedEvent.Unsubscribe(this, &CoinCounter::UpdateCoinValue);
    EventManager::ReloadPreviousCoinValue.Unsubscribe(this, &CoinCounter::ReloadPreviousCoinsValue);
}

void CoinCounter::Show(float value) {
    currentCoinText.SetText(QString("<size=85%>x<size=100%>%1").arg(int(value)));
}

void CoinCounter::ReloadPreviousCoinsValue(int value) {
    currentCoins = value;
    Show(float(value * shownPerCoin()));
}

void CoinCounter::UpdateCoinValue(int value, QVector3D position) {
    // With three icons and a start delay of 0, the flights begin at 0.2, 0.4 and 0.6 seconds, the
    // total changes at 1.0 and the sound plays at 1.4.
    float d = animStartDelay;
    for (size_t i = 0; i < coinRectTransforms.size(); ++i) {
        d += 0.2f;
        engine::Delay(d, [this, i, position] { Fly(i, position); }, {.owner = watch()});
    }
    engine::Delay(d + 0.4f,
                  [this, value] {
                      // An unfinished count is cut short and restarted from the full old total, so
                      // collections that overlap still add up. With three icons, going from 2
                      // coins to 3 counts from 60 to 90.
                      counting.Stop();
                      currentValue = float(currentCoins * shownPerCoin());
                      currentCoins += value;
                      if (storeTotal) storeTotal(currentCoins);
                      CountTo(float(currentCoins * shownPerCoin()));
                  },
                  {.owner = watch()});
    engine::Delay(d + 0.8f,
                  [this] {
                      if (auto* audio = AudioController::con())
                          audio->PlayClipCellObstaclesAudioSource2(
                              engine::LoadClip(coinCollectedClip->toStdString()), false);
                  },
                  {.owner = watch()});
}

void CoinCounter::Fly(size_t i, QVector3D position) {
    const engine::Widget icon = coinRectTransforms[i];
    const QVector3D seen = worldToCanvas ? worldToCanvas(position) : QVector3D(hudCoinImage.position(), 0);
    icon.SetParent(coinAnimStartParent);
    icon.SetPosition(seen.toVector2D());
    icon.SetLocalScale(1);
    icon.SetActive(true);
    // The flight aims at anchored position zero under the end parent, so the icon has to change
    // parents before the tween is made.
    icon.SetParent(coinAnimEndParent);
    icon.node().SetAsFirstSibling();
    const QString racket = racketClip;
    icon.TweenAnchoredPosition({0, 0}, coinMoveDuration)
        .RealTime()
        .OnStart([i, racket] { PlayRacket(i, racket); })
        .OnComplete([icon] { icon.SetActive(false); });
    icon.TweenSize(hudCoinImage.size(), coinMoveDuration).RealTime();
}

void CoinCounter::CountTo(float target) {
    counting.Stop();
    counting = StartRoutine(CountUp(target));
}

engine::Routine CoinCounter::CountUp(float target) {
    // The rate follows from the distance, so a count takes about countDuration whatever its size:
    // 60 to 90 in 10 seconds is 3 a second.
    const float rate = std::abs(target - currentValue) / countDuration;
    while (currentValue != target) {
        const float step = rate * float(engine::clock().DeltaTime());
        // The last step lands exactly on the target. Without this the value could swing around it,
        // and the loop, which tests for equality, might not end.
        if (std::abs(target - currentValue) <= step)
            currentValue = target;
        else
            currentValue += target > currentValue ? step : -step;
        Show(currentValue);
        co_await engine::NextFrame();
    }
}

void CoinCounter::PlaceForView(bool topView) {
    engine::Handle(node()).Set("lift", topView ? topViewLift.get() : 0.0f);
}
