/*
 * Counts a match's rounds by the human's turns and settles the match when the round limit is
 * reached. At each human turn start CheckTurns derives the round, Announce picks the label and
 * banner or declares the leader, and Present then draws the result. CheckTurnsForGameEnd runs
 * between turns and reads the round CheckTurns stored last. The view may attach before or after
 * counting starts, because the count, the label and the hidden flag are held here and applied on
 * attachment.
 */
#include "match/turn_counter.h"

#include "core/event_manager.h"
#include "engine/core/lifetime.h"
#include "engine/time/tween.h"
#include "match/game_controller.h"
#include "match/player_controller.h"
#include "match/rules/match_result.h"
#include "presentation/effects/common_vfx_effect.h"
#include "shell/ui_tweens.h"
#include "warriors/warrior_controller.h"

ENGINE_BEHAVIOUR(TurnCounter);
ENGINE_BEHAVIOUR(RoundCounterView);

namespace {

// The pointer is handed out only while the watch is alive, so instance() turns null once the
// counter is gone. A later Register replaces the earlier entry.
struct Registered {
    TurnCounter* counter = nullptr;
    engine::Watch watch;
};
Registered registered;

constexpr int kTieBreakerBanner = 0, kFinalRoundBanner = 1, kNextToLastBanner = 2;
constexpr float kBarMove = 0.5f, kFade = 0.5f;
constexpr const char* kShineId = "turnSliderShine";

QString RoundLabel(int turn, int maxTurns) {
    return QString("Round %1 of %2").arg(turn).arg(maxTurns);
}

// The seat that leads the round limit, or null while the two leaders are level (not on a bonus level).
PlayerController* Leader(const GameController& match) {
    std::vector<PlayerController*> seats = match.ActiveSeats();
    std::vector<int> progress;
    progress.reserve(seats.size());
    // Progress is filled in seat order, so the index RoundLeader returns also picks the seat.
    for (PlayerController* seat : seats) progress.push_back(seat->progressCalculator.GetPlayerProgress());
    std::optional<int> leader = RoundLeader(progress, !match.isBonusLevel);
    return leader ? seats[size_t(*leader)] : nullptr;
}

}  // namespace

TurnCounter* TurnCounter::instance() {
    return registered.watch.Alive() ? registered.counter : nullptr;
}

void TurnCounter::Register() {
    registered = {this, watch()};
}

void TurnCounter::Awake() {
    Register();
}

void TurnCounter::AttachView(const engine::Widget& root, engine::Slider bar, engine::Label text,
                             engine::ShaderValues shine) {
    view = root;
    slider = std::move(bar);
    textCount = std::move(text);
    shineMat = std::move(shine);
    view.SetAlpha(hidden ? 0 : 1);
    slider.SetRange(0, float(maxTurns));
    // Tie-breaker rounds exceed maxTurns, so the bar is capped: round 4 of 3 still shows 3. Before
    // the first turn currentTurn is 0, which leaves the bar empty while the text reads "Round 1 of
    // 3".
    slider.SetValue(float(std::min(currentTurn, maxTurns)));
    textCount.SetText(label.isEmpty() ? RoundLabel(std::max(currentTurn, 1), maxTurns) : label);
}

void TurnCounter::SetShown(bool shown) {
    hidden = !shown;
    if (!view) return;
    // A fade-in still running would raise the alpha again after a hide, so it is stopped first.
    // Without a view the flag alone is kept, and AttachView applies it.
    view.KillTweens();
    if (shown)
        view.TweenAlpha(1, kFade).RealTime();
    else
        view.SetAlpha(0);
}

