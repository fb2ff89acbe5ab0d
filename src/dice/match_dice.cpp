#include "dice/match_dice.h"

#include <algorithm>
#include <optional>
#include <utility>

#include <QVector2D>

#include "core/common_utilities.h"
#include "core/engagement_manager.h"
#include "core/event_manager.h"
#include "dice/bot_card_log.h"
#include "dice/dice3d_events.h"
#include "engine/runtime/input.h"
#include "engine/runtime/registry.h"
#include "engine/runtime/templates.h"
#include "engine/time/delay.h"
#include "engine/time/tween.h"
#include "match/board/cell_handler.h"
#include "match/bot_action_delay.h"
#include "match/game_controller.h"
#include "match/match_flags.h"
#include "match/player_controller.h"
#include "tutorials/script/ftue_manager.h"
#include "warriors/warrior_controller.h"

ENGINE_BEHAVIOUR(MatchDice);

namespace {

// The tray hangs this far below its anchor: an anchor this high over the board puts the tray's floor on it,
// and keeps the waiting die in the match camera's view.
constexpr float kAnchorHeight = 4;
// How far from the board's middle towards the seat's home the die falls: on the thrower's own side, clear
// of its waiting warriors, and in the camera's view.
constexpr float kTowardsHome = 0.5f;
// How far the tray's walls may stand outside the board's outer cells.
constexpr float kTrayOverhang = 0.7f;
constexpr float kPromptDelay = 0.00001f;

void Analytics(const QString& name) {
    if (EngagementManager* engagement = EngagementManager::instance()) engagement->LogFirebaseAnalytics(name);
}

// The corners, on the ground, of the smallest box that holds the point and every cell of the match's seats.
std::pair<QVector2D, QVector2D> BoardExtent(const GameController& match, QVector3D point) {
    QVector2D low(point.x(), point.z()), high = low;
    for (const PlayerController* owner : match.ActiveSeats())
        for (const auto* cells : {&owner->cells, &owner->baseCells})
            for (const CellHandler* cell : *cells) {
                const QVector3D at = cell->GetCellPosition();
                low = QVector2D(std::min(low.x(), at.x()), std::min(low.y(), at.z()));
                high = QVector2D(std::max(high.x(), at.x()), std::max(high.y(), at.z()));
            }
    return {low, high};
}

// Where the seat's board lays its die once at rest, clear of the cells; none where it gives the seat none.
std::optional<QVector3D> RestSpotOf(const PlayerController& seat) {
    if (!seat.dieRest) return std::nullopt;
    return seat.dieRest.position();
}

}  // namespace

MatchDice::MatchDice() {
    controller.isGameRunning = [] { return GameController::isGameRunning(); };
    botPowerUpUsed = [this](PowerType card) {
        if (_currentplayerController) _currentplayerController->PlayerPowerUsed(card, true);
    };
}

MatchDice::~MatchDice() = default;

void MatchDice::Awake() {
    die3d = GetInChildren<Dice3dEvents>(true);
    if (!die3d) die3d = engine::Instantiate("Dice3d", node()).Get<Dice3dEvents>();
    if (GameController* match = GameController::instance(); match && !match->activeDice)
        match->activeDice = this;
}

void MatchDice::OnEnable() {
    EventManager::OnDiceDropEvent.Subscribe(this, &MatchDice::OnDiceDrop);
}

void MatchDice::OnDisable() {
    EventManager::OnDiceDropEvent.Unsubscribe(this, &MatchDice::OnDiceDrop);
}

GameController& MatchDice::Match() const {
    return *GameController::instance();
}

bool MatchDice::Tutorial() const {
    return Match().ftueManager != nullptr;
}

// The seats' nodes stand in the board's middle; the seat's home cells say where its side is. The tray stays
// over the board's cells, give or take a die's width, so that no die comes to rest outside the view.
engine::Node MatchDice::AnchorOf(PlayerController& seat) {
    engine::Node& anchor = anchors[&seat];
    if (anchor) return anchor;
    anchor = engine::Instantiate("DiceAnchor", seat.node());
    const QVector3D middle = engine::Node3D(seat.node()).position();
    QVector3D at = middle;
    if (!seat.baseCells.empty()) {
        QVector3D home;
        for (const CellHandler* cell : seat.baseCells) home += cell->GetCellPosition();
        at += (home / float(seat.baseCells.size()) - middle) * kTowardsHome;
    }
    const auto [low, high] = BoardExtent(Match(), at);
    const float reach = die3d ? die3d->dicePhysics()->Tray().halfWidth - kTrayOverhang : 0;
    const auto keep = [reach](float v, float lo, float hi) {
        return lo + reach > hi - reach ? (lo + hi) / 2 : std::clamp(v, lo + reach, hi - reach);
    };
    engine::Node3D(anchor).SetPosition(
        {keep(at.x(), low.x(), high.x()), middle.y() + kAnchorHeight, keep(at.z(), low.y(), high.y())});
    return anchor;
}

