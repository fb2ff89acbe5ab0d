/*
 * Drives the rewind offer from its opening to its two ways out. Awake publishes handlers through
 * ShellLink and MatchLink and OnDestroy clears them, so that other code can rewind, hide the offer
 * or give up without holding the screen. A press on the rewind button passes TryRewind and its
 * checks before ReWind unloads the level, while GiveUp forgets the turn history and leaves for the
 * menus or an advertisement. UpdateRewindData decides what the button does and runs again whenever
 * the wallet announces new counts.
 */
#include "obstacles/resume/rewind_screen.h"

#include "core/common_utilities.h"
#include "core/constant_vars.h"
#include "core/dev_settings.h"
#include "core/engagement_manager.h"
#include "core/shell_link.h"
#include "engine/core/clock.h"
#include "engine/runtime/scene.h"
#include "engine/time/tween.h"
#include "levels/level_match.h"
#include "liveops/booster_manager.h"
#include "liveops/challenges/challenges.h"
#include "liveops/google_ad_manger.h"
#include "liveops/live_ops_context.h"
#include "match/user_data.h"
#include "obstacles/resume/rewind_data.h"
#include "presentation/effects/common_vfx_effect.h"
#include "shell/match_link.h"
#include "shell/user_interface.h"
#include "warriors/warrior_seat.h"
#include "warriors/warrior_sounds.h"

ENGINE_BEHAVIOUR(RewindScreen);

namespace {
constexpr const char* kButtonClip = "sound/ui/tap";
constexpr const char* kSandClip = "sound/ui/shimmer";
constexpr const char* kShineId = "RewindShine";

void PlayUi(const char* clip) {
    warrior_sounds::Play(warrior_sounds::Channel::Ui, clip);
}

// With no match instance the answer is false, so GiveUp then decides on its other conditions.
bool WarriorMatchIsTutorial() {
    return WarriorMatch::instance && WarriorMatch::instance->tutorialMatch;
}

// The loaded level scene: the one whose match is under way.
engine::Scene LevelScene() {
    for (const engine::Scene& scene : engine::LoadedScenes())
        if (scene.root().GetInChildren<LevelMatch>(true)) return scene;
    // The empty scene tests as false, which lets ReWind skip the unload when no level is loaded.
    return {};
}
}  // namespace

void RewindScreen::Awake() {
    BaseScreen::Awake();
    // These handlers capture `this`, so they must not outlive the screen; OnDestroy empties all
    // three.
    ShellLink::Get().rewindIfOpen = [this] {
        ReWind();
        return true;
    };
    // Hiding only makes the group transparent and deaf to input: the screen stays alive and its
    // handlers still answer.
    MatchLink::Get().hideRewind = [this] {
        screenGroup.SetGroupAlpha(0);
        screenGroup.SetInteractable(false);
    };
    MatchLink::Get().giveUpRewind = [this] { GiveUp(); };
}

void RewindScreen::OnDestroy() {
    engine::KillTweens(kShineId);
    ShellLink::Get().rewindIfOpen = {};
    MatchLink::Get().hideRewind = {};
    MatchLink::Get().giveUpRewind = {};
}

void RewindScreen::Start() {
    const UserInterface* hub = UserInterface::instance();
    // Without a user interface the text falls back to 5 turns.
    description.SetText(QString("Battle will re-start\n%1 turns back").arg(hub ? hub->rewindTurns : 5));
    warrior_sounds::Play(warrior_sounds::Channel::Game, kSandClip);
    // Clears a shine left under the same id, so that two sequences never drive one material value.
    engine::KillTweens(kShineId);
    UpdateRewindData();
    StartButtonShine();
    StartShine();
}

// The band that sweeps the rewind button once a second, after a second's wait, on real time: the screen
// opens while the game is stopped.
void RewindScreen::StartButtonShine() {
    CommonVfxEffect::SetCustomMatPara(shineMat, "_ShineLocation", 0);
    engine::Sequence(watch())
        .AppendInterval(1)
        .Append(engine::To(CommonVfxEffect::MatPara(shineMat, "_ShineLocation"), 1.0f, 1)
                    .Ease(engine::Ease::Linear))
        .Loops(engine::kForever)
        .RealTime()
        .Id(kShineId);
}

void RewindScreen::StartShine() {
    engine::Property<float> turn{watch(), vuvuvavShine.object(),
                                 [this] { return vuvuvavShine.localRotation(); },
                                 [this](const float& degrees) { vuvuvavShine.SetLocalRotation(degrees); }};
    // Half a turn takes vuvuvavShineDuration, and the incremental loop goes on from the angle
    // reached instead of jumping back: at the default 7.5 a full turn takes 15.
    engine::To(turn, vuvuvavShine.localRotation() - 180, vuvuvavShineDuration)
        .Ease(engine::Ease::Linear)
        .Loops(engine::kForever, engine::Loop::Incremental)
        .RealTime();
}

