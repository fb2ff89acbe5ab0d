/*
 * Takes one card play from the turn start to its effect. InitPowers records the seat and shows its
 * playable cards; PowerupClicked then accepts a single play, schedules RunCard after the bot's
 * pause, and RunCard does the seat's bookkeeping before choosing the effect. The arrow storm is
 * carried out here, Steal and Swap run as a routine held in `exchange`, and several other kinds go
 * to UsePower. `activationPending` ties the steps together: it is raised by an accepted play and
 * lowered by the next turn start or by CancelChoice.
 */
#include "powers/handler/powerup_handler.h"

#include <algorithm>

#include "core/audio_controller.h"
#include "dice/match_dice.h"
#include "engine/audio/audio_clip.h"
#include "engine/data/random.h"
#include "engine/time/delay.h"
#include "engine/time/sequence.h"
#include "match/board/cell_handler.h"
#include "match/game_controller.h"
#include "match/player_controller.h"
#include "powers/card_stage.h"
#include "powers/card_waits.h"
#include "powers/look_ahead.h"
#include "powers/target_cards.h"

ENGINE_BEHAVIOUR(PowerupHandler);

namespace {

constexpr float kNextUpdate = 0.0001f;  // a delay that lands on a later update
// Wait between the end of the pull-back and the reading of what the warriors landed on.
constexpr float kArrowSettle = 1.1f;

GameController* Match() {
    return GameController::instance();
}

void PlayUi(const QString& address) {
    if (AudioController* audio = AudioController::con())
        audio->PlayUISFX(engine::LoadClip(address.toStdString()), false);
}

bool Holds(const std::vector<PowerType>& list, PowerType kind) {
    return std::ranges::find(list, kind) != list.end();
}

}  // namespace

PowerupHandler::PowerupHandler() = default;

PowerupHandler::~PowerupHandler() {
    // Another handler may have registered since, so the current entry is cleared only while it
    // still points here.
    if (CardPlays::current() == this) SetCurrent(nullptr);
}

void PowerupHandler::Awake() {
    Register();
}

void PowerupHandler::Start() {
    Register();
}

// The driver reaches the cards through this handler, and a bot's chosen card reaches it through the dice.
void PowerupHandler::Register() {
    // Runs from both Awake and Start. The second call picks up a driver or dice that was not there
    // at the first, and repeating it only writes the same values again.
    SetCurrent(this);
    GameController* match = Match();
    if (!match) return;
    match->powerupHandle = this;
    if (MatchDice* dice = Dice()) dice->botPowerUpUsed = [this](PowerType card) { BotPowerUpUsed(card); };
}

void PowerupHandler::OnDestroy() {
    // The routines are stopped before anything is unhooked, so neither resumes halfway through the
    // teardown.
    exchange.Stop();
    animation.Stop();
    if (GameController* match = Match(); match && match->powerupHandle == this)
        match->powerupHandle = nullptr;
    if (CardPlays::current() == this) SetCurrent(nullptr);
    ForgetMatch();
}

PlayerController* PowerupHandler::Playing() const {
    GameController* match = Match();
    PlayerController* seat = match ? match->GetCurrentPlayer() : nullptr;
    return seat ? seat : currentPlayer;
}

// Null when there is no match or when the active dice is of another type, so callers test the
// result before use.
MatchDice* PowerupHandler::Dice() const {
    GameController* match = Match();
    return match ? dynamic_cast<MatchDice*>(match->activeDice) : nullptr;
}

