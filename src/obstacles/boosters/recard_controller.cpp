/*
 * Drives the button that trades one booster for a card out of an offer. Start binds the human
 * seat; from then on EnableRecard, DisableRecard and UpdateRecardCount settle the button's look
 * from the wallet's count, the lock, the turn and recardUsed. A press opens the offer, which ends
 * either in PlayerSelectedCard, where OnCardSelected spends the booster and TakeCardAnim fills the
 * hand, or in CancelSelection, which spends nothing.
 */
#include "obstacles/boosters/recard_controller.h"

#include "core/audio_controller.h"
#include "core/event_manager.h"
#include "core/player_link.h"
#include "dice/match_dice.h"
#include "engine/audio/audio_clip.h"
#include "engine/time/routine.h"
#include "liveops/booster_manager.h"
#include "match/game_controller.h"
#include "match/player_controller.h"
#include "powers/power_directory.h"
#include "powers/random_power.h"
#include "shell/user_interface.h"

ENGINE_BEHAVIOUR(ReCardController);

using Look = ReCardView::Look;

namespace {

constexpr const char* kShimmer = "sound/ui/shimmer";

}  // namespace

// No wallet counts as zero boosters, so callers need no null check of their own and fall into
// their empty branch.
int ReCardController::Count() const {
    const BoosterManager* wallet = BoosterManager::instance();
    return wallet ? wallet->GetReCardCount() : 0;
}

// Reaching the threshold exactly is enough. Without a UserInterface the wins come from PlayerLink
// and the threshold from a freshly built PlayerSaveData.
bool ReCardController::Unlocked() const {
    if (const UserInterface* hub = UserInterface::instance()) {
        const PlayerSaveData model = hub->playerSaveData();
        return model.totalWins >= model.reCardUnlockVal;
    }
    return PlayerLink::Read().totalWins >= PlayerSaveData().reCardUnlockVal;
}

bool ReCardController::Tutorial() const {
    const GameController* match = GameController::instance();
    return match && (match->ftueManager || match->isBonusLevel);
}

void ReCardController::Start() {
    GameController* match = GameController::instance();
    PlayerController* human = match ? match->GetNonBotPlayer() : nullptr;
    // A playerController already set means that Init has run; a second run would subscribe to the
    // wallet again.
    if (!human || playerController) return;
    Init(*human);
    // The match may still hold this callback after the controller is gone, so it tests the watch
    // before it touches a member.
    match->resetRecard = [this, alive = watch()] {
        if (alive) ResetRecard();
    };
    // Sets the recardUsed mark without spending anything. The EnableRecard below consumes that
    // mark, so a stocked button stays grey here and can go live from the following enabling on.
    OnCardSelected(false);
    EnableRecard();
}

// Both fields matter: with recardUsed left set the next EnableRecard would grey the button, and
// with state left Disabled UpdateRecardCount would not light it.
void ReCardController::ResetRecard() {
    recardUsed = false;
    state = WildCardState::Enabled;
}

void ReCardController::OnDestroy() {
    // An offer can still be open at this point, with its cancel subscription in place.
    EventManager::SelectionCancelledEvent.Unsubscribe(this, &ReCardController::CancelSelection);
    if (auto* wallet = BoosterManager::instance())
        wallet->updateRecardCounts.Unsubscribe(this, &ReCardController::UpdateRecardCount);
}

void ReCardController::Init(PlayerController& player) {
    playerController = &player;
    view->pressed = [this] { OnRecardButtonPressed(); };
    if (auto* wallet = BoosterManager::instance())
        wallet->updateRecardCounts.Subscribe(this, &ReCardController::UpdateRecardCount);
    isLocked = !Unlocked() || Tutorial();
    DisableRecard();
    if (isLocked) {
        view->ShowLook(Look::Hidden);
        return;
    }
    state = WildCardState::Enabled;
    // UpdateRecardCount reaches EnableRecard only while state is Enabled, hence the assignment
    // before it. It may light the button if the human is on turn; the DisableRecard that follows
    // greys a stocked button again.
    if (!recardUsed) UpdateRecardCount();
    DisableRecard();
}

