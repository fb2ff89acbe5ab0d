/*
 * Offers a challenge before it begins and starts it on request. Open creates the popup from the
 * kind's template, and Start wires the buttons, fills the numbers into the board text and brings
 * the card in. The popup then ends in one of two ways, with StartRun, which begins the run and
 * removes it at once, or with Close, which shrinks the card first. Both pass through OnDestroy,
 * where onClosed is told.
 */
#include "liveops/challenges/challenge_start_popup.h"

#include <utility>

#include "core/common_utilities.h"
#include "engine/runtime/control_reach.h"
#include "engine/runtime/input.h"
#include "engine/runtime/templates.h"
#include "engine/time/tween.h"
#include "liveops/live_ops_context.h"
#include "liveops/reward_manager.h"
#include "liveops/timed/popup_fade.h"
#include "shell/signin/shine.h"
#include "shell/user_interface.h"

ENGINE_BEHAVIOUR(ChallengeStartPopup);

ChallengeStartPopup* ChallengeStartPopup::Open(ChallengeBase& challenge) {
    const bool rudid = challenge.challengeType == ChallengeType::Rudid;
    // Over the hub's layers, as the last child of its scene.
    auto* hub = UserInterface::instance();
    // The given challenge just picks the template. The popup later finds its run again through its
    // own kind value, so each template has to carry the matching kind. Without a hub it is created
    // under an empty node.
    return engine::Instantiate(rudid ? "RudidChallengeStartPopup" : "StreakChallengeStartPopup",
                               hub ? hub->node() : engine::Node())
        .Get<ChallengeStartPopup>();
}

void ChallengeStartPopup::OnDestroy() {
    // The callback is taken out before it is called, so it runs at most once, even if it leads
    // back here.
    if (auto closed = std::exchange(onClosed, {})) closed();
}

ChallengeBase* ChallengeStartPopup::challenge() const {
    auto* live = LiveChallenges::instance();
    if (!live) return nullptr;
    // Any kind but "Streak" means the Rudid run; a null answer leaves the board text unfilled and
    // makes StartRun do nothing.
    if (kind.get() == "Streak") return &live->streakChallenge;
    return &live->rudidChallenge;
}

void ChallengeStartPopup::Start() {
    startBtn.AddListener([this] { StartRun(); }, watch());
    bgBackBtn.AddListener([this] { Close(); }, watch());
    // The offer lies over the map, outside the hub's popups: Back is a tap on its way back while it is open.
    engine::OnBack(
        [this] {
            // Goes through the button itself, so the Back key and a tap share one path to Close.
            engine::TapControl(bgBackBtn);
            return true;
        },
        watch());
    switchBtn.AddListener([this] { SwitchPreview(false); }, watch());
    // Sets the first side shown without the switch sound.
    SwitchPreview(true);
    ChallengeBase* run = challenge();
    const auto* rewards = RewardManager::instance();
    if (run && rewards) {
        const bool rudid = run->challengeType == ChallengeType::Rudid;
        const ChallengeReward& pay =
            rudid ? rewards->challenges.rudidChallenge : rewards->challenges.streakChallenge;
        // The label's own text is the pattern: "{BattleNum}" with a target of 5 becomes "5". The
        // filled text takes the pattern's place, so this works once per popup. Without a run or
        // the rewards, the pattern stays as it is.
        blackBoardText.SetText(blackBoardText.Get("text")
                                   .toString()
                                   .replace("{BattleNum}", QString::number(run->Target()))
                                   .replace("{TimeNum}", QString::number(run->durationHours))
                                   .replace("{CoinNum}", QString::number(pay.rewardCoins)));
    }
    card.SetLocalScale(0);
    card.TweenScale(1, 0.2f).Delay(0.1f).RealTime();
    deselectButton.SetAlpha(0);
    deselectButton.TweenAlpha(1, 0.5f).Delay(backButtonFadeDelay).RealTime();
    signin::StartShineLoop(watch(), shineMat,
                           {.from = 1,
                            .to = 0,
                            .delay = shineDelay,
                            .duration = shineAnimDuration,
                            .id = "ChallengeStartShine",
                            .realTime = true});
    liveops::PlayEffect(popOpen);
}

void ChallengeStartPopup::SwitchPreview(bool reset) {
    if (!reset) liveops::PlayEffect(levelSelectedAudioClip);
    // A reset always shows the preview; after that each tap flips between preview and board. The
    // icon stands for the other side, info while the preview is up and play while the board is.
    isSwitched = reset ? true : !isSwitched;
    challengePreviewImage.SetActive(isSwitched);
    blackBoardImage.SetActive(!isSwitched);
    switchBtn.Set("icon", isSwitched ? "art/ui/icons/info" : "art/ui/icons/play");
}

void ChallengeStartPopup::StartRun() {
    // A second tap must not begin the run twice. The flag is set after the connection and run
    // checks, so a failed try can be repeated.
    if (starting) return;
    if (!CommonUtilities::CheckInternetConnection()) return liveops::PlayEffect(internetUnavailable);
    ChallengeBase* run = challenge();
    if (!run) return;
    starting = true;
    liveops::LogEvent(run->challengeType == ChallengeType::Rudid ? "DC_Startbuttonclick"
                                                                 : "MT_Startbuttonclick");
    // An offer the map made by itself and the player took does not count as a visit without one.
    if (onAutoStart && run->challengeType == ChallengeType::Rudid)
        if (auto* hub = UserInterface::instance()) hub->menuVisitCount -= 1;
    // The run outlives this popup, which goes at once.
    run->BeginRun();
    if (auto* hub = UserInterface::instance())
        run->challengeType == ChallengeType::Rudid ? hub->StopRudidChallengeTime()
                                                   : hub->StopStreakChallengeTime();
    DestroyNode();
}

// The map comes back into view at once while the card shrinks away.
void ChallengeStartPopup::Close() {
    // The fade-in may still be waiting or running and would bring the button back after its alpha
    // is set to zero.
    engine::KillTweensOf(deselectButton.object());
    deselectButton.SetAlpha(0);
    // The node is removed when the shrinking ends, so onClosed is called after the card has gone
    // from view.
    card.TweenScale(0, 0.2f).RealTime().OnComplete([this] { DestroyNode(); });
}
