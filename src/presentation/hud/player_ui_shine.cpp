// The shimmer that runs over the player's playable cards and the dice at the start of a turn, to show what
// may be tapped.
#include "engine/time/delay.h"
#include "engine/time/tween.h"
#include "presentation/hud/player_ui.h"
#include "presentation/hud/power_slot.h"
#include "presentation/hud/turn_reminder.h"

namespace {

// One id covers the panel's shimmer delays and the dice sweeps, so a single kill in
// PlayTurnShimmer clears them.
constexpr const char* kShineId = "PanelShine";
constexpr float kTurnShineWait = 2, kDiceReverseAfter = 3, kDiceSweepDelay = 0.25f;

}  // namespace

// A fresh turn of the player: the dice shine 2 s in, and the cards after them.
void PlayerUI::PlayTurnShimmer() {
    if (!isHuman()) return;
    // Leftovers of the previous shimmer go first, or two runs would write the same `shine` value
    // by turns.
    engine::KillTweens(kShineId);
    const engine::DelayOptions game{.owner = watch(), .clock = engine::Timing::Game};
    engine::Delay(
        kTurnShineWait, [this] { DiceShineAnim(0, 1, 0, 1); }, game)
        .Id(kShineId);
    engine::Delay(
        kTurnShineWait, [this] { PlayShineEffect(); }, game)
        .Id(kShineId);
}

// Lists the active slots in child order, which sets the order of the sweep. Greyed cards are
// listed too, so callers test `cardState` themselves.
std::vector<PowerSlot*> PlayerUI::ShiningSlots() const {
    std::vector<PowerSlot*> slots;
    if (!playerPowersParent) return slots;
    for (const engine::Node& child : playerPowersParent.node().children())
        if (auto* slot = child.Get<PowerSlot>(); slot && slot->node().activeSelf()) slots.push_back(slot);
    return slots;
}

void PlayerUI::PlayShineEffect() {
    if (!isHuman()) return;
    const engine::DelayOptions game{.owner = watch(), .clock = engine::Timing::Game};
    const std::vector<PowerSlot*> slots = ShiningSlots();
    // With a roll as the prompt, or no cards, the dice sweep both ways by themselves: forward from
    // 0.25 s, and back from 3.25 s, the 3 s wait plus the sweep's own delay.
    if (PlayerTurnReminderTimer::runningPrompt == PromptType::UseDice || slots.empty()) {
        DiceShineAnim(0, 1, kDiceSweepDelay, 1);
        engine::Delay(
            kDiceReverseAfter, [this] { DiceShineAnim(1, 0, kDiceSweepDelay, 1); }, game)
            .Id(kShineId);
        if (slots.empty()) return;
    }
    // `shineDelay` is a running offset. With three lit cards, start s and step i, they shine at s,
    // s + i and s + 2i; the offset ends at s + 3i, and the way back waits `shineReverseDelay`
    // beyond that.
    shineDelay = shineStartDelay;
    bool first = true;
    for (PowerSlot* slot : slots) {
        if (!slot->cardState) continue;
        // Only the first lit card brings the dice along, so they sweep once per pass however many
        // cards follow.
        if (std::exchange(first, false)) DiceShineAnim(0, 1, kDiceSweepDelay, 0);
        slot->PlayShineEffect(shineDelay, 1);
        shineDelay += shineDelayIncrement;
    }
    // Then back, from the last card to the first.
    engine::Delay(
        shineDelay + shineReverseDelay,
        [this] {
            shineDelay = 0;
            bool firstBack = true;
            // The hand is read afresh, because cards may have been played or dealt since the
            // forward pass.
            const std::vector<PowerSlot*> back = ShiningSlots();
            for (auto it = back.rbegin(); it != back.rend(); ++it) {
                if (!(*it)->cardState) continue;
                if (std::exchange(firstBack, false)) DiceShineAnim(1, 0, kDiceSweepDelay, 0);
                (*it)->PlayShineEffect(shineDelay, 0);
                shineDelay += shineDelayIncrement;
            }
        },
        game)
        .Id(kShineId);
}

void PlayerUI::DiceShineAnim(float startPos, float endPos, float delay, int loops) {
    if (!diceButton) return;
    const engine::Handle dice(diceButton.node());
    // The start value is written before the delay, so the dice already stand at the right end
    // while they wait.
    dice.Set("shine", startPos);
    const float seconds = diceShineAnimDuration;
    engine::Delay(delay,
                  [this, dice, startPos, endPos, seconds, loops] {
                      auto sweep = engine::Value(watch(), startPos, endPos, seconds,
                                                 [dice](const float& v) { dice.Set("shine", v); })
                                       .Ease(engine::Ease::Linear)
                                       .Id(kShineId);
                      if (loops > 1) sweep.Loops(loops, engine::Loop::Yoyo);
                  },
                  {.owner = watch(), .clock = engine::Timing::Game})
        .Id(kShineId);
}