// The face choice reads the board as it stands now.
void MatchDice::Refresh() {
    snapshotTaker.Take(Match(), *_currentplayerController, snapshot);
    if (!started) {
        started = true;
        Match().gamePhase = controller.diceManipulator.Start();
        Match().isFavourable = controller.diceManipulator.isFavourable;
    }
}

void MatchDice::Init(PlayerController& seat, bool skipTheSkipTurn) {
    _currentplayerController = &seat;
    seat.diceController = this;
    controller.OnDiceRoll = [this, target = &seat](int face, bool skip) {
        lastHandedFace = skip ? -1 : face;
        target->OnDiceRolled(face, skip);
    };
    if (!started) Refresh();
    if (seat.isBot(true))
        EventManager::PlayerReminderTimerStopEventCaller();
    else
        StartHumanTurn(seat, skipTheSkipTurn);
    // A bot seat that the developer switch hands to the player is tapped like a human's.
    if (seat.isBot(false))
        ScheduleBot(seat, skipTheSkipTurn);
    else
        EnableDice(true);
    if (MatchTips* tips = Match().tips) tips->OnDicePrepared(seat);
}

void MatchDice::StartHumanTurn(PlayerController& seat, bool powerMove) {
    auto prompt = [this](PromptType type) {
        engine::Delay(kPromptDelay, [type] { EventManager::PlayerReminderTimerStartEventCaller(type); },
                      {.owner = watch()});
    };
    if (powerMove) {
        prompt(PromptType::UseDice);
        return;
    }
    CommonUtilities::VibrateDevice();
    // An empty hand, a hand out of sight, or a bonus level's that plays none, is offered the dice alone.
    const bool handHidden = seat.playerUI && seat.playerUI->handHeldBack();
    if (seat.availablePowers.empty() || Match().isBonusLevel || handHidden) {
        seat.ColorBlinkMore();
        prompt(PromptType::UseDice);
    } else {
        prompt(PromptType::UseCardOrDice);
    }
}

void MatchDice::ScheduleBot(PlayerController& seat, bool powerMove) {
    GameController& match = Match();
    if (!match.isTestRun) {
        if (!powerMove) seat.ColorBlinkMore();
        seat.FadeUIDetails(false);
    }
    const PowerType card = powerMove ? PowerType::NA : match.powerSelector.GetBotChosenPower();
    if (Tutorial()) {
        // After a pending two-move banner, as the human's turn sound waits for it.
        const float banner = seat.twoMoveActivateAnimation ? match.helperTextDuration() + 0.5f : 0.0001f;
        const float wait = powerMove ? 0 : banner + engine::rules().Range(0.1f, 0.5f);
        if (card != PowerType::NA)
            engine::Delay(wait + 0.5f, [this, card] { botPowerUpUsed(card); }, {.owner = watch()})
                .Id(botDelayRoll);
        else
            engine::Delay(wait, [this] { DiceClicked(); }, {.owner = watch()}).Id(botDelayRoll);
        return;
    }
    const BotActionDelay delays;
    if (card == PowerType::NA) {
        if (MatchFlags().BotCheatDice) return;
        const bool afterCard = seat.isPowerUsedThisTurn;
        float& previous = afterCard ? previousDicePostPowerDelay : previousDiceNoPowerDelay;
        const int d = DrawDifferentDelay([&] { return delays.GetDiceThrowDelay(afterCard); }, previous);
        engine::Delay(float(d), [this] { DiceClicked(); }, {.owner = watch()}).Id(botDelayRoll);
        return;
    }
    controller.diceManipulator.powerUsed = card;
    LogBotCard(seat, card);
    const int p = DrawDifferentDelay([&] { return delays.GetPowerUseDelay(); }, previousPowerUseDelay, true);
    engine::Delay(float(p), [this, card] { botPowerUpUsed(card); }, {.owner = watch()}).Id(botDelayRoll);
}

void MatchDice::LogBotCard(PlayerController& seat, PowerType card) {
    ReleaseCounters c{seat.rollsForRelease, seat.releaseCount, seat.rollsForSubsequentRelease,
                      seat.rollsForSubsequentRelease1, seat.subsequentReleaseRecord};
    const auto cells =
        BotCardLog(card, ReleaseLogSuffix(seat.isBotForAI, seat.botNum), int(seat.GetWarriorsInGame().size()),
                   int(seat.GetLockWarriors().size()), c);
    seat.rollsForRelease = c.rollsForRelease;
    seat.releaseCount = c.releaseCount;
    seat.rollsForSubsequentRelease = c.rollsForSubsequentRelease;
    seat.rollsForSubsequentRelease1 = c.rollsForSubsequentRelease1;
    seat.subsequentReleaseRecord = c.subsequentReleaseRecord;
    const GameReRunData& rows = Match().reRunData;
    for (const LogCell& cell : cells)
        EventManager::SaveDataToSpecificColumnEventCaller(cell.summary ? rows.rowNumber : rows.csvRow,
                                                          cell.column, cell.value, cell.summary);
}