void PowerupHandler::InitPowers(PlayerController& seat, bool isPlayerOneCycleComplete) {
    GameController& match = *Match();
    if (match.ftueManager) {
        // The scripted match enables its own cards (InitPowersFTUE).
        if (currentPlayer && !currentPlayer->isPowerupTurnMove) currentPlayer->ActivePowerups(false);
        return;
    }
    currentPlayer = &seat;
    activationPending = false;
    std::vector<PowerType> playable;
    // A seat with isPowerupTurnMove set gets an empty list for this call only. The flag is cleared
    // below, so the next turn start asks ActivePowerups again.
    if (!seat.isPowerupTurnMove) playable = seat.ActivePowerups(isPlayerOneCycleComplete);
    isPowersDisabled = playable.empty();
    seat.isPowerupTurnMove = false;
    // A human seat with twoMoveActivateAnimation set waits for the helper text; any other seat's
    // panel is refreshed on a later update. The callback keeps its own copy of `playable` but
    // reads `stealing` and `swapping` when it fires.
    const float delay =
        !seat.isBot(true) && seat.twoMoveActivateAnimation ? match.helperTextDuration() : kNextUpdate;
    engine::Delay(delay,
                  [this, seat = &seat, playable] {
                      CardHud::current().EnableDisablePowers(*seat, playable, stealing, swapping);
                  },
                  {.owner = watch()});
}

// The caller supplies the list, so ActivePowerups is not consulted, and the panel changes at once
// instead of after a delay.
void PowerupHandler::InitPowersFTUE(PlayerController& seat, const std::vector<PowerType>& activePowers) {
    currentPlayer = &seat;
    activationPending = false;
    isPowersDisabled = activePowers.empty();
    seat.isPowerupTurnMove = false;
    CardHud::current().EnableDisablePowers(seat, activePowers, false, false);
}

void PowerupHandler::BotPowerUpUsed(PowerType type) {
    PlayerController* seat = Playing();
    if (!seat) return;
    seat->ActivePowerups(false);
    CardHud::current().BotPowerupUsed(*seat, type);
}

// Kinds without a case, such as Arrows and Fence, get 0 and make no random draw. Backwards draws 2
// to 3.6 only in a three-player match off the Devurod battlefield.
float PowerupHandler::BotPause(PowerType power) const {
    const GameController& match = *Match();
    auto draw = [](float lo, float hi) { return engine::rules().Range(lo, hi); };
    switch (power) {
        case PowerType::Steal:
        case PowerType::Swap:
        case PowerType::Cheatdice: return draw(2, 3.6f);
        case PowerType::Backwards:
            return match.levelMode == LevelMode::ThreePlayer && match.battlefield != Battlefield::Devurod
                       ? draw(2, 3.6f)
                       : 0;
        case PowerType::Revive:
        case PowerType::Shield:
        case PowerType::Freeze:
        case PowerType::Crush:
        case PowerType::Bulldoze: return draw(1.5f, 2);
        default: return 0;
    }
}

void PowerupHandler::PowerupClicked(PowerType power, bool isBot) {
    PlayerController* seat = Playing();
    // One card per turn phase, and only one the seat holds: a stray or repeated play changes nothing.
    if (!seat || activationPending || !Holds(seat->availablePowers, power)) return;
    // Raised before the pause, so a second click during the wait is turned away by the test above.
    activationPending = true;
    seat->moveCompleteCalls = 0;
    if (MatchDice* dice = Dice()) dice->OnRollDisable();
    seat->isPowerUsedThisTurn = true;
    const float pause = isBot ? BotPause(power) : 0;
    // The handle is kept so that CancelChoice can kill the card during its pause. A human's play
    // has a pause of 0 but takes the same path.
    pendingCard = engine::Delay(pause, [this, seat, power, isBot] { RunCard(*seat, power, isBot); },
                                {.owner = watch()});
}

