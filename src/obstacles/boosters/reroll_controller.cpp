/*
 * Stands between the landing of the dice and the handing on of their result. In a running game a
 * landing reaches EnableReRoll, which either calls Complete at once or opens an offer through
 * StartOffer, whose countdown ends in EndOffer. A press spends a booster and raises
 * DiceReRollEvent; when DiceReRollAnimationComplete comes back, ReRollDice throws again, and the
 * second landing passes without a new offer. The flags in dice->reRoll carry this from one landing
 * to the next.
 */
#include "obstacles/boosters/reroll_controller.h"

#include "core/audio_controller.h"
#include "core/engagement_manager.h"
#include "core/event_manager.h"
#include "core/player_link.h"
#include "dice/dice3d_events.h"
#include "dice/match_dice.h"
#include "engine/audio/audio_clip.h"
#include "engine/time/tween.h"
#include "liveops/booster_manager.h"
#include "match/game_controller.h"
#include "match/player_controller.h"
#include "obstacles/boosters/reroll_mace.h"
#include "shell/user_interface.h"

ENGINE_BEHAVIOUR(ReRollController);

void ReRollController::Attach(MatchDice& matchDice, GameController& driver) {
    dice = &matchDice;
    match = &driver;
    dice->settleAtContact = false;
    EventManager::OnDiceDropEvent.Subscribe(this, &ReRollController::EnableReRoll);
    EventManager::DiceReRollAnimationComplete.Subscribe(this, &ReRollController::ReRollDice);
    if (auto* wallet = BoosterManager::instance())
        wallet->updateRerollCounts.Subscribe(this, &ReRollController::UpdateReRollCount);
    driver.withdrawReRoll = [this] { SetReRollToUnavail(); };
    // The mace is added only when there is a die. OnReRollButtonPressed looks for this component
    // to know whether an animation will report back.
    if (dice->die()) dice->node().Add<DiceReRollAnimation>()->Attach(dice->die()->diceView());
    reRollLocked = !Unlocked();
    if (!reRollLocked) UpdateReRollCount();
}

void ReRollController::OnDestroy() {
    EventManager::OnDiceDropEvent.Unsubscribe(this, &ReRollController::EnableReRoll);
    EventManager::DiceReRollAnimationComplete.Unsubscribe(this, &ReRollController::ReRollDice);
    if (auto* wallet = BoosterManager::instance())
        wallet->updateRerollCounts.Unsubscribe(this, &ReRollController::UpdateReRollCount);
    // The countdown's callbacks use this object, so the tween must not outlive it.
    engine::KillTweens(kTimerId);
}

PlayerController* ReRollController::Current() const {
    return dice ? dice->currentPlayer() : nullptr;
}

// The player's wins have reached the model's unlock value (1 in a new model).
bool ReRollController::Unlocked() const {
    if (const UserInterface* hub = UserInterface::instance()) {
        const PlayerSaveData model = hub->playerSaveData();
        return model.totalWins >= model.reRollUnlockVal;
    }
    return PlayerLink::Read().totalWins >= PlayerSaveData().reRollUnlockVal;
}

int ReRollController::Count() const {
    const BoosterManager* wallet = BoosterManager::instance();
    return wallet ? wallet->GetReRollCount() : 0;
}

// Reports a throw as complete. A landing without an offer does so at once, an offer beside several
// moves does so at its start, and an offer that holds the result does so when its countdown ends.
void ReRollController::Complete() {
    if (dice) dice->OnDiceThrowComplete();
}

void ReRollController::DisableReRoll() {
    view->ShowButton(false, false);
    view->SetFill(0);
}

void ReRollController::EnableReRoll() {
    PlayerController* seat = Current();
    if (!seat || !GameController::isGameRunning()) return;
    if (match && match->ftueManager) return Complete();
    const bool human = !seat->isBot(true);
    if (human && reRollLocked) return Complete();
    if (seat->isBulldoze || seat->isCheatDice) return Complete();
    // Any button left from an earlier offer goes first, for a bot's landing too.
    DisableReRoll();
    if (!human) return Complete();
    ReRollState& state = dice->reRoll;
    if (Count() < 1) {
        UpdateReRollCount();
        view->ShowButton(true, true);  // a press leads to the purchase
        view->ShowGlow(false);
        // Spending the last re-roll leads here at the second landing, the count having gone from 1
        // to 0, so the mark must be cleared here as well as below.
        state.isReRollUsed = false;
        return Complete();
    }
    // This is the landing of the repeated throw: it takes the mark away and goes on without an
    // offer, so the next roll can have one again.
    if (state.isReRollUsed) {
        state.isReRollUsed = false;
        view->ShowGlow(false);
        return Complete();
    }
    StartOffer();
}

void ReRollController::StartOffer() {
    PlayerController* seat = Current();
    ReRollState& state = dice->reRoll;
    // With 3 valid moves the result goes on now and the offer runs beside it. With 1 or 0 it is
    // held until the countdown ends or a re-roll replaces it.
    state.noOptionsMove = seat->CheckValidMoves(dice->dice().diceValue) <= 1;
    if (!state.noOptionsMove) Complete();  // the player may pick a warrior while the offer runs
    offerRunning = true;
    fill = 1;
    view->pressed = [this] { OnReRollButtonPressed(-1); };
    view->SetFill(1);
    view->ShowButton(true, true);
    view->ShowGlow(true);
    // While the tip is up the fill stays at 1 and no countdown runs; PlayFtue starts it.
    if (RaiseTip()) return;
    RunCountdown(fadeOutDuration);
}

