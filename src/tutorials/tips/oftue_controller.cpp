/*
 * Runs the contextual tips of one host, from the loaded list to the seen flag in the player's
 * save. `TriggerFtue` shows a single tip directly, while `AddTrigger` and `ShowQueue` collect tips
 * and show them one after another. The tip on show is copied to `currentFtue`, and a press on
 * continue either moves to the next queued tip or completes this one and hands the turn over. In a
 * match the controller also installs `MatchTipHooks`, through which the match reports its events.
 */
#include "tutorials/tips/oftue_controller.h"

#include "core/engagement_manager.h"
#include "engine/time/delay.h"
#include "engine/time/tween.h"
#include "match/game_controller.h"
#include "match/player_controller.h"
#include "match/turn_counter.h"
#include "presentation/hud/player_ui.h"
#include "presentation/pause/pause_hud.h"
#include "shell/user_interface.h"
#include "tutorials/tips/ftue_canvas_controller.h"
#include "tutorials/tips/match_tip_hooks.h"

namespace {

// The controller that woke last; an older one being destroyed leaves it alone.
OFTUEController* current = nullptr;
constexpr float kAutoClose = 8, kTimerPause = 0.1f, kBoxBack = 1, kHandFade = 0.5f;
const char* const kAutoCloseId = "AutoFtueClose";
const char* const kDialogueId = "ftuedialogue";

void PauseSeatTimer() {
    GameController* match = GameController::instance();
    PlayerController* seat = match ? match->GetCurrentPlayer() : nullptr;
    if (seat && seat->playerUI) seat->playerUI->PauseTimer();
}

PlayerUI* HumanPanel() {
    GameController* match = GameController::instance();
    PlayerController* human = match ? match->GetNonBotPlayer() : nullptr;
    // The cast gives null when the player's UI is of another kind, so callers must check the
    // result.
    return human ? dynamic_cast<PlayerUI*>(human->playerUI) : nullptr;
}

}  // namespace

// Defined here, where `MatchTipHooks` is a complete type, as the owning pointer in `hooks` needs
// for deleting it.
OFTUEController::OFTUEController() = default;
OFTUEController::~OFTUEController() = default;

OFTUEController* OFTUEController::instance() {
    return current;
}

void OFTUEController::Awake() {
    current = this;
    ftueDetails = LoadTipList(tipList->toStdString());
    // Copies of a tip share its events, so binding the starter once on the list entry also serves
    // the copies in the queue and in `currentFtue`.
    for (FtueDetails& tip : ftueDetails)
        tip.ftueStartAction.AddListener([this, starter = tip.starter] { RunStarter(starter); });
    ftueCanvas = GetInChildren<FtueCanvasController>(true);
    if (!ftueCanvas) throw std::runtime_error(tipList->toStdString() + ": the tips' host has no tip canvas");
    JoinMatch();
}

// In a level scene the tips answer the match's driver, whichever of the two woke first.
void OFTUEController::JoinMatch() {
    GameController* match = GameController::instance();
    // Called from both `Awake` and `Start`: the second call does nothing once `hooks` exists, and
    // catches a match that woke later.
    if (!match || hooks) return;
    hooks = std::make_unique<MatchTipHooks>(*this);
    match->tips = hooks.get();
    startHelpButtonTip = [] {
        auto* menu = engine::FindFirst<PauseHud>();
        return menu && menu->StartHelpButtonFtue();
    };
    ftueCanvas->inMatch = true;
}

void OFTUEController::Start() {
    JoinMatch();
    // A tap on the screen runs whatever continue is bound to at that moment, so `BindContinue`
    // changes both.
    ftueCanvas->screenButton.AddListener([this] { ftueCanvas->continueButton.Invoke(); }, watch());
}

void OFTUEController::OnDestroy() {
    // The hooks die with this controller, so the match must not keep pointing to them. Hooks
    // installed by another controller stay.
    if (GameController* match = GameController::instance(); match && hooks && match->tips == hooks.get())
        match->tips = nullptr;
    if (current == this) current = nullptr;
}

bool OFTUEController::InMatch() const {
    return GameController::instance() != nullptr;
}

bool OFTUEController::Seen(TipFlag flag) const {
    const UserInterface* hub = UserInterface::instance();
    // With no flag or no hub the tip counts as seen, so nothing is shown that could not be
    // recorded.
    return !flag || !hub || hub->runTimeData()->ftueClass.*flag;
}

