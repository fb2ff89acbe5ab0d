// The live features of the home screen: the level-up chest, the two rewards that come back after a wait,
// the offer zone, the removal of advertisements and the two timed challenges.
#include "core/audio_controller.h"
#include "core/common_utilities.h"
#include "engine/audio/audio_clip.h"
#include "engine/time/delay.h"
#include "engine/time/tween.h"
#include "liveops/challenges/challenges.h"
#include "liveops/live_features.h"
#include "liveops/reward_manager.h"
#include "menus/home/home_screen.h"
#include "platform/services.h"
#include "shell/model/countdown.h"
#include "shell/model/data_manager.h"
#include "shell/user_interface.h"
#include "tutorials/turning_shine.h"

namespace {

// Without an audio controller the clip is dropped silently, so callers need no check of their own.
void PlayUi(const QString& clip) {
    if (auto* audio = AudioController::con()) audio->PlayUISFX(engine::LoadClip(clip.toStdString()), false);
}

// Reads through the hub to the run-time data without a null check, so both must exist before
// anything here calls it. The result is read-only; a change goes through a copy and
// SetPlayerSaveData, as in ClaimLevelChest.
const PlayerSaveData& Model() {
    return *UserInterface::instance()->runTimeData();
}

// The streak shine's tween is started and killed by this name, while the other two shines go by
// their own objects; TurnShines and OnDestroy must agree on it.
constexpr const char* kStreakShineId = "shineHome";

}  // namespace

// A guest login counts as much as the games account, and a missing data manager counts as not
// signed in. Both the daily reset and the challenges depend on this answer.
bool HomeScreen::SignedIn() {
    auto* data = DataManager::instance();
    if (!data) return false;
    const SaveData document = data->_saveData();
    return document.isGooglePlayAuthValid || document.playerSaveData.isGuestLoggedin;
}

void HomeScreen::BindLiveButtons() {
    rewardButton.AddListener([this] { ClaimLevelChest(); }, watch());
    _dailyRewardButton.AddListener([this] { OnDailyRewardClicked(); }, watch());
    _zuzuvidRouletteButton.AddListener([this] { OnZuzuvidRouletteClicked(); }, watch());
    _offerZoneButton.AddListener([this] { OfferZoneClicked(); }, watch());
    _removeAdsButton.AddListener([this] { OnRemoveAdsButtonPressed(); }, watch());
    rudidChallengeBtn.AddListener([this] { OnChallengeButtonPressed(ChallengeType::Rudid); }, watch());
    streakChallengeBtn.AddListener([this] { OnChallengeButtonPressed(ChallengeType::Streak); }, watch());
    // The repeat belongs to this screen through watch(). Start also calls RefreshLiveButtons
    // itself, so the first look does not depend on the timer.
    engine::Repeat("HomeLiveButtons", 1, [this] { RefreshLiveButtons(); },
                   {.owner = watch(), .clock = engine::Timing::Real});
}

void HomeScreen::RunDailyReset() {
    if (!platform::services().reachability().IsReachable() || !SignedIn()) return;
    // The answer may come after the screen has gone, so the callback captures the lifetime token
    // instead of `this` and looks the hub and the features up afresh.
    liveops::RequestServerDate([alive = watch()] {
        if (!alive.Alive()) return;
        if (auto* hub = UserInterface::instance()) hub->dateFetched = false;
        if (auto* features = LiveFeatures::instance()) features->RunDailyReset();
    });
}