void ReRollController::RunCountdown(float seconds) {
    engine::To(engine::Field(watch(), &fill), 0.0f, seconds)
        .Ease(engine::Ease::Linear)
        .OnUpdate([this] { view->SetFill(fill); })
        .OnComplete([this] { EndOffer(); })
        .Id(kTimerId);
}

// The first offer after the first roll's tip explains itself; the turn timer waits while it does.
bool ReRollController::RaiseTip() {
    MatchTips* tips = match ? match->tips : nullptr;
    tipHeld = tips && tips->OfferRerollTip([this, alive = watch()] {
        if (alive) PlayFtue();
    });
    // Paused only when the tip was taken up; StopFtue resumes the timer.
    if (tipHeld)
        if (PlayerController* seat = Current(); seat && seat->playerUI) seat->playerUI->PauseTimer();
    return tipHeld;
}

void ReRollController::PlayFtue() {
    if (!tipHeld) return;
    tipHeld = false;
    if (MatchTips* tips = match ? match->tips : nullptr) tips->FadeTip(true);
    if (!offerRunning) return StopFtue();
    view->PointAtButton(true);
    if (AudioController* audio = AudioController::con())
        audio->PlayFtueGameSFX(engine::LoadClip("sound/ui/shimmer"), false, 1);
    isFtueRunning = true;
    // The full fill now drains over 8 seconds by default instead of 2.5, and the turn timer stays
    // paused until StopFtue.
    RunCountdown(tipOfferDuration);
}

// The tip goes with the offer it spoke of, and the turn timer runs on.
void ReRollController::StopFtue() {
    // The tip is first held (its box is up), then running (the finger shows). With neither flag
    // set no tip has paused the timer, so it is left alone.
    if (!tipHeld && !isFtueRunning) return;
    if (isFtueRunning) view->PointAtButton(false);
    isFtueRunning = false;
    tipHeld = false;
    if (MatchTips* tips = match ? match->tips : nullptr) tips->EndRerollTip();
    if (PlayerController* seat = Current(); seat && seat->playerUI) seat->playerUI->ResumeTimer();
}

// The countdown ran out: the offer closes, and a held result goes on.
void ReRollController::EndOffer() {
    if (!offerRunning) return;
    offerRunning = false;
    StopFtue();
    DisableReRoll();
    ReRollState& state = dice->reRoll;
    // Only a held result is completed here. Otherwise StartOffer has already done it, and a second
    // call would complete the same throw twice.
    if (state.noOptionsMove) Complete();
    state.noOptionsMove = false;
    isCheatReRollActive = false;
}

void ReRollController::SetReRollToUnavail() {
    if (!offerRunning) return;
    StopFtue();
    DisableReRoll();
    isCheatReRollActive = false;
}

void ReRollController::OnReRollButtonPressed(int cheat) {
    // Outside an offer a press never throws; with an empty wallet it gives the unavailable
    // reaction.
    if (!dice || !offerRunning) {
        if (Count() < 1) view->Unavailable();
        return;
    }
    if (cheat == -1) isCheatReRollActive = false;
    EventManager::DisableIndicationEventCaller();
    ReRollState& state = dice->reRoll;
    state.isRerollUsedInThisTurn = true;
    if (Count() < 1) {
        view->Unavailable();
        return;
    }
    StopFtue();
    // Must be set before the re-roll event is raised, since ReRollDice throws only when it finds
    // this mark.
    state.isReRollUsed = true;
    // Otherwise the tween would go on drawing the fill after DisableReRoll has set it to 0. A
    // result still held is not completed here; the repeated throw's landing takes its place.
    engine::KillTweens(kTimerId);
    offerRunning = false;
    DisableReRoll();
    EventManager::DiceReRollEventCaller();
    UpdateReRollText(true);
    if (auto* analytics = EngagementManager::instance()) analytics->LogFirebaseAnalytics("Dice_Re-roll_Used");
    // Without a die on the board no mace plays, and the throw follows at once.
    if (!dice->node().Get<DiceReRollAnimation>()) EventManager::DiceReRollAnimationCompleteEventCaller();
}

void ReRollController::ReRollDice() {
    if (!dice || !dice->reRoll.isReRollUsed) return;
    dice->DiceClicked();
}

void ReRollController::UpdateReRollCount() {
    view->ShowBuy(Count() < 1);
    UpdateReRollText(false);
}

// Spends a re-roll only when isUsed is true. In UpdateReRollCount this method's ShowBuy comes last
// and so decides: a locked booster with a count of 0 shows no purchase.
void ReRollController::UpdateReRollText(bool isUsed) {
    if (isUsed)
        if (auto* wallet = BoosterManager::instance()) wallet->ModifyBoosterCounts(-1, 0, 0, 0, false);
    view->SetCount(Count());
    view->ShowBuy(Count() < 1 && !reRollLocked);
}
