// The cards of a Steal or Swap in flight between the panels. Each flight is a copy of the card over the
// HUD: a bot's cards travel face down and turn over as they reach the player's hand; the player's card turns
// its back as it leaves for a bot. The copy lives for the seconds the card handler gives the step; the
// panels then show the new hands and the fan closes up.
#include "engine/runtime/templates.h"
#include "engine/time/delay.h"
#include "engine/time/tween_value.h"
#include "match/player_controller.h"
#include "presentation/hud/game_hud.h"
#include "presentation/hud/hud_cards.h"
#include "presentation/hud/player_ui.h"
#include "presentation/hud/power_card.h"
#include "presentation/hud/power_slot.h"

namespace {

constexpr float kFaceUp = 0, kFaceDown = 180, kTurnedUp = 360;
constexpr float kHopHeight = 160;  // how high a bot's card rises on its way to another bot

PlayerUI* PanelOf(const PlayerController* seat) {
    return seat ? dynamic_cast<PlayerUI*>(seat->playerUI) : nullptr;
}

// The scale at which a card of this template matches what the panel shows for `kind`.
float ShownScale(const PlayerUI& panel, PowerType kind, float templateWidth) {
    const PowerSlot* slot = panel.isHuman() ? panel.ShownSlotOf(kind) : panel.countSlot();
    const float width = slot ? slot->rect().canvasSize().x() : templateWidth;
    return templateWidth > 0 && width > 0 ? width / templateWidth : 1;
}

engine::Property<float> FlipOf(const engine::Widget& card) {
    return {card.node().watch(), nullptr, [card] { return card.Get("flipAngle").toFloat(); },
            [card](const float& degrees) { card.Set("flipAngle", degrees); }};
}

}  // namespace

void HudCards::FlyCard(const CardFlight& flight) {
    PlayerUI* from = PanelOf(flight.from);
    PlayerUI* to = PanelOf(flight.to);
    if (!from || !to || !hud.flightLayer()) return;
    const float s = flight.seconds;
    // The copy: dealt in the art of the seat it leaves, drawn over the panels, never touched.
    engine::Node node = engine::Instantiate("CardSlot", hud.flightLayer().node());
    auto* card = node.Get<PowerSlot>();
    card->InitSlot(flight.to, flight.kind, flight.from->playerData);
    card->face().ToggleCard(true);
    const engine::Widget rect = card->rect();
    rect.Set("enabled", false);
    rect.SetPivot({0.5f, 0.5f});
    const float width = rect.size().x();
    const QVector2D start = flight.leg == CardFlight::Leg::PickedToHand && hud.choiceRow()
                                ? hud.choiceRow().position()
                                : from->CardAnchor(flight.kind);
    const QVector2D end = to->CardAnchor(flight.kind);
    const float startScale =
        flight.leg == CardFlight::Leg::PickedToHand ? 0.8f : ShownScale(*from, flight.kind, width);
    const float endScale = ShownScale(*to, flight.kind, width);
    rect.SetPosition(start);
    rect.SetLocalScale(startScale);
    const engine::Property<float> flip = FlipOf(rect);
    switch (flight.leg) {
        case CardFlight::Leg::BotToBot:
            flip.set(kFaceDown);
            rect.TweenJump(end, kHopHeight, 1, 0.7f * s).Ease(engine::Ease::OutQuad);
            rect.TweenScale(endScale, 0.7f * s);
            rect.TweenAlpha(0, 0.2f * s).Delay(0.75f * s);
            break;
        case CardFlight::Leg::HumanToBot:
            // The card itself leaves the fan: its slot shows empty until the hand is dealt again.
            if (PowerSlot* left = from->ShownSlotOf(flight.kind)) left->face().node().SetActive(false);
            flip.set(kFaceUp);
            rect.TweenPosition(start + QVector2D(0, 150), 0.2f * s).Ease(engine::Ease::OutQuad);
            rect.TweenScale(startScale * 1.3f, 0.2f * s).Ease(engine::Ease::OutQuad);
            engine::To(flip, kFaceDown, 0.25f * s).Delay(0.25f * s).Ease(engine::Ease::InOutSine);
            rect.TweenPosition(end, 0.4f * s).Delay(0.25f * s).Ease(engine::Ease::InOutQuad);
            rect.TweenScale(endScale, 0.4f * s).Delay(0.25f * s).Ease(engine::Ease::InQuad);
            rect.TweenAlpha(0, 0.15f * s).Delay(0.7f * s);
            break;
        case CardFlight::Leg::BotToHuman:
            flip.set(kFaceDown);
            rect.TweenPosition(end + QVector2D(0, 60), 0.55f * s).Ease(engine::Ease::InOutQuad);
            rect.TweenScale(endScale * 1.15f, 0.55f * s).Ease(engine::Ease::OutQuad);
            engine::To(flip, kTurnedUp, 0.35f * s).Delay(0.4f * s).Ease(engine::Ease::OutBack);
            rect.TweenPosition(end, 0.2f * s).Delay(0.75f * s).Ease(engine::Ease::InQuad);
            rect.TweenScale(endScale, 0.2f * s).Delay(0.75f * s);
            break;
        case CardFlight::Leg::PickedToHand:
            flip.set(kFaceUp);
            rect.TweenPosition(end, 0.85f * s).Ease(engine::Ease::InOutQuad);
            rect.TweenScale(endScale, 0.85f * s).Ease(engine::Ease::InOutQuad);
            break;
    }
    std::erase_if(flights, [](const engine::Node& gone) { return !gone; });
    flights.push_back(node);
    engine::Delay(s, [node] { node.Destroy(); }, {.owner = node.watch(), .clock = engine::Timing::Game});
}

int HudCards::cardsInFlight() const {
    int n = 0;
    for (const engine::Node& node : flights)
        if (node && !node.destroying()) ++n;
    return n;
}
