// Backwards: one opponent walks its warriors backwards through its next turn, dazed under a bobbing cloud.
#include <algorithm>

#include "engine/data/random.h"
#include "engine/time/delay.h"
#include "engine/time/tween.h"
#include "engine/time/tween_value.h"
#include "match/game_controller.h"
#include "match/player_controller.h"
#include "powers/card_stage.h"
#include "powers/card_terms.h"
#include "powers/power_directory.h"
#include "powers/target_cards.h"
#include "warriors/warrior_tweens.h"

REGISTER_POWER(Backwards, BackwardsPower)

namespace {

// Daze puts this id on the endless bob, and StopBackwards uses it to find and end that motion.
constexpr const char* kLoopId = "backkwardsLoop";
constexpr float kCloudDrop = 2, kBannerDelay = 2;

std::vector<WarriorController*> NotHome(const PlayerController& seat) {
    return seat.GetWarriorsInGame();
}

engine::Property<QVector3D> CloudHeight(WarriorController* w) {
    return warrior_tweens::LocalPosition(w->watch(), w->ConfuseVfxEffect);
}

engine::Tween FadeCloud(WarriorController* w, float to, float seconds) {
    engine::Node3D cloud = w->ConfuseVfxEffect;
    engine::Property<float> opacity{w->watch(), cloud.object(),
                                    [cloud] { return cloud.Get("opacity").toFloat(); },
                                    [cloud](const float& v) { cloud.Set("opacity", v); }};
    return engine::To(opacity, to, seconds);
}

// Sound and lightning start at once. The cloud starts transparent and kCloudDrop below its resting
// place, rises and fades in over the same time, and only then begins to bob.
void Daze(WarriorController* w, const BackwardsPower& card) {
    PlayCardSound(card.lightningClip, true);
    if (w->lightningVfxEffect) w->lightningVfxEffect.SetActive(true);
    if (w->ConfuseVfxEffect) {
        engine::Node3D cloud = w->ConfuseVfxEffect;
        cloud.Set("opacity", 0.0f);
        cloud.SetActive(true);
        // Read before the cloud is lowered, since it is the target of the rise: a resting height
        // of 3 starts at 1 and climbs back to 3.
        const QVector3D rest = cloud.localPosition();
        cloud.SetLocalPosition(rest - QVector3D(0, kCloudDrop, 0));
        engine::To(CloudHeight(w), rest, card.hypnotizefadeDuration);
        const float bob = card.hypnotizeMoveAmt, period = card.hypnotizeMoveDuration;
        // The bob waits for the fade, which lasts as long as the rise, so that two tweens do not
        // drive the same position together. `bob` and `period` are copied, so the callback holds
        // no reference to the card. The motion is relative and endless, and needs KillTweens to
        // stop it.
        FadeCloud(w, 1, card.hypnotizefadeDuration).OnComplete([w, bob, period] {
            engine::To(CloudHeight(w), QVector3D(0, bob, 0), period)
                .Relative()
                .Ease(engine::Ease::InOutSine)
                .Loops(-1, engine::Loop::Yoyo)
                .Id(kLoopId);
        });
    }
    w->PlayStarsOnHeadVFX(true, 2);
}

// The cloud leaves upwards while it fades out. It reads its starting point from the cloud's
// present position, so the bob must already have been stopped.
void Undaze(WarriorController* w, const BackwardsPower& card) {
    w->PlayStarsOnHeadVFX(false, 3);
    if (w->lightningVfxEffect) w->lightningVfxEffect.SetActive(false);
    if (!w->ConfuseVfxEffect) return;
    engine::Node3D cloud = w->ConfuseVfxEffect;
    const QVector3D start = cloud.localPosition();
    engine::To(CloudHeight(w), start + QVector3D(0, kCloudDrop, 0), card.hypnotizefadeDuration);
    FadeCloud(w, 0, card.hypnotizefadeDuration).OnComplete([cloud, start] {
        // Hidden before it is moved back, so the jump is not seen.
        cloud.SetActive(false);
        cloud.SetLocalPosition(start);
    });
}

}  // namespace

// Seats already backwards are left out so that the effect is not laid on twice, and a seat without
// active warriors has nobody to turn.
std::vector<PlayerController*> BackwardsPower::Candidates() const {
    std::vector<PlayerController*> seats;
    for (PlayerController* o : look::Opponents(*targetPlayer))
        if (!o->isBackwards && !o->GetActiveWarriors().empty()) seats.push_back(o);
    return seats;
}

