#include "presentation/hud/hud_cards.h"

#include "core/audio_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/runtime/templates.h"
#include "engine/time/delay.h"
#include "engine/time/tween.h"
#include "match/game_controller.h"
#include "match/player_controller.h"
#include "obstacles/boosters/recard_controller.h"
#include "presentation/hud/game_hud.h"
#include "presentation/hud/player_ui.h"
#include "presentation/hud/power_slot.h"
#include "presentation/hud/selection_manager.h"

namespace {

PlayerUI* PanelOf(const PlayerController& seat) {
    return dynamic_cast<PlayerUI*>(seat.playerUI);
}

// The offered cards fly out of the shown seat's panel one by one into their places in the rows.
constexpr float kChoiceGap = 0.2f, kChoiceFlight = 0.5f, kChoiceScale = 0.8f, kRowGap = 135;

// A row's width by the number of its places; each place takes an equal share of it.
float RowWidth(int places) {
    return places >= 4 ? 800 : places == 3 ? 700 : places == 2 ? 500 : 0;
}

void AddRow(std::vector<QVector2D>& places, int count, float y) {
    const float width = RowWidth(count), share = count > 0 ? width / float(count) : 0;
    for (int i = 0; i < count; ++i) places.emplace_back(-width / 2 + share * (float(i) + 0.5f), y);
}

void PlayFlip() {
    if (AudioController* audio = AudioController::con())
        audio->PlayUISFX(engine::LoadClip("sound/cards/flip"), false);
}

}  // namespace

std::vector<QVector2D> ChoicePlaces(int count) {
    std::vector<QVector2D> places;
    if (count < 3) {
        AddRow(places, count, 0);
    } else {
        AddRow(places, (count + 1) / 2, kRowGap);
        AddRow(places, count / 2, -kRowGap);
    }
    return places;
}

void HandOverCard(PlayerController& seat, PowerType card, bool isBot) {
    if (CardPlays* plays = CardPlays::current())
        plays->PowerupClicked(card, isBot);
    else
        seat.PlayerPowerUsed(card, isBot);
}

void HudCards::EnableDisablePowers(PlayerController& seat, const std::vector<PowerType>& playable, bool,
                                   bool) {
    PlayerUI* panel = PanelOf(seat);
    if (!panel) return;
    panel->EnableDisablePowers(playable);
    // The human's turn start: the wild card is offered again, once the hand is.
    if (!panel->isHuman() || panel->handHeldBack()) return;
    if (GameController* match = GameController::instance())
        if (auto* wildCard = match->node().Get<ReCardController>()) wildCard->EnableRecard();
}

void HudCards::BotPowerupUsed(PlayerController& bot, PowerType card) {
    if (PlayerUI* panel = PanelOf(bot))
        panel->BotPowerupUsed(card);
    else
        HandOverCard(bot, card, true);
}

void HudCards::ShowOpponentTargets(const std::vector<PlayerController*>& seats, PowerType card) {
    hud.selection().ShowSeatTargets(seats, card);
}

void HudCards::HideOpponentTargets() {
    hud.selection().CancelSeatChoice();
}

void HudCards::HandChanged(PlayerController& seat) {
    if (PlayerUI* panel = PanelOf(seat)) panel->Redeal();
}

void HudCards::SetExchangeOpen(bool open) {
    hud.canDrag = !open;
}

void HudCards::LayOutCards(PlayerController& shown, const std::vector<PowerType>& kinds, PowerType played) {
    DestroyCards();
    PlayerUI* human = hud.humanPanel();
    const engine::Widget row = hud.choiceRow();
    if (!human || !row) return;
    const PowerSlot* handCard = human->HandSample();  // the last card of the hand may be the one played
    if (!handCard) return;
    const QString use = played == PowerType::Swap ? "Swap" : played == PowerType::Steal ? "Steal" : "Use";
    const PlayerUI* from = PanelOf(shown);
    const QVector2D start = from ? engine::Widget(from->node()).position() : row.position();
    const std::vector<QVector2D> places = ChoicePlaces(int(kinds.size()));
    for (size_t i = 0; i < kinds.size(); ++i) {
        engine::Node node = engine::Instantiate("CardSlot", row.node());
        auto* slot = node.Get<PowerSlot>();
        slot->InitSlot(&shown, kinds[i], shown.playerData);
        slot->MakeChoice(int(i), use, *handCard);
        engine::Widget card(node);
        card.SetPosition(start);
        card.SetLocalScale(0.3f);
        const float after = kChoiceGap * float(i + 1);
        card.TweenAnchoredPosition(places[i], kChoiceFlight).Delay(after).OnStart(PlayFlip);
        card.TweenScale(kChoiceScale, kChoiceFlight).Delay(after);
        choices.push_back(node);
    }
}

void HudCards::CardReceived(PlayerController& receiver, PlayerController& giver) {
    if (PlayerUI* panel = PanelOf(receiver); panel && giver.playerData)
        panel->MarkNewestCardFrom(*giver.playerData);
}

void HudCards::DestroyCards() {
    for (engine::Node& node : choices) {
        if (!node) continue;
        // A card whose info is open when its choice ends (the turn ran out) closes the shared panel first:
        // its buttons would answer nobody, and the panel would stand over the board for good.
        if (auto* slot = node.Get<PowerSlot>(); slot && slot->isSelected()) slot->UnSelectCard();
        node.Destroy();
    }
    choices.clear();
}
