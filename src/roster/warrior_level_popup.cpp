/*
 * Shows a warrior's level and the wins each level needs, and sells the next level for coins when
 * one is due. Start sets `offered`, which decides whether the buy button or the continue button
 * appears. With an offer, SetupBuyPopup fixes the price that LevelUp later pays, and a paid level
 * leads on to PlayBuyAnim. `isBought` then blocks a second payment and makes the closing tap
 * rebuild the roster screen.
 */
#include "roster/warrior_level_popup.h"

#include "core/audio_controller.h"
#include "core/engagement_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/time/delay.h"
#include "engine/time/tween.h"
#include "liveops/booster_manager.h"
#include "liveops/coin_payment.h"
#include "roster/choose_warrior.h"
#include "roster/coin_price.h"
#include "roster/roster_rules.h"
#include "shell/profile/profile_tables.h"
#include "shell/signin/shine.h"
#include "shell/user_interface.h"

ENGINE_BEHAVIOUR(WarriorLevelPopup);

namespace {

constexpr float kSparkleDelay = 0.6f, kSparkleTime = 1.4f;

QString LevelText(int level) {
    return level > 3 ? QString("Level Max") : "Level " + QString::number(level);
}

ChooseWarrior* RosterScreen() {
    return dynamic_cast<ChooseWarrior*>(
        UserInterface::instance()->GetCurrentScreen(ScreenNames::ChooseWarrior));
}

void PlayClip(const char* clip) {
    if (auto* audio = AudioController::con()) audio->PlayUISFX(engine::LoadClip(clip), false);
}

}  // namespace

void WarriorLevelPopup::Start() {
    auto* hub = UserInterface::instance();
    warrior = hub->chooseWarriorSelection;
    const auto look = profile::Sprites().GetWarriorData(warrior);
    warriorName.SetText(look.name);
    warriorImage.SetSource(look.avatar);
    backButton.RemoveAllListeners();
    backButton.AddListener([this] { CloseWarriorLevelPopup(); }, watch());
    continueButton.AddListener([this] { CloseWarriorLevelPopup(); }, watch());
    signin::StartButtonShine(watch(), buyShineMat, "WarriorLevelShine");
    signin::StartButtonShine(watch(), continueShineMat, "WarriorLevelContinueShine");
    switchButton.AddListener(
        [this] {
            PlayClip("sound/ui/slide");
            SwitchDisplay();
        },
        watch());

    PlayerSaveData model = hub->playerSaveData();
    // `record` points into `model`, so the local copy has to live as long as the pointer is used.
    const PlayerSaveData::WarriorData* record = model.FindWarrior(warrior);
    const int level = record ? record->currentLevel : 1;
    // The blackboard marks levels 1 to 4, so a higher stored level still marks the last row.
    ShowBlackboard(std::min(level, 4), record ? record->gamesWon : 0);
    warriorLevelText.SetText(LevelText(level));
    // Only an awake warrior gets the offer: one that has earned a level but is resting opens on
    // the blackboard with the continue button.
    offered = record && record->canLevelup && record->isAvaiable;
    if (offered) SetupBuyPopup();
    warriorBuyButton.SetActive(offered);
    coinBalanceParent.SetActive(offered);
    continueButton.SetActive(!offered);
    // SwitchDisplay flips this once: a popup with an offer opens on the picture, one without on the
    // blackboard.
    displayState = offered ? 0 : 1;
    SwitchDisplay();
}

void WarriorLevelPopup::OnDestroy() {
    if (auto* wallet = BoosterManager::instance())
        wallet->updateCoinCounts.Unsubscribe(this, &WarriorLevelPopup::UpdateCoins);
}

// Row i describes level i + 1. With winsForLevel2 at 10, row 2 reads "Level 3  -  10 wins  -  2
// custom cards". The 0 in `thresholds` only keeps the indices in step, as row 0 says "from the
// start".
void WarriorLevelPopup::ShowBlackboard(int level, int wins) {
    const auto* hub = UserInterface::instance();
    const int thresholds[] = {0, hub->winsForLevel1, hub->winsForLevel2, hub->winsForLevel3};
    for (size_t i = 0; i < rowTexts.size() && i < 4; ++i) {
        const QString needs = i == 0 ? QString("from the start") : QString("%1 wins").arg(thresholds[i]);
        const QString opens =
            i == 0 ? QString("6 cards") : QString("%1 custom %2").arg(i).arg(i == 1 ? "card" : "cards");
        rowTexts[i].SetText(QString("Level %1  -  %2  -  %3").arg(i + 1).arg(needs, opens));
        rowTexts[i].Set("current", int(i) == level - 1);
    }
    currentWins.SetText(
        QString("Current Wins: <color=#ffdd55ff>{0}</color>").replace("{0}", QString::number(wins)));
}