void OFTUEController::SetSeen(TipFlag flag) {
    UserInterface* hub = UserInterface::instance();
    if (!flag || !hub) return;
    // The save is changed as a copy and handed back whole, which keeps its other fields as they
    // were.
    PlayerSaveData model = hub->playerSaveData();
    model.ftueClass.*flag = true;
    hub->SetPlayerSaveData(model);
}

void OFTUEController::LogTip(const char* prefix, const QString& name) const {
    if (EngagementManager* analytics = EngagementManager::instance())
        analytics->LogFirebaseAnalytics(prefix + name);
}

void OFTUEController::BindContinue(std::function<void()> fn) {
    // Clearing first keeps one action on the button; otherwise a press would also run the previous
    // tip's.
    ftueCanvas->continueButton.RemoveAllListeners();
    ftueCanvas->continueButton.AddListener(std::move(fn), watch());
}

void OFTUEController::TriggerFtue(int ftueIndex, bool doFade) {
    if (ftueIndex < 0 || ftueIndex >= int(ftueDetails.size())) return;
    const FtueDetails& tip = ftueDetails[size_t(ftueIndex)];
    const bool inMatch = InMatch();
    if (inMatch && ftueIndex == MatchTip::FirstDice) {
        ftueCanvas->MoveDialogueToBottom();
        ftueCanvas->ShowDialogue(tip.dialogue, true);
    } else {
        if (inMatch) ftueCanvas->MoveDialogueToMiddle();
        if (inMatch && ftueIndex == MatchTip::FirstPower) {
            ftueCanvas->MoveDialogueToBottom();
            ftueCanvas->ShowNonInteractableDialogue(tip.dialogue, doFade);
        } else {
            if (inMatch && ftueIndex == MatchTip::Recard) {
                // Set even when the game has not started. The return then leaves `currentFtue` and
                // the start action untouched, and `OnGameStarted` uses the flag to trigger the tip
                // again.
                recardFtueRunning = true;
                if (!GameController::instance()->GameStarted) return;
            }
            ftueCanvas->ShowDialogue(tip.dialogue, true);
        }
    }
    currentFtue = tip;
    currentFtue.ftueStartAction.Invoke();
    LogTip("OFTUE_Triggered", currentFtue.ftueName);
}

void OFTUEController::AddTrigger(int ftueIndex) {
    if (ftueIndex >= 0 && ftueIndex < int(ftueDetails.size()))
        currentFtues.push_back(ftueDetails[size_t(ftueIndex)]);
}

// Shows the head of the queue without removing it, so `pending()` stays true while it is up. The
// special cases go by name, so the names in the tip file must match these strings exactly.
void OFTUEController::CheckTriggerAndExecute() {
    if (currentFtues.empty()) return;
    // A copy, because the start action may change the queue.
    const FtueDetails head = currentFtues.front();
    if (InMatch()) {
        if (head.ftueName == "First Dice Rolled")
            ftueCanvas->MoveDialogueToBottom();
        else
            ftueCanvas->MoveDialogueToMiddle();
    }
    if (head.ftueName == "First Power Use") {
        ftueCanvas->ShowDialogue(head.dialogue, false);
        ftueCanvas->dialogueCanvasGroup.SetBlocksTouches(true);
        engine::Delay(kTimerPause, [] { PauseSeatTimer(); }, {.owner = watch()});
        powerFtueRunning = true;
        if (PlayerUI* hand = HumanPanel()) hand->PlayPowerFtue();
    } else if (head.ftueName == "FirstHelpButton") {
        // This tip shows no box. The canvas dims, but the tint lets touches through so that the
        // button it speaks of can be tapped.
        ftueCanvas->dialogueCanvasGroup.SetAlpha(0);
        ftueCanvas->dialogueCanvasGroup.SetBlocksTouches(false);
        ftueCanvas->ftueCanvasGroup.SetInteractable(true);
        ftueCanvas->ftueCanvasGroup.SetBlocksTouches(true);
        ftueCanvas->tintImage.SetBlocksTouches(false);
        ftueCanvas->tintImage.TweenAlpha(0.55f, 0.5f);
    } else {
        ftueCanvas->ShowDialogue(head.dialogue, true);
    }
    currentFtue = head;
    currentFtue.ftueStartAction.Invoke();
    LogTip("OFTUE_Triggered", currentFtue.ftueName);
}