// Greyed, only while the wallet holds a wild card (an empty one keeps its purchase look).
void ReCardController::DisableRecard() {
    if (isFtueRunning) StopFtue();  // the roll was taken instead
    if (isLocked || Count() < 1) return;
    live = false;
    view->ShowLook(Look::Greyed);
    state = WildCardState::Disabled;
}

void ReCardController::EnableRecard() {
    if (!playerController || isLocked) return;
    if (Count() < 1) {
        view->ShowLook(Look::Empty);
        // The mark is dropped, so that a booster gained later is not greyed because of it.
        recardUsed = false;
        return;
    }
    // This exit keeps recardUsed, while the next one consumes it: one mark greys one enabling, and
    // the call after that can light the button.
    if (playerController->isPowerUsedThisTurn) return DisableRecard();
    if (recardUsed) {
        DisableRecard();
        recardUsed = false;
        return;
    }
    // Must be true before the tip is offered, because PlayFtue ends the tip when it finds live
    // false.
    live = true;
    view->ShowLook(Look::Live);
    view->SetCount(Count());
    const GameController* match = GameController::instance();
    MatchTips* tips = match ? match->tips : nullptr;
    if (!tips || match->isBonusLevel) return;
    tips->OfferRecardTip([this, alive = watch()] {
        if (alive) PlayFtue();
    });
    // Pauses only if a booster tip is really up, the same test that EndTip makes before it resumes
    // the timer.
    if (tips->boosterTipRunning() && playerController->playerUI) playerController->playerUI->PauseTimer();
}

// The tip's continue points at the button; when the player rolled while the tip spoke, the card's chance
// is gone and the tip ends there, so that nothing holds the turn.
void ReCardController::PlayFtue() {
    const MatchDice* dice = engine::FindFirst<MatchDice>();
    if (!live || !dice || !dice->interactable || dice->currentPlayer() != playerController) return EndTip();
    const GameController* match = GameController::instance();
    if (MatchTips* tips = match ? match->tips : nullptr) tips->FadeTip(true);
    view->PointAtButton(true);
    if (AudioController* audio = AudioController::con())
        audio->PlayFtueGameSFX(engine::LoadClip(kShimmer), false, 1);
    isFtueRunning = true;
}

void ReCardController::StopFtue() {
    isFtueRunning = false;
    view->PointAtButton(false);
    EndTip();
}

// The tip held the turn timer; it runs on once the tip is over.
void ReCardController::EndTip() {
    const GameController* match = GameController::instance();
    MatchTips* tips = match ? match->tips : nullptr;
    // OnCardSelected comes here at every choice, tip or not; this return keeps it from resuming a
    // timer that no tip had paused.
    if (!tips || !tips->boosterTipRunning()) return;
    tips->EndRecardTip();
    if (playerController && playerController->playerUI) playerController->playerUI->ResumeTimer();
}

void ReCardController::UpdateRecardCount() {
    if (isLocked || Tutorial()) return;
    view->SetCount(Count());
    if (Count() < 1) {
        view->ShowLook(Look::Empty);
        return;
    }
    const GameController* match = GameController::instance();
    const bool humansTurn = match && match->GetCurrentPlayer() == playerController;
    // state turns Disabled in DisableRecard and gets back to Enabled only through Init or
    // ResetRecard, so a booster gained after the greying does not light the button before then.
    if (recardUsed || state != WildCardState::Enabled || !humansTurn)
        DisableRecard();
    else
        EnableRecard();
}