void MatchDice::Update() {
    if (!MatchFlags().KeyboardMapping || !interactable) return;
    PlayerController* seat = _currentplayerController;
    if (!seat || seat->isBot(false)) return;
    const ReRollCheat* cheat = snapshot.reRollCheat;
    if (!Tutorial() && cheat && cheat->isCheatReRollActive) return;
    for (int face = 0; face < 6; ++face)
        if (engine::KeyPressed(Qt::Key_1 + face)) return Roll(face);
}

void MatchDice::Tap() {
    if (interactable && _currentplayerController && !_currentplayerController->isBot(false)) DiceClicked();
}

void MatchDice::OnDicePressedDown() {
    EventManager::PlayerReminderTimerStopEventCaller();
}

void MatchDice::OnDiceReleased() {
    EventManager::PlayerReminderTimerRestartEventCaller();
}

void MatchDice::DiceClicked() {
    PlayerController* seat = _currentplayerController;
    if (!seat) return;
    if (Tutorial()) {
        Roll(FtueRollValue);
        return;
    }
    if (!seat->isBot(false)) Analytics("Dice_Button_Pressed");
    Refresh();
    const DiceRollRequest request{.cursePowerEnable = seat->cursePowerEnable,
                                  .specialDicePowerEnable = seat->specialDicePowerEnable,
                                  .diceParityOverrideValue = seat->diceParityOverrideValue,
                                  .diceRangeOverrideValue = seat->diceRangeOverrideValue,
                                  .isReRollUsed = reRoll.isReRollUsed};
    const int face = controller.DecideFace(request);
    snapshotTaker.WriteBack(Match());
    Match().isFavourable = controller.diceManipulator.isFavourable;
    Roll(face);
}

void MatchDice::Roll(int targetValue) {
    PlayerController* seat = _currentplayerController;
    if (!seat) return;
    if (seat->playerUI) seat->playerUI->PauseTimer();
    seat->moveCompleteCalls = 0;
    EventManager::PlayerReminderTimerStopEventCaller();
    if (Tutorial()) {
        FtueEventManager::StopFingerAnimationEventCaller();
        EngagementManager* analytics = EngagementManager::instance();
        if (analytics && !Match().isFirstTurnPlayed)
            analytics->LogFirebaseAnalytics("FTUE_FirstDiceButtonClick");
    }
    if (!GameController::isGameRunning()) {
        controller.prevDiceVal = controller.diceValue;
        return;
    }
    const bool bot = seat->isBot(true);
    OnRollDisable();
    if (die3d) die3d->SetRestSpot(RestSpotOf(*seat));
    if (MatchTips* tips = Match().tips; tips && targetValue >= 0) tips->OnDiceThrown(targetValue);
    if (Tutorial()) {
        controller.prevDiceVal = controller.diceValue;
        if (targetValue >= 0) controller.Roll(targetValue, AnchorOf(*seat), bot, reRoll.isReRollUsed);
        controller.diceValue = controller.prevDiceVal;  // the tutorial hands its own face over
        engine::Delay(1,
                      [this, targetValue] {
                          if (controller.OnDiceRoll) controller.OnDiceRoll(targetValue, false);
                      },
                      {.owner = watch()});
        return;
    }
    awaitingDrop = targetValue >= 0;
    if (awaitingDrop) ++throws;
    controller.Roll(targetValue, AnchorOf(*seat), bot, reRoll.isReRollUsed);
}

void MatchDice::OnDiceDrop() {
    // Without a re-roll booster the landing is settled at once.
    if (!awaitingDrop || !settleAtContact || Tutorial()) return;
    awaitingDrop = false;
    OnDiceThrowComplete();
}

void MatchDice::OnDiceThrowComplete() {
    if (PlayerController* seat = _currentplayerController) {
        seat->specialDicePowerEnable = false;
        seat->diceParityOverrideValue.reset();
        seat->diceRangeOverrideValue.reset();
    }
    // The tutorial hands its scripted face over itself (Roll); a second hand-over would spend the seat's
    // armed cards on a stale face.
    if (Tutorial()) return;
    controller.OnDiceThrowComplete(reRoll.isRerollUsedInThisTurn);
}

void MatchDice::SkipTurn() {
    if (!GameController::isGameRunning()) return;
    OnRollDisable();
    awaitingDrop = false;
    controller.SkipTurn();
}

void MatchDice::OnRollDisable() {
    EnableDice(false);
}

void MatchDice::EnableDice(bool enable) {
    // The tutorial's first roll waits until the sage hands the dice over.
    if (enable && Tutorial() && !Match().ftueManager->rollHandedOver()) enable = false;
    const PlayerController* seat = _currentplayerController;
    interactable = enable && !(seat && (seat->swapPowerEnable || seat->stealPowerEnable));
    turnArrowShown = interactable;
    engine::KillTweens(botDelayRoll);
}