// The target is found in one of three ways: a bot uses the seat recorded with its trigger, a lone
// candidate is taken directly, and several candidates are offered as seat targets, in which case
// the method ends without choosing.
void BackwardsPower::UsePower() {
    TargetCurrent();
    PlayerController& holder = *targetPlayer;
    holder.canReDice = holder.isPowerupTurnMove = true;
    const auto candidates = Candidates();
    PlayerController* target = nullptr;
    if (holder.isBot(true)) {
        // The trigger's position in botTriggList serves as the index into selectedPlayers, to
        // which Record adds one seat per trigger: a lowest trigger at position 1 takes the second
        // recorded seat. A position past the end falls back to a choice by progress.
        const auto lowest = std::ranges::find(botTriggList, LowestTrigger());
        const size_t at = size_t(lowest - botTriggList.begin());
        target = at < selectedPlayers.size() ? selectedPlayers[at] : GetChoosenPlayer(candidates);
        // The trigger checks leave out backwards seats but not seats without active warriors, so a
        // recorded seat may not be a candidate and is tested again.
        if (target && std::ranges::find(candidates, target) == candidates.end())
            target = GetChoosenPlayer(candidates);
    } else if (candidates.size() > 1) {
        return CardStage::current().ShowSeatTargets(candidates, PowerType::Backwards);
    } else if (!candidates.empty()) {
        target = candidates.front();
    }
    if (!target) return terms::EndCardStep(holder);  // nobody to turn round: the roll follows
    Startbackwards(target, false);
}

// Used for a fresh card and for restoring a match. The warriors are dazed and the flag is set in
// both cases; the turn record, banner and onward step belong to a fresh card only.
void BackwardsPower::Startbackwards(PlayerController* player, bool isSelected) {
    GameController& match = *GameController::instance();
    PlayerController* holder = match.GetCurrentPlayer();
    if (holder) holder->PauseTimer();
    if (isSelected) CardStage::current().DestroySelectionArrows(), match.DestroySelectionArrows();
    for (WarriorController* w : NotHome(*player)) Daze(w, *this);
    player->isBackwards = true;
    // A reload or rewind stops here, so BackwardsTurn is not overwritten with the present turn
    // count and the match does not advance by itself.
    if (match.isReload || match.isRewind) return;
    player->BackwardsTurn = player->numberOfTurnsPlayed;
    engine::Delay(kBannerDelay, [] { GameController::instance()->PlayHelperText(PowerType::Backwards, 0); },
                  {.clock = engine::Timing::Game});
    // The holder goes on only after the banner has had its time: the banner appears at 2 seconds,
    // so a helper text of 3 seconds puts OnDiceRolled at 5.
    if (holder)
        engine::Delay(match.helperTextDuration() + kBannerDelay, [holder] { holder->OnDiceRolled(0, true); },
                      {.clock = engine::Timing::Game});
}

void BackwardsPower::StopBackwards(PlayerController* player) {
    // Must come before Undaze, whose upward move would otherwise compete with the running bob for
    // the cloud's position.
    engine::KillTweens(kLoopId);
    for (WarriorController* w : NotHome(*player)) Undaze(w, *this);
    player->BackwardsTurn = -1;
    player->isBackwards = false;
}

// Keeps the seats tied for the highest progress and draws one of them. With 10, 30 and 30, the
// first 30 clears the list, the second joins it, and the draw is between those two. An empty input
// gives null without drawing.
PlayerController* BackwardsPower::GetChoosenPlayer(const std::vector<PlayerController*>& seats) const {
    std::vector<PlayerController*> best;
    for (PlayerController* s : seats) {
        if (!best.empty() && look::Progress(*s) < look::Progress(*best.front())) continue;
        if (!best.empty() && look::Progress(*s) > look::Progress(*best.front())) best.clear();
        best.push_back(s);
    }
    return best.empty() ? nullptr : best[engine::rules().PickIndex(best.size())];
}

bool BackwardsPower::IsPowerUsable() {
    const PlayerController& t = *targetPlayer;
    // The comparison is strict, so an AI seat must have played at least 3 turns and any other seat
    // at least 2.
    const int a = look::IsAiSeat(t) ? 2 : 1;
    const auto others = look::Opponents(t);
    return t.numberOfTurnsPlayed > a &&
           std::ranges::any_of(others, [](const PlayerController* o) { return !look::Movable(*o).empty(); });
}