void OFTUEController::OnContiueButtonPressed() {
    engine::KillTweens(kDialogueId);
    // Left running, the countdown would press continue again on the next tip.
    engine::KillTweens(kAutoCloseId);
    ftueCanvas->dialogueCanvasGroup.SetAlpha(0);
    ftueCanvas->timerSlider.SetActive(false);
    // Read now, because `ShowNextFtue` replaces `currentFtue` before the log call.
    const QString dismissed = currentFtue.ftueName;
    // The finger points at what the tip spoke of: it goes with the tip, and the next tip shows its own.
    ftueCanvas->HideFinger();
    // The tip on show is still in the queue, hence more than 1. With two queued, the first press
    // shows the second tip and the second press completes. A directly triggered tip with an empty
    // queue completes at once.
    if (currentFtues.size() > 1)
        ShowNextFtue();
    else
        CompleteCurrentFtue();
    LogTip("OFTUE_UserClick", dismissed);
}

void OFTUEController::CompleteCurrentFtue() {
    currentFtue.ftueCompleteAction.Invoke();
    if (!passHandOver) return;
    // Moved out and cleared before the call, since the hand-over may start a new queue that stores
    // its own; clearing afterwards would erase that one.
    auto handOver = std::move(passHandOver);
    passHandOver = nullptr;
    handOver();
}

void OFTUEController::ShowNextFtue() {
    if (currentFtues.empty()) return;
    currentFtues.erase(currentFtues.begin());
    PauseSeatTimer();
    CheckTriggerAndExecute();
}

// Needs a queue with at least one tip: on an empty one nothing is shown, no press follows and
// `handOver` would not run.
void OFTUEController::ShowQueue(std::function<void()> handOver) {
    currentFtues = OrderTipQueue(std::move(currentFtues));
    passHandOver = [this, handOver = std::move(handOver)] {
        // Emptied before the hand-over, so that `pending()` is already false when the next step
        // asks.
        currentFtues.clear();
        ftueCanvas->FadeFtue(true);
        handOver();
    };
    CheckTriggerAndExecute();
}

void OFTUEController::DiceThrowFtueComplete() {
    const TipFlag flag = MatchTipFlag(MatchTip::FirstDice);
    if (!Seen(flag)) {
        ftueCanvas->FadeFtue(true);
        ftueCanvas->HideFinger();
        // The fade takes 0.5 and the move waits for 1, so the box is not seen jumping.
        engine::Delay(kBoxBack, [this] { ftueCanvas->MoveDialogueToMiddle(); }, {.owner = watch()});
        currentFtue.ftueCompleteAction.Invoke();
        SetSeen(flag);
        if (PlayerUI* panel = HumanPanel(); panel && panel->handArea()) {
            const engine::Widget hand = panel->handArea();
            // Undoes `HoldHandUntilFirstRoll`: the hand is enabled only once it is fully visible,
            // and the round counter returns below.
            hand.TweenAlpha(1, kHandFade).OnComplete([hand] { hand.Set("enabled", true); });
        }
        if (TurnCounter* rounds = TurnCounter::instance()) rounds->SetShown(true);
    }
    LogTip("OFTUE_UserClick", currentFtue.ftueName);
}

void OFTUEController::HoldHandUntilFirstRoll() {
    if (Seen(MatchTipFlag(MatchTip::FirstDice))) return;
    if (TurnCounter* rounds = TurnCounter::instance()) rounds->SetShown(false);
    PlayerUI* panel = HumanPanel();
    if (!panel || !panel->handArea()) return;
    panel->handArea().SetAlpha(0);
    panel->handArea().Set("enabled", false);
}

void OFTUEController::autoCloseTutorial() {
    // A new countdown replaces a running one. The bar and the delayed press share one id, so a
    // press on continue stops both.
    engine::KillTweens(kAutoCloseId);
    engine::Slider bar = ftueCanvas->timerSlider;
    bar.SetActive(true);
    bar.SetRange(0, kAutoClose);
    bar.SetValue(kAutoClose);
    // The value falls evenly from 8 to 0 over 8 seconds, so the bar reads as seconds left: 6 after
    // 2 seconds.
    engine::Value(watch(), kAutoClose, 0.0f, kAutoClose, [bar](float v) { bar.SetValue(v); })
        .Ease(engine::Ease::Linear)
        .RealTime()
        .Id(kAutoCloseId);
    engine::Delay(kAutoClose, [this] { ftueCanvas->continueButton.Invoke(); }, {.owner = watch()})
        .Id(kAutoCloseId);
}

ENGINE_BEHAVIOUR(OFTUEController);
