/*
 * Turns the events of a match into tips on the controller. Some events show a tip at once through
 * `TriggerFtue`, while others only queue it through `Raise`; the queue is played when `Show` is
 * called with the step that should follow. The enabled switch and the seen flags are checked
 * before an event raises or offers a tip. The flags for running booster tips live in the
 * controller, and these hooks read and clear them.
 */
#include "tutorials/tips/match_tip_hooks.h"

#include <algorithm>

#include "core/dev_settings.h"
#include "match/board/cell_handler.h"
#include "match/game_controller.h"
#include "match/player_controller.h"
#include "presentation/hud/game_hud.h"
#include "presentation/hud/player_ui.h"
#include "presentation/pause/pause_hud.h"
#include "tutorials/tips/ftue_canvas_controller.h"
#include "tutorials/tips/oftue_controller.h"
#include "warriors/warrior_controller.h"

namespace {

// Null entries in the seat's list count as not matching, so `test` may use its reference freely.
bool AnyWarrior(const PlayerController& seat, const std::function<bool(const WarriorController&)>& test) {
    return std::ranges::any_of(seat.warriorControllers,
                               [&](const WarriorController* w) { return w && test(*w); });
}

bool StandsOn(const WarriorController& w, SpecialCellType type) {
    return w.currentCell && w.currentCell->specialCellType == type;
}

// A warrior of another seat was captured in this move.
bool OtherCaptured(const PlayerController& seat) {
    const GameController* match = GameController::instance();
    if (!match) return false;
    return std::ranges::any_of(match->GetOtherPlayers(seat.userId), [](const PlayerController* other) {
        return AnyWarrior(*other, [](const WarriorController& w) { return w.captureData.isCapture; });
    });
}

}  // namespace

bool MatchTipHooks::enabled() const {
    const DevSettings* dev = DevSettings::instance();
    // Without dev settings the tips count as switched off.
    return dev && dev->OftueEnabled;
}

bool MatchTipHooks::done(int tip) const {
    // Only the help screen finishes the help tip: without the HUD's menu there is nothing to tap.
    if (tip == MatchTip::HelpButton && (!tips.startHelpButtonTip || !engine::FindFirst<PauseHud>()))
        return true;
    // A tip without a flag also counts as done, because `Seen` returns true for a null flag.
    return tips.Seen(MatchTipFlag(tip));
}

void MatchTipHooks::Raise(int tip) {
    if (enabled() && !done(tip)) tips.AddTrigger(tip);
}

void MatchTipHooks::Add(int tip) {
    Raise(tip);
}

bool MatchTipHooks::pending() const {
    return !tips.currentFtues.empty();
}

void MatchTipHooks::Show(const std::vector<int>& tipList, std::function<void()> then) {
    // The victory ends the match when it closes: tips still waiting for the turn's end are dropped.
    if (std::ranges::find(tipList, MatchTip::Victory) != tipList.end()) tips.currentFtues.clear();
    // These tips skip the checks in `Raise`, so the caller decides whether they are due.
    // `AddTrigger` ignores an index outside the list.
    for (int tip : tipList) tips.AddTrigger(tip);
    // With no tip there is no continue press to run `then` later, so it runs here.
    if (tips.currentFtues.empty()) {
        then();
        return;
    }
    tips.ShowQueue(std::move(then));
}

void MatchTipHooks::OnDicePrepared(PlayerController& /*seat*/) {
    // The hand is hidden before the first tip appears. Both checks hold until their flags are set,
    // so this can repeat on later turns.
    if (enabled() && !done(MatchTip::FirstDice)) tips.HoldHandUntilFirstRoll();
    if (enabled() && !done(MatchTip::FirstMatchStart)) tips.TriggerFtue(MatchTip::FirstMatchStart, true);
    tips.powerFtueRunning = false;
}

void MatchTipHooks::OnDiceThrown(int face) {
    lastFace = face;
    // A roll in place of the first card ends the card's tip on the hand.
    if (GameHUD* hud = GameHUD::instance; hud && hud->powerFtueRunning())
        if (PlayerUI* hand = hud->humanPanel()) hand->StopPowerFtue();
    if (enabled() && !done(MatchTip::FirstDice)) tips.DiceThrowFtueComplete();
}

void MatchTipHooks::OnMoveComplete(PlayerController& seat) {
    if (AnyWarrior(seat, [](const WarriorController& w) { return w.state == WarriorState::Tolvane; }))
        Raise(MatchTip::FirstRaid);
    const bool captured = OtherCaptured(seat);
    // Face value 5 raises this tip only when nobody was captured; with a capture, `FirstCapture`
    // is queued in its place. The starting -1 matches no such throw.
    if (lastFace == 5 && !captured) Raise(MatchTip::FirstSix);
    if (captured) Raise(MatchTip::FirstCapture);
    if (AnyWarrior(seat, [](const WarriorController& w) { return StandsOn(w, SpecialCellType::SAFECELL); }))
        Raise(MatchTip::SafeCell);
    if (AnyWarrior(seat, [](const WarriorController& w) { return StandsOn(w, SpecialCellType::IMPRISION); }))
        Raise(MatchTip::Prison);
}

void MatchTipHooks::OnWarriorHome(PlayerController& seat) {
    const size_t warriors = seat.warriorControllers.size();
    const auto away = std::ranges::count_if(seat.warriorControllers, [](const WarriorController* w) {
        return w->state != WarriorState::TolvaneDone;
    });
    // `away` counts warriors not yet done. With 2 warriors and one done it is 1 and the tip is
    // queued; a seat of 3 never raises it here.
    if (warriors != 3 && away == 1) Raise(MatchTip::FirstHome);
}

void MatchTipHooks::OfferRecardTip(std::function<void()> pointAtButton) {
    // The wild card tip waits until the first power and first dice tips are both done.
    if (!enabled() || done(MatchTip::Recard) || !done(MatchTip::FirstPower) || !done(MatchTip::FirstDice))
        return;
    // Stored before the trigger, so that it is in place when the tip's start action runs.
    tips.recardHandOff = std::move(pointAtButton);
    tips.TriggerFtue(MatchTip::Recard, true);
}

void MatchTipHooks::FadeTip(bool withTint) {
    if (tips.ftueCanvas) tips.ftueCanvas->FadeFtue(withTint);
}

void MatchTipHooks::EndRecardTip() {
    tips.recardFtueRunning = false;
}

bool MatchTipHooks::boosterTipRunning() const {
    return tips.recardFtueRunning || tips.reRollFtueRunning;
}

void MatchTipHooks::OnGameStarted() {
    // An offer made before the game started only set `recardFtueRunning`; this second trigger
    // shows the dialogue.
    if (enabled() && tips.recardFtueRunning) tips.TriggerFtue(MatchTip::Recard, true);
}

// Not while another tip is up: the wild card's, or one that holds the turn.
bool MatchTipHooks::OfferRerollTip(std::function<void()> pointAtButton) {
    if (!enabled() || done(MatchTip::Reroll) || !done(MatchTip::FirstDice) || tips.recardFtueRunning ||
        pending())
        return false;
    tips.rerollHandOff = std::move(pointAtButton);
    tips.TriggerFtue(MatchTip::Reroll, true);
    // Reports the flag as it stands after the trigger, so the caller learns whether the tip is
    // really running.
    return tips.reRollFtueRunning;
}

void MatchTipHooks::EndRerollTip() {
    // Without this check, ending a reroll tip that is not up would fade another tip's box.
    if (!tips.reRollFtueRunning) return;
    tips.reRollFtueRunning = false;
    FadeTip(true);
}
