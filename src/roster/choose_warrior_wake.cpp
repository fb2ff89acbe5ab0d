// The warrior choice's paid wake of a resting warrior, the level popup, the shop and the puzzles.
#include "core/engagement_manager.h"
#include "engine/time/delay.h"
#include "engine/time/tween.h"
#include "liveops/coin_payment.h"
#include "match/user_data.h"
#include "roster/choose_warrior.h"
#include "roster/coin_price.h"
#include "roster/deck_cards.h"
#include "roster/warrior_model.h"
#include "shell/swipe_manager.h"
#include "shell/ui_tweens.h"
#include "shell/user_interface.h"

namespace {
// Wakes a resting warrior for coins, freezes and releases the roster around animations, and opens
// the level popup and the puzzles. A paid wake goes from DisableSleep to PlayDisableSleepAnim,
// whose last completion clears `waking` and unfreezes the controls. RebuildAfterLevelUp ends in
// the same release through SetRosterInteractable. Delayed steps carry the warrior's type and look
// the entry up again instead of keeping a pointer.
constexpr float kWakeAnimDuration = 2;
constexpr const char* kWakeAnim = "DisableSleepAnim";
}  // namespace

// A `turnCount` of -1 means a wake for good and selects both the price and the event; other values
// use the temporary price. The count reaches the player model through ApplyWake.
void ChooseWarrior::DisableSleep(int turnCount) {
    auto* hub = UserInterface::instance();
    WarriorInterface* warrior = Find(hub->chooseWarriorSelection);
    if (!warrior || paying || waking) return;
    const bool forever = turnCount == -1;
    // A second tap while the first is being paid for never pays again.
    paying = true;
    const WarriorType type = warrior->type;
    const CoinPrice price{forever ? warrior->wakeForeverPrice : warrior->wakeTempPrice,
                          WakeEvent(type, forever)};
    const CoinPayment paid =
        PayWithCoins(price, [type, turnCount](PlayerSaveData& model) { ApplyWake(model, type, turnCount); });
    // Reset before the result is tested, so a payment that did not go through can be tried again.
    paying = false;
    if (paid != CoinPayment::Paid) return;
    // The looks are refreshed from the changed model before the animation starts.
    SetupWarriors();
    PlayDisableSleepAnim();
}

void ChooseWarrior::PlayDisableSleepAnim() {
    WarriorInterface* warrior = Find(UserInterface::instance()->chooseWarriorSelection);
    if (!warrior) return;
    waking = true;
    SetRosterInteractable(false);
    coinBtn.SetInteractable(false);
    wakeTemp.SetActive(false);
    wakeForever.SetActive(false);
    coinBalanceParent.SetActive(false);
    // Dimming also blocks the start, as startAllowed() asks for an alpha of at least 1.
    engine::To(shell::GroupAlpha(watch(), startbutton), 0.3f, 0.1f);
    sleepBed.TweenAlpha(0, kWakeAnimDuration).Id(kWakeAnim);
    unavailText.TweenAlpha(0, kWakeAnimDuration).Id(kWakeAnim);
    warrior->deck.SetActive(true);
    warrior->deck.SetAlpha(0);
    const WarriorType woken = warrior->type;
    // The deck waits 1 second and fades in over 1 more, ending with the 2-second fades of the bed
    // and text. These times must change together, because the completion sets both alphas back to
    // 1.
    engine::Delay(1,
                  [this, woken] {
                      PlayClip("sound/ui/shimmer");
                      if (WarriorInterface* shown = Find(woken))
                          shown->deck.TweenAlpha(1, 1).Id(kWakeAnim).OnComplete([this, woken] {
                              // The wake is over: the warrior is ready, and everything the wake froze comes
                              // back.
                              waking = false;
                              warriorUnavailUI.SetActive(false);
                              unavailText.SetAlpha(1);
                              sleepBed.SetAlpha(1);
                              coinBalanceParent.SetActive(true);
                              coinBtn.SetInteractable(true);
                              SetRosterInteractable(true);
                              if (WarriorInterface* ready = Find(woken)) SetPowerCards(*ready, true);
                          });
                  },
                  {.owner = watch()});
}

void ChooseWarrior::StopDisableSleepAnim() {
    // A running wake is left alone, since the completion of its deck fade is what releases the
    // frozen controls.
    if (waking) return;
    engine::KillTweens(kWakeAnim);
}

void ChooseWarrior::SetRosterInteractable(bool on) {
    rosterInteractable = on;
    for (WarriorInterface& warrior : warriorsInterface)
        if (warrior.warriorModel) warrior.warriorModel->SetInteractable(on);
    for (const engine::Button& button : tabButtons) button.SetInteractable(on);
    // At most one chevron is enabled: the right one on the first batch, the left one on the
    // second. `tabIndex` must be a valid index into `tabs`.
    const auto& state = tabs[size_t(tabIndex)];
    leftChevron.SetInteractable(on && !state.isBatch1Active);
    rightChevron.SetInteractable(on && state.isBatch1Active);
    if (auto* swipe = swipeManagerUI.get()) swipe->SetEnabled(on);
}

void ChooseWarrior::RebuildAfterLevelUp(WarriorType type) {
    WarriorInterface* warrior = Find(type);
    // With no such warrior there is nothing to animate, so the roster is released at once.
    if (!warrior) return SetRosterInteractable(true);
    warrior->deck.TweenAlpha(0, 0.5f).RealTime();
    // The rebuild is set for 0.6 seconds, just after the 0.5-second fade, so the cards are swapped
    // while the deck is invisible. The roster is released when the new deck has faded in.
    engine::Delay(
        0.6f,
        [this, type] {
            WarriorInterface* levelled = Find(type);
            if (!levelled) return;
            SetupWarriors();
            SetUpWarrior(*levelled);
            SetPowerCards(*levelled, true);
            PlayClip("sound/ui/shimmer");
            levelled->deck.TweenAlpha(1, 0.6f).RealTime().OnComplete([this] { SetRosterInteractable(true); });
        },
        {.owner = watch()});
}

void ChooseWarrior::OpenLevelPopup(WarriorInterface& warrior) {
    // A warrior that is not the current pick is pressed first, so its card must already be built.
    // The hub's selection is set before the popup is shown.
    if (warrior.type != selectedType) warrior.warriorModel->onPressed();
    auto* hub = UserInterface::instance();
    hub->chooseWarriorSelection = warrior.type;
    hub->ShowPopup(ScreenNames::WarriorLevelPopup, {}, true);
}

void ChooseWarrior::OpenPuzzles() {
    PlayClip("sound/ui/slide");
    // This static outlasts the screen: the puzzles become the default home screen as well as the
    // next one.
    UserData::defaultHomeScreen = ScreenNames::JigSawLevelSelectionScreen;
    UserInterface::instance()->SwitchScreen(ScreenNames::JigSawLevelSelectionScreen);
}
