/*
 * Puts one goal's state on its row and decides what a tap does. Show can run again on the same
 * row, so it first clears the listeners it is about to replace; a tap on an unfinished goal ends
 * in Refuse instead of the claim.
 */
#include "liveops/goals/goal_row.h"

#include "core/audio_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/time/tween.h"
#include "engine/time/tween_value.h"

ENGINE_BEHAVIOUR(GoalRow);

void GoalRow::Show(const GoalRowView& view, std::function<void()> claim, std::function<void()> playAd) {
    // Keeps the bar between 0 and 1: a value of 7 with a maximum of 5 shows as 5, a full bar. The
    // lower bound of 1 on the maximum also prevents a division by zero.
    const int shown = std::clamp(view.value, 0, std::max(1, view.maxValue));
    const bool complete = view.Complete();
    isUnclaimed = complete && !view.claimed;
    row.Set("icon", view.icon);
    row.Set("title", view.title);
    row.Set("description", view.description);
    row.Set("progress", double(shown) / std::max(1, view.maxValue));
    row.Set("state", !complete ? "locked" : view.claimed ? "claimed" : "unclaimed");
    rewardButton.Set("objectName", "goalClaim_" + view.id);
    adPlayButton.Set("objectName", "goalAd_" + view.id);
    const bool showAd = view.adMission && !complete;
    adPlayButton.SetActive(showAd);
    rewardButton.SetActive(!showAd);
    lootChest.SetActive(!showAd);
    // An incomplete goal stays tappable, so that the tap can reach Refuse; only a claimed one is
    // disabled.
    rewardButton.SetInteractable(!view.claimed);
    rewardButton.RemoveAllListeners();
    rewardButton.AddListener(
        [this, complete, claim = std::move(claim)] {
            if (!complete) return Refuse();
            if (claim) claim();
        },
        watch());
    adPlayButton.RemoveAllListeners();
    if (playAd) adPlayButton.AddListener(std::move(playAd), watch());
    // Ends a bob left by an earlier Show, which would otherwise go on after the chest is claimed.
    engine::KillTweensOf(lootChest.object());
    // The bob moves the anchored position, so that it rides along when the list scrolls.
    if (isUnclaimed || showAd)
        engine::To((showAd ? adPlayButton : lootChest).anchoredPositionProperty(), QVector2D(0, 8), 1)
            .Relative()
            .Ease(engine::Ease::InOutSine)
            .Loops(engine::kForever, engine::Loop::Yoyo)
            .RealTime();
}

void GoalRow::Refuse() {
    lootChest.TweenShakePosition({10, 0}, 1, 10, 0).RealTime();
    if (auto* audio = AudioController::con())
        audio->PlayUISFX(engine::LoadClip(onButtonpressedClip->toStdString()), false);
}