// Everything is read again from the model on each call, so a change made elsewhere, such as a
// claim inside a popup, shows here within about a second without any event.
void HomeScreen::RefreshLiveButtons() {
    const PlayerSaveData& model = Model();
    // Experience earned under a popup (the wheel's XP slot) shows on the badge before the popup closes.
    ShowExperience();
    ShowLevelChest();
    // Until this flag is set the daily reward, the roulette and the offer zone stay hidden; the
    // chest and the challenges do not depend on it.
    const bool tipSeen = model.ftueClass.firstStartFtue;
    for (const engine::Button* button : {&_dailyRewardButton, &_zuzuvidRouletteButton, &_offerZoneButton})
        button->SetActive(tipSeen);
    RefreshTimedReward(_dailyRewardButton, TimedReward::Piggy);
    RefreshTimedReward(_zuzuvidRouletteButton, TimedReward::Roulette);
    _dailyRewardShine.SetActive(!model.dailyRewardClaimed);
    _zuzuvidRouletteShine.SetActive(!model.zuzuvidRouletteClaimed);
    // Hidden at 0 wins, shown from the first win, and hidden again by the next refresh once the
    // removal is bought.
    _removeAdsButton.SetActive(model.totalWins >= 1 && !model.removeAdsBought);
    RefreshChallenges();
}

// Starts the turning once, from Start; the refresh each second only shows or hides the two reward
// shines and never restarts their tweens.
void HomeScreen::TurnShines() {
    const PlayerSaveData& model = Model();
    const auto start = [this](const engine::Widget& shine, const engine::TweenId& id) {
        shine.SetActive(true);
        TurnShine(shine, shineAnimDuration, id);
    };
    if (!model.dailyRewardClaimed) start(_dailyRewardShine, engine::TweenId(_dailyRewardShine.object()));
    if (!model.zuzuvidRouletteClaimed)
        start(_zuzuvidRouletteShine, engine::TweenId(_zuzuvidRouletteShine.object()));
    start(streakShineImage, engine::TweenId(kStreakShineId));
}

// The shines turn without end, so they are stopped here by the same ids they were started with.
void HomeScreen::OnDestroy() {
    engine::KillTweens(engine::TweenId(kStreakShineId));
    engine::KillTweensOf(_dailyRewardShine.object());
    engine::KillTweensOf(_zuzuvidRouletteShine.object());
}

void HomeScreen::ShowLevelChest() {
    const bool open = Model().hasXPChest;
    rewardButton.Set("icon", open ? "art/liveops/chest_open" : "art/liveops/chest_closed");
    rewardButton.Set("alert", open);
}

// Holders are kept as a set, so hiding twice with the same `by` counts once. If popups A and B
// both hide the marks, A's release leaves {B} and they stay hidden; B's release empties the set
// and they show. The pointer is only a key and is never dereferenced, but the release must pass
// the same one.
void HomeScreen::ShowSleepMarks(bool shown, const void* by) {
    if (shown)
        sleepMarkHolders.erase(by);
    else
        sleepMarkHolders.insert(by);
    // This property is separate from "sleeping", which RefreshTimedReward sets, so the refresh
    // each second cannot bring back marks that a popup is hiding.
    for (const engine::Button* button : {&_dailyRewardButton, &_zuzuvidRouletteButton})
        button->Set("sleepMarkShown", sleepMarkHolders.empty());
}

// A claimed reward sleeps with its countdown; a ready one calls with its alert.
void HomeScreen::RefreshTimedReward(const engine::Button& button, TimedReward reward) {
    const TimedFields fields = ReadTimed(Model(), reward);
    // The wait may have no value; the timer text is then left empty, as it is for an unclaimed
    // reward.
    const std::optional<int64_t> left = liveops::WaitLeft(fields, liveops::WaitNow());
    button.Set("alert", !fields.claimed);
    button.Set("sleeping", fields.claimed);
    button.Set("timer", fields.claimed && left ? FormatCountdown(*left) : QString());
}

void HomeScreen::RefreshChallenges() {
    auto* live = LiveChallenges::instance();
    const PlayerSaveData& model = Model();
    rudidChallengeBtn.SetActive(live && model.totalWins >= live->rudidChallenge.unlockWins);
    // The streak's threshold moves with the player: with unlockWins 10 and
    // additionalWinRequirement 5 the button appears at 15 wins.
    streakChallengeBtn.SetActive(live && model.totalWins >= live->streakChallenge.unlockWins +
                                                                model.additionalWinRequirement);
    // Both buttons have been hidden by now, and the references below need the live object.
    if (!live) return;
    const RudidChallenge& rudid = live->rudidChallenge;
    const StreakChallenge& streak = live->streakChallenge;
    // The alert stays on until a run has started and its count matches the model's: a lastWinCount
    // of 3 against 4 wins alerts, 4 against 4 is quiet. The streak below follows the same rule.
    rudidChallengeBtn.Set("alert", !rudid.isStarted() || rudid.lastWinCount() != model.totalNonBonusWins);
    streakChallengeBtn.Set("alert", !streak.isStarted() || streak.currentWinStreak() != model.totalWinStreak);
    // "Ready" until a run starts, then its countdown.
    rudidChallengeBtn.Set("timer", rudid.HomeTimerText());
    streakChallengeBtn.Set("timer", streak.HomeTimerText());
}