// The bar runs on to the round now played and the shine sweeps it, quicker as the rounds run out.
void TurnCounter::Present() {
    if (textCount) textCount.SetText(label);
    if (!slider) return;
    slider.SetRange(0, float(maxTurns));
    engine::To(shell::SliderValue(watch(), slider), float(std::min(currentTurn, maxTurns)), kBarMove);
    // The old sweep must end before the location returns to 0, or two tweens would write the same
    // value.
    engine::KillTweens(kShineId);
    if (!shineMat) return;
    CommonVfxEffect::SetCustomMatPara(shineMat, "_ShineLocation", 0);
    // With 3 rounds the sweep takes 6 s in round 1, 3 s in round 2 and 2 s in round 3; the lower
    // bound of 1 prevents a division by zero.
    engine::To(CommonVfxEffect::MatPara(shineMat, "_ShineLocation"), 1.0f,
               2.0f * float(maxTurns) / float(std::max(currentTurn, 1)))
        .Ease(engine::Ease::Linear)
        .Id(kShineId);
}

void TurnCounter::Raise(int banner, const QString& text) {
    label = text;
    lastBanner = banner;
    EventManager::TurnTextAnimEventCaller(banner);
}

bool TurnCounter::CheckTurns() {
    GameController& match = *GameController::instance();
    const PlayerController* human = match.GetNonBotPlayer();
    // The round starting now is one more than the turns already played: 2 played gives round 3.
    // Without a human seat it is round 1.
    currentTurn = (human ? human->numberOfTurnsPlayed : 0) + 1;
    const bool banner = Announce(match);
    Present();
    return banner;
}

// The label and banner of the round starting now; past the limit, the leader wins or a tie-breaker follows.
bool TurnCounter::Announce(GameController& match) {
    if (currentTurn > maxTurns) {
        PlayerController* winner = Leader(match);
        if (!winner) {
            Raise(kTieBreakerBanner, "Tie Breaker");
            return true;
        }
        DeclareWinner(*winner, true);
        return false;
    }
    if (currentTurn == maxTurns) {
        Raise(kFinalRoundBanner, "Final Round");
        return true;
    }
    label = RoundLabel(currentTurn, maxTurns);
    // With a limit of 3, round 1 only changes the label, round 2 raises this banner and round 3
    // was caught above as the final one.
    if (currentTurn + 1 == maxTurns) {
        Raise(kNextToLastBanner, label);
        return true;
    }
    return false;
}

bool TurnCounter::CheckTurnsForGameEnd() {
    // CheckTurns has not advanced the count yet, so this is the round just finished. With a limit
    // of 3 the leader is first sought after round 3, and a tie lets play go on.
    if (currentTurn < maxTurns) return false;
    PlayerController* winner = Leader(*GameController::instance());
    if (!winner) return false;
    DeclareWinner(*winner, false);
    return true;
}

// The round limit decided the match: the leader wins and its warriors still out go home.
void TurnCounter::DeclareWinner(PlayerController& seat, bool sendHome) {
    GameController& match = *GameController::instance();
    match.winner = &seat;
    match.rankOrderList.push_back(&seat);
    UserData::gamestate = seat.isPlayerBot() ? UserData::GameState::LOST : UserData::GameState::WIN;
    bool first = true;
    for (WarriorController* w : seat.warriorControllers) {
        if (w->state == WarriorState::TolvaneDone) continue;
        if (sendHome) w->state = WarriorState::TolvaneDone;
        std::function<void()> end;
        // Only the first warrior sent off carries the callback, so GameOver runs once however many
        // leave. The controller is looked up again inside it because it may be gone by then.
        if (first)
            end = [] {
                if (GameController* driver = GameController::instance()) driver->GameOver(false, false);
            };
        w->GoHeaven(1, 3, end);
        first = false;
    }
    // With no warrior left to send off there is no callback to wait for, so the match ends at
    // once.
    if (first) match.GameOver(false, false);
}

// Polls until a counter is registered, so the two may wake in either order; the handover happens
// once per view.
void RoundCounterView::Update() {
    if (attached) return;
    if (TurnCounter* counter = TurnCounter::instance()) {
        attached = true;
        counter->AttachView(engine::Widget(node()), slider, textCount, shineMat);
    }
}
