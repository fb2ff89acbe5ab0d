// The panel's turn timer, the skip of a turn that ran out of time, and the dice button.
#include "core/audio_controller.h"
#include "dice/match_dice.h"
#include "engine/audio/audio_clip.h"
#include "engine/time/delay.h"
#include "engine/time/tween.h"
#include "match/game_controller.h"
#include "match/match_flags.h"
#include "match/player_controller.h"
#include "obstacles/boosters/recard_controller.h"
#include "obstacles/boosters/reroll_mace.h"
#include "presentation/hud/game_hud.h"
#include "presentation/hud/player_ui.h"
#include "presentation/hud/power_slot.h"
#include "presentation/hud/selection_manager.h"
#include "shell/user_interface.h"

namespace {

constexpr float kWarningShift = 2, kTicksBelow = 0.35f, kTimesUpSeconds = 4;
constexpr float kShakeEvery = 1.6f, kShakeSeconds = 0.6f, kShakeDegrees = 12;
constexpr int kIdleShakeWait = 7;
constexpr const char* kShakeId = "DiceShake";
constexpr const char* kGlowId = "DB_Anim";
constexpr const char* kBorderGlowId = "BORDERGLOW";
constexpr float kBorderGlowLow = 0.15f, kBorderGlowSeconds = 0.4f;
const QColor kCalm("#F6D06F"), kWarning("#E0362C");

AudioController* Audio() {
    return AudioController::con();
}

}  // namespace

float PlayerUI::timerFill() const {
    return activeBorderGlowImage.fillAmount();
}

// A fresh turn's full 25 seconds, on real time. After 16 s the ring turns red and the ticking starts.
void PlayerUI::StartTimer() {
    resetTimer = false;
    engine::KillTweens(kTimerId);
    StopBoundryAnim();
    activeBorderGlowImage.SetColor(kCalm);
    activeBorderImage.SetActive(true);
    activeBorderGlowImage.SetFillAmount(1);
    PlayTurnShimmer();
    // The tutorial waits for the player, who reads the sage first: a turn skipped there would leave the
    // script's board behind.
    if (const GameController* match = GameController::instance(); match && match->ftueManager) return;
    activeBorderGlowImage.TweenFill(0, turnTime)
        .Ease(engine::Ease::Linear)
        .RealTime()
        .Id(kTimerId)
        .OnStart([this] {
            engine::Delay(
                warningAt,
                [this] {
                    activeBorderGlowImage.TweenColor(kWarning, kWarningShift).Ease(engine::Ease::Linear);
                    StartBoundryAnim();
                    if (Audio())
                        Audio()->PlayClipCellObstaclesAudioSource(engine::LoadClip("sound/ui/tick_loop"),
                                                                  true);
                },
                {.owner = watch()})
                .Id(kTimerId);
        })
        .OnComplete([this] { OnPlayerSkipTurn(); });
    HoldForBoosterTip();
}

// A booster's tip keeps the turn timer waiting until the tip is over, and so does the first card's tip on
// the hand until the card is played.
void PlayerUI::HoldForBoosterTip() {
    const GameController* match = GameController::instance();
    const MatchTips* tips = match ? match->tips : nullptr;
    const GameHUD* hud = GameHUD::instance;
    if ((tips && tips->boosterTipRunning()) || (hud && hud->powerFtueRunning() && isHuman())) PauseTimer();
}

// The ring blinks while the last seconds tick away.
void PlayerUI::StartBoundryAnim() {
    if (!activeBorderGlowImage) return;
    engine::KillTweens(kBorderGlowId);
    activeBorderGlowImage.SetAlpha(1);
    activeBorderGlowImage.TweenAlpha(kBorderGlowLow, kBorderGlowSeconds)
        .Ease(engine::Ease::Linear)
        .Loops(engine::kForever, engine::Loop::Yoyo)
        .RealTime()
        .Id(kBorderGlowId);
}

void PlayerUI::StopBoundryAnim() {
    engine::KillTweens(kBorderGlowId);
    if (activeBorderGlowImage) activeBorderGlowImage.SetAlpha(1);
}

void PlayerUI::PauseTimer() {
    engine::PauseTweens(kTimerId);
    engine::PauseTweens(kBorderGlowId);
    if (Audio()) Audio()->PauseTickTockSound();
}

void PlayerUI::ResumeTimer() {
    // The re-roll's mace is still swinging: the turn's time waits for it.
    if (DiceReRollAnimation::isRerollAnimActive) {
        PauseTimer();
        return;
    }
    if (resetTimer) {
        StartTimer();
        return;
    }
    engine::PlayTweens(kTimerId);  // paused ones run on; running ones are untouched
    engine::PlayTweens(kBorderGlowId);
    if (timerFill() < kTicksBelow && Audio()) Audio()->ResumeTickTockSound();
    HoldForBoosterTip();
}

