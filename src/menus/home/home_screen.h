#pragma once
// The buttons around the arena map: the player's badge (to the profile), the settings, the book of slides on
// how to play, the features that open with wins (daily missions, achievements, the tutorial book, sharing)
// and the live features down the left: the level-up chest, the daily reward, the roulette, the offer zone
// and the removal of advertisements, with the two timed challenges on the right. Their alerts, sleep marks
// and countdowns are refreshed once a second of real time.
#include <set>

#include "core/shared_enums.h"
#include "engine/runtime/behaviour.h"
#include "engine/runtime/controls.h"
#include "engine/runtime/fields.h"
#include "liveops/timed/timed_reward.h"

enum class ChallengeType;

class HomeScreen : public engine::Behaviour {
public:
    void SettingClicked();
    void OpenProfile();
    // The book of picture slides on how to play, as a full screen.
    void InfoClicked();
    void OnDailyRewardClicked();
    void OnZuzuvidRouletteClicked();
    void OfferZoneClicked();
    void OnRemoveAdsButtonPressed();
    void OnChallengeButtonPressed(ChallengeType type);
    void ClaimLevelChest();
    void OnAchivementsButtonPressed();
    void OnDailyMissionsButtonPressed();
    void LeaderboardClick();
    void SocialClicked();
    void ShowAndroidToastMessage();
    // The drawer's sound and music switches: each flips its setting and saves it; turning one on is logged.
    void MuteSound();
    void MuteMusic();
    // The alerts, sleep marks, countdowns and which live buttons show, from the model and the clocks now.
    void RefreshLiveButtons();
    // The claimed daily reward's and roulette's sleep marks, hidden while a popup covers the map: `by` hides
    // them (false) or releases them (true), and they show once nothing holds them hidden.
    void ShowSleepMarks(bool shown, const void* by);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowPlayer();
    void ShowExperience();
    void ShowFeatureButtons();
    void BindFeatureButtons();
    static bool SignedIn();
    void Open(ScreenNames screen, bool popup) const;
    void BindLiveButtons();
    // The day of the missions, measured against a fresh server date, online and signed in only.
    void RunDailyReset();
    void ShowLevelChest();
    // The rays behind the unclaimed daily reward and roulette and the streak challenge turn without end.
    void TurnShines();
    void ShowSoundSwitches();
    void RefreshTimedReward(const engine::Button& button, TimedReward reward);
    void RefreshChallenges();
    void OpenTimedReward(bool claimed, const QString& clip, ScreenNames popup);
    void Refuse(const engine::Button& button) const;

    engine::Button profileButton{this, "profileButton"}, settingButton{this, "settingButton"},
        dailyMissionsButton{this, "dailyMissionsButton"}, achivementButton{this, "achivementButton"},
        tutorialButton{this, "tutorialButton"}, infoButton{this, "infoButton"},
        shareButton{this, "homeShareButton"}, _leaderboardButton{this, "_leaderboardButton"},
        socialButton{this, "socialButton"}, mailButton{this, "mailButton"},
        rateButton{this, "homeRateButton"}, soundButton{this, "homeSoundButton"},
        musicButton{this, "homeMusicButton"};
    engine::Widget leaderboardRect{this, "leaderboardRect"}, socialMenu{this, "socialMenu"},
        drawer{this, "drawer"}, missionNotificationImg{this, "missionNotificationImg"},
        xpSlider{this, "xpSlider"};
    engine::Label requiredXP{this, "requiredXP"}, dailyMissionText{this, "dailyMissionText"};
    engine::Button rewardButton{this, "rewardButton"}, _dailyRewardButton{this, "_dailyRewardButton"},
        _zuzuvidRouletteButton{this, "_zuzuvidRouletteButton"}, _offerZoneButton{this, "_offerZoneButton"},
        _removeAdsButton{this, "_removeAdsButton"}, rudidChallengeBtn{this, "rudidChallengeBtn"},
        streakChallengeBtn{this, "streakChallengeBtn"};
    engine::Widget _dailyRewardShine{this, "_dailyRewardShine"},
        _zuzuvidRouletteShine{this, "_zuzuvidRouletteShine"}, streakShineImage{this, "streakShineImage"};
    engine::Tuned<float> shineAnimDuration{this, "shineAnimDuration", 7.5f};
    engine::Picture playerAvatar{this, "playerAvatar"};
    engine::Label playerName{this, "playerName"}, playerLevel{this, "playerLevel"},
        playerFlag{this, "playerFlag"};
    engine::Tuned<QString> lockedClip{this, "lockedClip", "sound/ui/locked"};
    engine::Tuned<QString> snoozeClip{this, "snoozeClip", "sound/ui/denied"};
    engine::Tuned<QString> rewardClip{this, "rewardClip", "sound/ui/popup"};
    engine::Tuned<QString> missionSfx{this, "missionSfx", "sound/ui/popup"};
    engine::Tuned<QString> closeDrawer{this, "closeDrawer", "sound/ui/slide"};
    std::set<const void*> sleepMarkHolders;
    double lastSettingsTap = -10;
    bool socialMenuOpened = false;
};
