// Taps on a panel that cannot act answer with a helper line: the greyed dice, the portrait and the raid's
// progress say what the player is waiting for, whose the opponent is or how far the raid still has to go.
#include "core/event_manager.h"
#include "engine/runtime/controls.h"
#include "match/game_controller.h"
#include "match/player_controller.h"
#include "presentation/hud/player_ui.h"
#include "presentation/hud/turn_reminder.h"

namespace {

using Prompt = PromptType;
using Line = DialougeType;

std::optional<Line> DiceLine(Prompt prompt) {
    switch (prompt) {
        case Prompt::SelectWarrior: return Line::UserSelectWarrior;
        case Prompt::SelectDirection: return Line::UserSelectDirection;
        case Prompt::Moving: return Line::Moving;
        default: return std::nullopt;
    }
}

std::optional<Line> PortraitLine(Prompt prompt) {
    switch (prompt) {
        case Prompt::UseCardOrDice: return Line::UserUseCardOrDice;
        case Prompt::UseDice: return Line::UserUseDice;
        case Prompt::UsePower: return Line::UsePower;
        default: return DiceLine(prompt);
    }
}

void Say(Line line, const QString& name = {}, int steps = -1) {
    EventManager::UserdialougeTextAnimEventCaller(line, name, steps);
}

// A Steal or Swap waiting for its target takes the portraits' taps.
bool ExchangePending() {
    const GameController* match = GameController::instance();
    if (!match) return false;
    for (const PlayerController* seat : match->ActiveSeats())
        if (seat->swapPowerEnable || seat->stealPowerEnable) return true;
    return false;
}

}  // namespace

void PlayerUI::HookHelperTaps() {
    if (unavailableImage) _startPos = unavailableImage.anchoredPosition();
    if (diceButton)
        engine::Listeners("unavailable()")
            .Add(
                diceButton.object(), [this](const QVariant&) { PlayDiceUnavailableAnimation(); }, watch());
    if (portraitTap) portraitTap.AddListener([this] { PortraitClicked(); }, watch());
    if (progressTap) progressTap.AddListener([this] { ProgressBarClicked(); }, watch());
}

bool PlayerUI::WaitingForTurn() const {
    const GameController* match = GameController::instance();
    return isHuman() && match && match->GetCurrentPlayer() != _playerController;
}

void PlayerUI::PlayDiceUnavailableAnimation() {
    if (diceSignRising) return;
    PlayInvalidSound();
    RaiseDiceUnavailableSign();
    if (WaitingForTurn()) return Say(Line::UserWaitTurn);
    if (const auto line = DiceLine(PlayerTurnReminderTimer::runningPrompt)) Say(*line);
}

// The sign shows at once over the dice, rises and fades out; back in its place, the dice answer again.
void PlayerUI::RaiseDiceUnavailableSign() {
    constexpr float kRise = 100, kSeconds = 1;
    if (!unavailableImage) return;
    diceSignRising = true;
    unavailableImage.KillTweens();
    unavailableImage.SetAnchoredPosition(_startPos);
    unavailableImage.SetAlpha(1);
    unavailableImage.TweenAnchoredPosition(_startPos + QVector2D(0, kRise), kSeconds);
    unavailableImage.TweenAlpha(0, kSeconds).OnComplete([this] {
        unavailableImage.SetAnchoredPosition(_startPos);
        diceSignRising = false;
    });
}

void PlayerUI::PortraitClicked() {
    if (ExchangePending() || !_playerController) return;
    if (!isHuman()) return Say(Line::EnemyPortrait, shownName());
    if (WaitingForTurn()) return Say(Line::UserWaitTurn);
    if (const auto line = PortraitLine(PlayerTurnReminderTimer::runningPrompt)) Say(*line);
}

void PlayerUI::ProgressBarClicked() {
    if (!_playerController) return;
    if (isHuman())
        Say(Line::UserProgressBar, QString(), playerProgress);
    else
        Say(Line::EnemyProgressBar, shownName(), playerProgress);
}