void PlayerUI::StopTimer() {
    engine::KillTweens(kTimerId);
    StopBoundryAnim();
    activeBorderImage.SetActive(false);
    if (Audio()) Audio()->StopTickTockSound();
}

// The 25 seconds ran out: the seat's turn is skipped, and every choice the player had open closes, the
// seat choice of a Backwards card included, so that no later tap can still play it.
void PlayerUI::OnPlayerSkipTurn() {
    GameController* match = GameController::instance();
    PlayerController* seat = _playerController;
    if (!match || !seat) return;
    resetTimer = true;
    StopBoundryAnim();
    if (Audio()) Audio()->StopTickTockSound();
    seat->ResetPlayer();
    if (GameHUD* hud = GameHUD::instance) hud->selection().CancelSeatChoice();
    match->DirectionReset();
    if (isHuman()) {
        if (auto* wildCard = match->node().Get<ReCardController>(); wildCard && wildCard->offering())
            wildCard->CancelSelection();
        for (PowerSlot* slot : playerPowers) {
            const bool open = slot->isSelected() || slot->isDragged();
            slot->DisablePowerState(false);
            if (open) {
                slot->UnSelectCard();
                slot->HidePlayBox();
            }
        }
    }
    if (isHuman()) StopPowerFtue();
    ShowDialogue(false, "Time's up!", kTimesUpSeconds);
    seat->moveCompleteCalls = 0;
    if (MatchDice* dice = GameHUD::Dice()) dice->SkipTurn();
    if (isHuman()) engine::Delay(0, [this] { EnableDisabledDice(false, true); }, {.owner = watch()});
}

// The dice button is live only on the player's own roll, with no steal or swap choice pending.
void PlayerUI::EnableDisabledDice(bool active, bool /*disableRecard*/) {
    const MatchDice* dice = GameHUD::Dice();
    const PlayerController* seat = _playerController;
    const bool exchange = seat && (seat->swapPowerEnable || seat->stealPowerEnable);
    diceEnabled = active && !exchange && dice && dice->interactable && dice->currentPlayer() == seat;
    if (!diceButton) return;
    diceButton.SetInteractable(diceEnabled);
    LightDice();
    // Once the first roll's tip is done, a roll left waiting is shown by the dice shaking.
    const UserInterface* hub = UserInterface::instance();
    if (!diceEnabled)
        StopDiceAnimation();
    else if (isHuman() && hub && hub->runTimeData()->ftueClass.firstDiceFtue)
        PlayDiceAnimationCounter(playAnimationWaitTime);
}

void PlayerUI::ShowDiceBoundary(bool shown) {
    boundaryHeld = !shown;
    LightDice();
}

// A live dice button's boundary pulses, unless a tip holds it dark.
void PlayerUI::LightDice() {
    if (!diceLight) return;
    diceLight.KillTweens();
    const bool lit = diceEnabled && !boundaryHeld;
    diceLight.SetActive(lit);
    if (lit) diceLight.TweenScale(1.08f, 0.6f).Loops(engine::kForever, engine::Loop::Yoyo).Id(kGlowId);
}

void PlayerUI::PlayDiceAnimationCounter(int waitTime) {
    StopDiceAnimation();
    playAnimationWaitTime = kIdleShakeWait;
    if (!diceButton) return;
    engine::Delay(float(waitTime), [this] { ShakeDice(); }, {.owner = watch()}).Id(kShakeId);
}

void PlayerUI::ShakeDice() {
    engine::Widget button(diceButton.node());
    button.TweenPunchRotation(kShakeDegrees, kShakeSeconds, 8, 1).RealTime();
    engine::Delay(kShakeEvery, [this] { ShakeDice(); }, {.owner = watch()}).Id(kShakeId);
}

void PlayerUI::StopDiceAnimation() {
    engine::KillTweens(kShakeId);
    if (!diceButton) return;
    const engine::Widget button(diceButton.node());
    button.KillTweens();
    button.SetLocalRotation(0);
}

// The dice decide when a roll is offered; the button follows each change of their state.
void PlayerUI::Update() {
    if (MatchFlags().KeyboardMapping) KeyboardMapping();
    if (!diceButton || !_playerController) return;
    FollowMovers();
    const MatchDice* dice = GameHUD::Dice();
    const int state = dice && dice->interactable && dice->currentPlayer() == _playerController ? 1 : 0;
    if (state == diceSeen) return;
    // Once the player's roll is gone (thrown, or the turn over), so is the wild card's chance this turn.
    if (diceSeen == 1 && isHuman())
        if (auto* wildCard = GameController::instance()->node().Get<ReCardController>())
            wildCard->DisableRecard();
    diceSeen = state;
    EnableDisabledDice(state == 1, false);
}