QString ReCardController::NextDialogue() {
    UserInterface* hub = UserInterface::instance();
    // An empty list has to leave here, since the clamp below needs an upper bound of at least 0.
    if (!hub || dialogues.empty()) return dialogues.empty() ? QString() : dialogues.front();
    PlayerSaveData model = hub->playerSaveData();
    // A stored index outside the list is pulled back in, and the next one wraps. With the four
    // default lines, index 3 says the last line and stores 0, and a stored 9 does the same.
    const int at = std::clamp(model.wildCardDialogueIndex, 0, int(dialogues.size()) - 1);
    model.wildCardDialogueIndex = (at + 1) % int(dialogues.size());
    hub->SetPlayerSaveData(model);
    return dialogues[size_t(at)];
}

void ReCardController::OnRecardButtonPressed() {
    if (offerOpen || !playerController) return;
    // live alone is not enough: DisableRecard returns before clearing it when the wallet is empty,
    // so the count is tested too.
    if (Count() < 1 || !live) {
        view->Unavailable();
        return;
    }
    if (isFtueRunning) StopFtue();
    view->Narrate(NextDialogue(), true);
    const auto* table = dynamic_cast<const RandomPower*>(PowerDirectory::Find(PowerType::Random));
    offered = table ? table->GetRandomCardList(3) : std::vector<PowerType>();
    offerOpen = true;
    view->Offer(offered);
    // This subscription lasts as long as the offer; OnCardSelected and CancelSelection both end
    // it.
    EventManager::SelectionCancelledEvent.Subscribe(this, &ReCardController::CancelSelection);
}

void ReCardController::OnCardSelected(bool isUsed) {
    if (isLocked) return;
    // Set before the wallet changes, so that an UpdateRecardCount run by that change takes the
    // grey branch while boosters remain.
    recardUsed = true;
    EndTip();
    view->Narrate(QString(), false);
    EventManager::SelectionCancelledEvent.Unsubscribe(this, &ReCardController::CancelSelection);
    if (isUsed)
        if (auto* wallet = BoosterManager::instance()) wallet->ModifyBoosterCounts(0, -1, 0, 0, false);
    view->SetCount(Count());
    DisableRecard();
}

void ReCardController::PlayerSelectedCard(PowerType power) {
    if (!offerOpen || !playerController) return;
    // Cleared first, so a second pick during the animation returns above and one offer spends one
    // booster.
    offerOpen = false;
    if (GameController* match = GameController::instance()) match->cards().InitPower(power);
    OnCardSelected(true);
    StartRoutine(TakeCardAnim(power));
}

// The waits add up to 2.4 seconds: the offer closes at 1.0, the card is taken at 1.2, it enters
// the seat's lists at 1.9 and the hand is redrawn at 2.4. The turn timer is paused throughout, so
// the choice costs no turn time.
engine::Routine ReCardController::TakeCardAnim(PowerType power) {
    PlayerController* seat = playerController;
    if (seat->playerUI) seat->playerUI->PauseTimer();
    co_await engine::GameTime(1.0f);
    view->CloseOffer();
    co_await engine::GameTime(0.2f);
    view->TakeCard(power);
    co_await engine::GameTime(0.2f + 0.5f);
    seat->availablePowers.push_back(power);
    seat->acquiredPowers.push_back(power);
    seat->allAcquiredPowers.push_back(power);
    co_await engine::GameTime(0.5f);
    view->RefreshHand();
    EnableRecard();  // greyed for the rest of the turn: recardUsed is set
    if (seat->playerUI) seat->playerUI->ResumeTimer();
}

// No refund is needed, because the booster is spent only in OnCardSelected(true).
void ReCardController::CancelSelection() {
    EventManager::SelectionCancelledEvent.Unsubscribe(this, &ReCardController::CancelSelection);
    offerOpen = false;
    offered.clear();
    recardUsed = false;
    view->CloseOffer();
    view->RefreshHand();
    view->Narrate(QString(), false);
    if (!isLocked && Count() >= 1) {
        live = true;
        view->ShowLook(Look::Live);
    }
}