void PowerupHandler::RunCard(PlayerController& seat, PowerType power, bool isBot) {
    seat.PlayerPowerUsed(power, isBot);
    switch (power) {
        case PowerType::Arrows: ArrowStormPower(); return;
        case PowerType::Fence:
        // Nothing happens on the board at this moment; the seat only notes its present turn count.
        case PowerType::Shield: seat.powerCycleCount = seat.numberOfTurnsPlayed; return;
        case PowerType::Steal:
            seat.stealPowerEnable = true;
            exchange = engine::Start(watch(), CardReDistribution(power));
            return;
        case PowerType::Swap:
            seat.swapPowerEnable = true;
            exchange = engine::Start(watch(), CardReDistribution(power));
            return;
        case PowerType::Backwards:
            // Only a human gets a choice. With two candidates 2 > 1 opens it; with one,
            // backwardsChoice is false and no tap is awaited.
            if (auto* backwards = dynamic_cast<BackwardsPower*>(PowerAsset(power)); backwards && !isBot) {
                backwards->SetTargetPlayer(&seat);
                backwardsChoice = backwards->Candidates().size() > 1;  // the player taps the seat
            }
            UsePower(power, seat);
            return;
        case PowerType::Freeze:
        case PowerType::Crush:
        case PowerType::Bulldoze:
        case PowerType::Cheatdice: UsePower(power, seat); return;
        default: return;  // the seat's bookkeeping carries the whole effect
    }
}

// Pulls back by three the in-play warriors of the other seats. The target list is copied into the
// callbacks, so the same warriors are judged after landing even if their state has changed by
// then.
void PowerupHandler::ArrowStormPower() {
    PlayerController* holder = Playing();
    std::vector<WarriorController*> targets;
    for (PlayerController* other : Match()->GetOtherPlayers(holder->userId))
        for (WarriorController* w : other->GetWarriors())
            if (look::InPlay(*w)) targets.push_back(w);
    PlayUi(arrowStormAudio);
    engine::Sequence storm(watch());
    for (WarriorController* w : targets) {
        if (w->WarriorSparkleTrail) w->WarriorSparkleTrail.SetActive(false);
        if (w->WarriorSparkleTrail2) w->WarriorSparkleTrail2.SetActive(false);
        storm.Join(w->MoveBackward(3));
    }
    // Ends the move in one of three ways. Any obstacle flag leads to the wait, which is offered
    // only the warriors standing on a POWERUP cell. With no targets, any_of is false and none_of
    // is true, so the move is reported complete.
    auto settle = [holder, targets] {
        if (std::ranges::any_of(targets,
                                [](const WarriorController* w) { return w->IsPowerUpObstacleStart; })) {
            std::vector<WarriorController*> onOffer;
            for (WarriorController* w : targets)
                if (w->currentCell && w->currentCell->specialCellType == SpecialCellType::POWERUP)
                    onOffer.push_back(w);
            WaitForPowerUpObstacleAnimation(*holder, onOffer);
        } else if (std::ranges::none_of(targets,
                                        [](const WarriorController* w) { return w->isBoulderCapture; })) {
            holder->OnWarriorMoveComplete(false);
        }
        // Otherwise the boulder capture ends the move itself.
    };
    // All landings are reported before the settle delay begins, so the flags are read once every
    // target has been handled.
    storm.OnComplete([this, targets, settle] {
        for (WarriorController* w : targets) w->OnWarriorMoveComplete(w->currentCell, nullptr);
        engine::Delay(kArrowSettle, settle, {.owner = watch()});
    });
    storm.Play();
}

// Cells are matched by cellId, not by pointer. Null cells and seats without a castle cell are
// passed over, and an empty list gives false.
bool PowerupHandler::CheckLockCastlePower(const std::vector<CellHandler*>& baseCells) const {
    for (PlayerController* seat : Match()->ActiveSeats()) {
        if (!seat->IsPowerRunning(PowerType::Fence) || !seat->tolvaneCell) continue;
        if (std::ranges::any_of(baseCells, [seat](const CellHandler* c) {
                return c && c->cellId == seat->tolvaneCell->cellId;
            }))
            return true;
    }
    return false;
}

// The arrows and panels are closed whichever seat is passed, but a running exchange is ended only
// for the seat that the last turn start named.
void PowerupHandler::CancelChoice(PlayerController& seat) {
    CardStage::current().DestroySelectionArrows();
    CardStage::current().HideFacePanel();
    CardHud::current().HideOpponentTargets();
    pendingCard.Kill();  // a card still in its pause is not played after the turn has gone
    activationPending = backwardsChoice = false;
    if (exchange.Running() && &seat == currentPlayer) EndExchange();
}
