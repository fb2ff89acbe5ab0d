/*
 * Plays the smash between a re-roll press and the new throw. Awake creates a hidden mace and
 * listens for DiceReRollEvent; AnimateReRoll then runs one tween sequence over the mace and the
 * die. Its completion resumes the turn timer and raises the event on which ReRollController
 * throws.
 */
#include "obstacles/boosters/reroll_mace.h"

#include "core/event_manager.h"
#include "engine/runtime/templates.h"
#include "engine/time/tween.h"
#include "match/game_controller.h"
#include "match/match_links.h"
#include "match/player_controller.h"
#include "warriors/warrior_sounds.h"

ENGINE_BEHAVIOUR(DiceReRollAnimation);

namespace {
constexpr const char* kAnimId = "ReRollAnim";
constexpr const char* kThunder = "sound/cards/thunder";
constexpr const char* kSwing = "sound/cards/swing";
constexpr const char* kSmashClip = "sound/cards/smash";

SeatPanel* CurrentPanel() {
    GameController* match = GameController::instance();
    PlayerController* seat = match ? match->GetCurrentPlayer() : nullptr;
    return seat ? seat->playerUI : nullptr;
}

// Makes a named node property tweenable. The lambdas copy the node, but name stays a bare pointer
// and must outlive the tween, as the literals passed here do.
engine::Property<float> Value(engine::Watch owner, const engine::Node3D& node, const char* name) {
    return {std::move(owner), node.object(), [node, name] { return float(node.Get(name).toDouble()); },
            [node, name](const float& v) { node.Set(name, double(v)); }};
}
}  // namespace

void DiceReRollAnimation::Awake() {
    mace = engine::Node3D(engine::Instantiate("RerollMace", node()));
    // At 1 the mace is fully dissolved, so it stays unseen until the sequence sets 0.
    mace.Set("dissolve", 1.0);
    EventManager::DiceReRollEvent.Subscribe(this, &DiceReRollAnimation::AnimateReRoll);
}

void DiceReRollAnimation::OnDestroy() {
    EventManager::DiceReRollEvent.Unsubscribe(this, &DiceReRollAnimation::AnimateReRoll);
    // The flag is static and outlives this object, and a smash cut short may never reach the
    // OnComplete that clears it.
    isRerollAnimActive = false;
}

void DiceReRollAnimation::AnimateReRoll() {
    engine::KillTweens(kAnimId);
    if (SeatPanel* panel = CurrentPanel()) panel->PauseTimer();
    isRerollAnimActive = true;
    mace.Set("swing", 0.0);
    if (!die) die = engine::Node3D(node());
    // Under the die's parent both share one local space, so the copied local position puts the
    // mace at the die.
    mace.node().SetParent(die.node().parent());
    mace.SetLocalPosition(die.localPosition());
    const QVector3D rest = die.localScale();
    // With the default durations the mace shows at 0.1 s, is wound back to -40 by 0.45, waits
    // until 0.6, is down at 95 by 0.72, the die is flat at 0.97 and the mace is gone at 1.32.
    engine::Sequence smash(watch());
    smash.AppendInterval(kAppearDelay)
        .AppendCallback([this] {
            warrior_sounds::Play(warrior_sounds::Channel::Game, kThunder);
            mace.Set("dissolve", 0.0);
        })
        .Append(engine::To(Value(watch(), mace, "swing"), kPullBack, pullBackRotDuration)
                    .Ease(engine::Ease::OutSine))
        .AppendCallback([] { warrior_sounds::Play(warrior_sounds::Channel::Game, kSwing); })
        .AppendInterval(pauseDuration)
        .Append(
            engine::To(Value(watch(), mace, "swing"), kSmash, smashRotDuration).Ease(engine::Ease::InQuad))
        .AppendCallback([] { warrior_sounds::Play(warrior_sounds::Channel::Game1, kSmashClip); })
        .Append(engine::To(
            engine::Property<QVector3D>{watch(), die.object(), [target = die] { return target.localScale(); },
                                        [target = die](const QVector3D& s) { target.SetLocalScale(s); }},
            QVector3D(rest.x(), rest.y() * 0.1f, rest.z()), kSquash))
        .Append(engine::To(Value(watch(), mace, "dissolve"), 1, gadaDissovleDuration))
        .AppendCallback([rest, this] {
            // The die gets its full height back before OnComplete sets off the next throw.
            die.SetLocalScale(rest);
            mace.Set("swing", 0.0);
        })
        .OnComplete([] {
            isRerollAnimActive = false;
            if (SeatPanel* panel = CurrentPanel()) panel->ResumeTimer();
            // Raised last because it starts the throw; the flag and the timer are settled by then.
            EventManager::DiceReRollAnimationCompleteEventCaller();
        })
        .Id(kAnimId);
}