// With a chest: it is taken once and its coins go through the reward chest. Without: a locked shake.
void HomeScreen::ClaimLevelChest() {
    auto* hub = UserInterface::instance();
    PlayerSaveData model = hub->playerSaveData();
    if (!model.hasXPChest) return Refuse(rewardButton);
    // The flag is cleared and stored before the reward is given, so a second tap finds no chest
    // and gets the refusal.
    model.hasXPChest = false;
    hub->SetPlayerSaveData(model);
    ShowLevelChest();
    if (auto* rewards = RewardManager::instance()) {
        rewards->SetRewardCounts(RewardSource::LevelUp, 0);
        rewards->GiveReward(RewardSource::LevelUp, 0);
    }
}

void HomeScreen::Refuse(const engine::Button& button) const {
    PlayUi(lockedClip);
    // Ends a shake still running, so quick taps do not pile one shake on another; the new one
    // moves sideways only.
    button.KillTweens(true);
    engine::Shake(button.anchoredPositionProperty(), QVector2D(5, 0), 1, 10, 0);
}

// Offline, only the refusal sounds. Online the popup opens even for a claimed reward, and just the
// clip differs.
void HomeScreen::OpenTimedReward(bool claimed, const QString& clip, ScreenNames popup) {
    if (!CommonUtilities::CheckInternetConnection()) return PlayUi(snoozeClip);
    PlayUi(claimed ? snoozeClip : clip);
    UserInterface::instance()->ShowPopup(popup, {}, true);
}

void HomeScreen::OnDailyRewardClicked() {
    OpenTimedReward(Model().dailyRewardClaimed, rewardClip, ScreenNames::DailyRewardPopup);
}

void HomeScreen::OnZuzuvidRouletteClicked() {
    OpenTimedReward(Model().zuzuvidRouletteClaimed, rewardClip, ScreenNames::ZuzuvidRoulette);
}

void HomeScreen::OfferZoneClicked() {
    if (!CommonUtilities::CheckInternetConnection()) return PlayUi(snoozeClip);
    UserInterface::instance()->ShowPopup(ScreenNames::OfferZone, {}, true);
}

void HomeScreen::OnRemoveAdsButtonPressed() {
    if (!CommonUtilities::CheckInternetConnection()) return PlayUi(snoozeClip);
    UserInterface::instance()->ShowPopup(ScreenNames::RemoveAdsBuyPopup, {}, true);
}

// A running challenge opens its screen, one not started its start popup; a player not signed in is asked
// to sign in first.
void HomeScreen::OnChallengeButtonPressed(ChallengeType type) {
    auto* live = LiveChallenges::instance();
    if (!live) return;
    // Taken by reference, so StartChallenge acts on the live challenge itself. The cast gives both
    // branches the common base type; anything but Rudid falls to the streak.
    ChallengeBase& challenge = type == ChallengeType::Rudid
                                   ? static_cast<ChallengeBase&>(live->rudidChallenge)
                                   : live->streakChallenge;
    // A disabled challenge ignores the tap without a sound, before the connection is even checked.
    if (challenge.disableChallenge) return;
    if (!CommonUtilities::CheckInternetConnection()) return PlayUi(snoozeClip);
    if (SignedIn())
        challenge.StartChallenge();
    else
        UserInterface::instance()->ShowPopup(ScreenNames::ChallengeLoginPopup, {}, true);
}