void RewindScreen::OnEnable() {
    giveUp.AddListener([this] { GiveUp(); }, watch());
    // Both announcements lead to the same refresh, so a booster bought while the offer is open
    // turns the button from purchase to rewind.
    if (auto* wallet = BoosterManager::instance()) {
        wallet->updateRewindCounts.Subscribe(this, &RewindScreen::UpdateRewindData);
        wallet->updateCoinCounts.Subscribe(this, &RewindScreen::UpdateRewindData);
    }
}

void RewindScreen::OnDisable() {
    reWind.RemoveAllListeners();
    giveUp.RemoveAllListeners();
    if (auto* wallet = BoosterManager::instance()) {
        wallet->updateRewindCounts.Unsubscribe(this, &RewindScreen::UpdateRewindData);
        wallet->updateCoinCounts.Unsubscribe(this, &RewindScreen::UpdateRewindData);
    }
}

void RewindScreen::UpdateRewindData() {
    const BoosterManager* wallet = BoosterManager::instance();
    const int n = wallet ? wallet->GetReWindCount() : 0;
    // The old listener goes first: otherwise every refresh would add one more, and a single press
    // would run them all. With 0 boosters the count is hidden and the button opens the purchase;
    // with 3 it reads "x3" and tries the rewind.
    reWind.RemoveAllListeners();
    reWindCount.SetActive(n >= 1);
    if (n < 1) {
        reWind.AddListener(
            [] {
                UserInterface* hub = UserInterface::instance();
                // A press while the purchase popup is already open does nothing.
                if (!hub || hub->BuyPopupOpen) return;
                hub->rewardToBuy = RewardName::REWIND;
                hub->ShowPopup(ScreenNames::BoosterBuyPopup);
            },
            watch());
        return;
    }
    reWindCount.SetText(QString("x%1").arg(n));
    reWind.AddListener([this] { TryRewind(); }, watch());
}

// No network: the toast, nothing spent. Otherwise the in-match checks, which rewind when the match may go on.
void RewindScreen::TryRewind() {
    if (!CommonUtilities::CheckInternetConnection()) return;
    CommonUtilities::CheckInternetConnectionInGame();
}

void RewindScreen::ReWind() {
    // The exchange sets the flag and returns its old value, so a second call, from the link or
    // from the checks, stops here before another booster is spent. Nothing sets the flag back: one
    // screen rewinds once.
    if (std::exchange(rewound, true)) return;
    UserInterface* hub = UserInterface::instance();
    if (!hub) return;
    PlayerSaveData model = hub->playerSaveData();
    model.totalWinStreak = hub->tempWinStreak;
    hub->SetPlayerSaveData(model);
    if (auto* live = LiveChallenges::instance()) live->OnLossRewound();
    PlayUi(kButtonClip);
    engine::clock().SetTimeScale(ConstantVars::DEFAULT_SPEED());
    hub->SetCanvasRenderMode(UserInterface::CanvasRenderMode::ScreenSpaceCamera);
    hub->isRewind = true;
    UserData::gamestate = UserData::GameState::NA;
    // The build index is noted before the unload, while the scene can still be asked for it.
    if (engine::Scene level = LevelScene()) {
        UserData::LevelSelected = level.buildIndex();
        engine::UnloadScene(level);
    }
    hub->SwitchScreen(ScreenNames::Black);
    if (auto* wallet = BoosterManager::instance()) wallet->ModifyBoosterCounts(0, 0, -1, 0, false);
}

void RewindScreen::GiveUp() {
    PlayUi(kButtonClip);
    engine::clock().SetTimeScale(1);
    // The history is emptied before the interface check, so the abandoned match leaves no
    // snapshots even when the method returns early.
    TurnHistory::Instance().entries.clear();
    if (auto* live = LiveChallenges::instance()) live->OnRewindGivenUp();
    UserInterface* hub = UserInterface::instance();
    if (!hub) return;
    // The tutorial match shows no advertisement: giving it up goes straight back to the menus.
    const PlayerSaveData model = hub->playerSaveData();
    const DevSettings* dev = DevSettings::instance();
    // One reason is enough: a player with 3 wins sees no advertisement, while one with 4 sees it
    // unless another condition holds.
    const bool noAds = WarriorMatchIsTutorial() || model.removeAdsBought || (dev && dev->premiumVersion) ||
                       model.totalWins <= 3;
    if (noAds || !GoogleAdManger::instance())
        hub->SwitchScreen(ScreenNames::Loading, false);
    else
        GoogleAdManger::instance()->ShowInterstitialAd();
}