// Each trigger must be noted together with its seat, because UsePower matches the two by position.
// Calling Found alone in this card would shift the seats that follow.
void BackwardsPower::Record(int trigger, const std::vector<PlayerController*>& seats) {
    Found(trigger);
    selectedPlayers.push_back(GetChoosenPlayer(seats));
}

void BackwardsPower::CheckPowerTriggers() {
    const PlayerController& t = *targetPlayer;
    selectedPlayers.clear();
    std::vector<PlayerController*> opponents;
    for (PlayerController* o : look::Opponents(t))
        if (!o->isBackwards) opponents.push_back(o);
    const int end = look::EndIndex(t);
    auto seatsWith = [&](auto test) {
        std::vector<PlayerController*> seats;
        for (PlayerController* o : opponents) {
            const auto movers = look::Movable(*o);
            if (std::ranges::any_of(movers, test)) seats.push_back(o);
        }
        return seats;
    };
    // Holds for a warrior on one of the last positions up to `end`: with `end` at 50, index 44
    // qualifies and 43 does not.
    if (auto seats = seatsWith([end](const WarriorController* w) { return w->warCurrentIndex > end - 7; });
        !seats.empty())
        Record(1, seats);
    if (auto seats = seatsWith([](const WarriorController* w) {
            // Offsets 0 to 6 are tested, so a castle zero steps ahead counts as well.
            for (int k = 0; k < 7; ++k)
                if (look::IsCastle(look::CellAhead(w->currentPath, *w, k))) return true;
            return false;
        });
        !seats.empty())
        Record(2, seats);
    std::vector<WarriorController*> movers;
    for (PlayerController* o : opponents)
        for (WarriorController* w : look::Movable(*o)) movers.push_back(w);
    if (threats.Scan(movers, t, true)) {
        std::vector<PlayerController*> nearest;
        // Reading the minimum without an empty check requires that a true Scan has filled
        // captureSteps. The list runs parallel to capturingPawns: with steps 4, 2 and 2, the pawns
        // at positions 1 and 2 are kept.
        const int least = *std::ranges::min_element(threats.captureSteps);
        for (size_t i = 0; i < threats.capturingPawns.size(); ++i)
            if (threats.captureSteps[i] == least)
                if (PlayerController* s = look::SeatOf(*threats.capturingPawns[i]);
                    std::ranges::find(nearest, s) == nearest.end())
                    nearest.push_back(s);
        Record(3, nearest);
    }
    std::vector<PlayerController*> closing, trailing;
    for (PlayerController* o : opponents) {
        // Both ranges include their ends. With the holder's progress at 40, an opponent at 20
        // trails by 20 and counts, while one at 30 trails by only 10 and does not.
        const int remaining = terms::Remaining(*o), lead = look::Progress(t) - look::Progress(*o);
        if (remaining >= 14 && remaining <= 25) closing.push_back(o);
        if (lead >= 14 && lead <= 25) trailing.push_back(o);
    }
    // 4 and 5 are appended in the order they are first met, opponent by opponent.
    const bool fiveFirst =
        !trailing.empty() && (closing.empty() || std::ranges::find(opponents, trailing.front()) <
                                                     std::ranges::find(opponents, closing.front()));
    // 5 goes first only if its first opponent stands strictly earlier in the list. When the same
    // opponent is first for both, 4 goes first.
    if (fiveFirst) Record(5, trailing);
    if (!closing.empty()) Record(4, closing);
    if (!fiveFirst && !trailing.empty()) Record(5, trailing);
    // From this turn on no board condition is needed. If all opponents are already backwards,
    // Record stores a null seat, which still keeps the positions in step.
    if (look::TurnsPlayed(t) >= terms::Turn(t, 7)) Record(6, opponents);
    if (terms::PowerCheatUse() && look::TurnsPlayed(t) >= terms::Turn(t, 1)) Record(7, opponents);
}

void BackwardsPower::SetBotWeights() {
    SetWeights({{"Trigg1Diff1", 15},
                {"Trigg2Diff1", 15},
                {"Trigg3Diff1", 15},
                {"Trigg4Diff1", 60},
                {"Trigg5Diff1", 60},
                {"Trigg6Diff1", 100}});
    // Trigger 7 is recorded only under this same condition, so its weight is added only then.
    if (terms::PowerCheatUse()) AddWeight("Trigg7Diff1", 100);
}

// The recorded seats and the scanned pawns are raw pointers to objects of the match, so they must
// not be kept beyond it.
void BackwardsPower::ForgetMatch() {
    PowerBase::ForgetMatch();
    selectedPlayers.clear();
    threats.Clear();
}