// State 1 is the picture and 0 the blackboard; the button's label names the side it leads to.
void WarriorLevelPopup::SwitchDisplay() {
    displayState = displayState == 1 ? 0 : 1;
    const bool picture = displayState == 1;
    warriorLevelParent.SetActive(picture);
    blackboardParent.SetActive(!picture);
    switchButton.SetLabel(picture ? "Wins per level" : "Back to warrior");
}

void WarriorLevelPopup::SetupBuyPopup() {
    const PlayerSaveData model = UserInterface::instance()->playerSaveData();
    const auto* entry = WarriorProgression().Find(warrior);
    const auto* record = const_cast<PlayerSaveData&>(model).FindWarrior(warrior);
    // The price belongs to the level held at this moment, and LevelUp pays this stored value; a
    // missing entry or record gives 0.
    price = entry && record ? LevelUpPrice(*entry, record->currentLevel) : 0;
    UpdateCoins();
    if (auto* wallet = BoosterManager::instance())
        wallet->updateCoinCounts.Subscribe(this, &WarriorLevelPopup::UpdateCoins);
    warriorBuyButton.SetLabel(LevelUpButtonText(price));
    warriorBuyButton.TweenScale(1.06f, 0.6f).Loops(engine::kForever, engine::Loop::Yoyo);
    warriorBuyButton.AddListener([this] { LevelUp(); }, watch());
}

void WarriorLevelPopup::UpdateCoins() {
    coinCount.SetText(CoinText());
}

void WarriorLevelPopup::LevelUp() {
    if (isBought) return;
    auto* hub = UserInterface::instance();
    const PlayerSaveData::WarriorData* record = hub->playerSaveData().FindWarrior(warrior);
    if (!record) return;
    const int level = record->currentLevel + 1;
    // Both steps work on the model PayWithCoins passes in. The level goes up first, so that
    // CheckWarriorLevelStatus judges the wins against the new level and not the old one.
    const auto raise = [&](PlayerSaveData& model) {
        model.FindWarrior(warrior)->currentLevel = level;
        model.CheckWarriorLevelStatus(warrior, hub->winsForLevel3, hub->winsForLevel2, hub->winsForLevel1);
    };
    // Any result but Paid returns before the buttons are locked, so the offer stays open for
    // another try.
    if (PayWithCoins({price, LevelUpEvent(warrior, level)}, raise) != CoinPayment::Paid) return;
    isBought = true;
    warriorBuyButton.SetInteractable(false);
    switchButton.SetInteractable(false);
    backButton.RemoveAllListeners();
    ChooseWarrior* screen = RosterScreen();
    if (screen) screen->SetRosterInteractable(false);

    PlayBuyAnim(level);
}

void WarriorLevelPopup::PlayBuyAnim(int level) {
    warriorBuyButton.SetActive(false);
    switchButton.SetActive(false);
    coinBalanceParent.SetActive(false);
    // Setting 0 first makes SwitchDisplay land on the picture, whichever side was showing.
    displayState = 0;
    SwitchDisplay();
    warriorLevelText.SetText(LevelText(level));
    warriorLevelText.SetLocalScale(15);
    warriorLevelText.TweenScale(1, 0.5f).RealTime();
    if (auto* audio = AudioController::con()) audio->RocketLaunch.Play();
    engine::Delay(kSparkleDelay,
                  [this] {
                      PlayClip("sound/ui/shimmer");
                      doneSparkleVfx.Play();
                  },
                  {.owner = watch()});
    // 0.6 + 1.4 makes 2 s, after which the way back that LevelUp closed is opened again.
    engine::Delay(kSparkleDelay + kSparkleTime,
                  [this] {
                      doneSparkleVfx.Stop();
                      backButton.AddListener([this] { CloseWarriorLevelPopup(); }, watch());
                      continueButton.SetActive(true);
                  },
                  {.owner = watch()});
}

void WarriorLevelPopup::CloseWarriorLevelPopup() {
    auto* hub = UserInterface::instance();
    ChooseWarrior* screen = RosterScreen();
    // Without a purchase the roster is left as it is; with one, it is rebuilt before the popup is
    // destroyed.
    if (screen && isBought) screen->RebuildAfterLevelUp(warrior);
    hub->DestryPopup(this, true, false, true);
}
