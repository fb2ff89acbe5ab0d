/*
 * Connects three match-side controllers, for the re-roll, the wild card and the power-up offer, to
 * the controls on screen. Update retries Install until the wild card's and the power-up's
 * controllers are found; Install builds a view for each and hands the controller a raw pointer to
 * it. From then on controllers call their views to show buttons, counts and offers, while taps
 * travel back through a view's `pressed`, Pick or Back. Both offers share one row of cards, so
 * `shownChoice` records whose cards lie there and decides where a pick goes. The HUD owns the
 * views, so OnDestroy must detach them from controllers that live on.
 */
#include "presentation/hud/hud_boosters.h"

#include "core/event_manager.h"
#include "dice/match_dice.h"
#include "engine/time/delay.h"
#include "engine/time/tween.h"
#include "match/game_controller.h"
#include "match/player_controller.h"
#include "obstacles/boosters/recard_controller.h"
#include "obstacles/boosters/reroll_controller.h"
#include "powers/power_base.h"
#include "powers/power_directory.h"
#include "presentation/hud/game_hud.h"
#include "presentation/hud/player_ui.h"
#include "presentation/hud/power_slot.h"
#include "shell/user_interface.h"

ENGINE_BEHAVIOUR(HudBoosters);

namespace {

constexpr float kNoteSeconds = 1.6f, kPopScale = 1.12f, kPop = 0.15f;
// The live wild card's glow: down to 0.4 and back, 0.7 s each way.
constexpr float kGlowLow = 0.4f, kGlowHalf = 0.7f;
// Tween ids: each running glow or flight is started under its id, so that a later call can kill it
// by name before starting afresh.
constexpr const char* kGlowPulse = "R_Anim";
// The feather's flight to the narrator, where it rests at the box's left end, tilted like a held quill.
constexpr float kFeatherSeconds = 0.45f, kQuillTilt = 25;
// An offset from the narrator's own position, not a place on screen: with the narrator at (500,
// 200) the feather comes to rest at (140, 210).
const QVector2D kQuillSeat(-360, 10);
constexpr const char* kFeatherFlight = "FAnim";

QString Times(int count) {
    return "x" + QString::number(count);
}

// The human's hand dealt again, its cards playable while the turn still allows a card.
void RefreshHumanHand() {
    const GameController* match = GameController::instance();
    PlayerController* seat = match ? match->GetNonBotPlayer() : nullptr;
    // The seat holds its panel under a more general type, so the cast also covers a seat whose
    // panel is not a PlayerUI; nothing is dealt then.
    auto* panel = seat ? dynamic_cast<PlayerUI*>(seat->playerUI) : nullptr;
    if (!panel) return;
    panel->Redeal();
    // Worked out after the redeal and applied to each slot: a hand refreshed during an opponent's
    // turn, or after the seat has used a card this turn, is shown but cannot be played.
    const bool playable = match->GetCurrentPlayer() == seat && !seat->isPowerUsedThisTurn;
    for (PowerSlot* slot : panel->playerPowers) slot->EnableDisablePowerState(seat, playable, true);
}

}  // namespace

// Passes the re-roll controller's calls straight on to the HUD's controls and keeps no state but
// the reference to the HUD that owns it.
class HudBoosters::ReRollButton : public ReRollView {
public:
    explicit ReRollButton(HudBoosters& hud) : hud(hud) {}
    void ShowButton(bool shown, bool clickable) override {
        hud.reRollButton.SetActive(shown);
        hud.reRollButton.SetInteractable(clickable);
    }
    void SetFill(float fill) override { hud.reRollFill.SetFillAmount(fill); }
    void ShowGlow(bool shown) override { hud.reRollGlow.SetActive(shown); }
    void SetCount(int count) override { hud.reRollCount.SetText(Times(count)); }
    void ShowBuy(bool shown) override { hud.reRollBuy.SetActive(shown); }
    void Unavailable() override { OpenPurchase(RewardName::REROLL); }
    void PointAtButton(bool shown) override {
        if (GameHUD* game = GameHUD::instance) game->PointAtBooster(hud.reRollButton, shown);
    }

private:
    HudBoosters& hud;
};

// The wild card's view. It remembers the last look it was given, because the answer to an
// unavailable tap depends on it.
class HudBoosters::ReCardButton : public ReCardView {
public:
    explicit ReCardButton(HudBoosters& hud) : hud(hud) {}
    void ShowLook(Look look) override {
        look_ = look;
        hud.reCardButton.SetActive(look != Look::Hidden);
        // Greyed and Empty stay tappable on purpose: the tap must still reach `pressed` for the
        // player to get an answer. A greyed button is only dimmed, to 0.55.
        hud.reCardButton.SetInteractable(look != Look::Hidden);
        hud.reCardButton.SetAlpha(look == Look::Greyed ? 0.55f : 1.0f);
        hud.reCardBuy.SetActive(look == Look::Empty);
        hud.reCardCount.SetActive(look != Look::Empty);
        // A live button's glow pulses.
        engine::KillTweens(kGlowPulse);
        hud.reCardGlow.SetActive(look == Look::Live);
        // A killed pulse can leave the alpha anywhere between 0.4 and 1, so it goes back to 1
        // before the next pulse starts down from there; one full pulse takes 1.4 s.
        hud.reCardGlow.SetAlpha(1);
        if (look == Look::Live)
            hud.reCardGlow.TweenAlpha(kGlowLow, kGlowHalf)
                .Ease(engine::Ease::Linear)
                .Loops(engine::kForever, engine::Loop::Yoyo)
                .Id(kGlowPulse);
    }
    void SetCount(int count) override { hud.reCardCount.SetText(Times(count)); }
    void Narrate(const QString& line, bool shown) override {
        hud.narratorText.SetText(line);
        hud.narrator.SetActive(shown);
        FlyFeather(shown);
    }
    void Offer(const std::vector<PowerType>& kinds) override {
        if (GameHUD* game = GameHUD::instance) game->SetWildCardSelectionActive(true);
        hud.LayOut(Choice::WildCard, kinds);
    }
    void CloseOffer() override {
        // Without this check a close with no choice open would restart the fades of the whole
        // wild-card list.
        if (GameHUD* game = GameHUD::instance; game && game->IsWildCardSelectionActive())
            game->SetWildCardSelectionActive(false);
        // The row may hold a power-up's cards instead, and those must not be cleared by the wild
        // card closing.
        if (hud.shownChoice == Choice::WildCard) hud.CloseRow();
    }
    void TakeCard(PowerType) override {}
    void RefreshHand() override { RefreshHumanHand(); }
    void Unavailable() override {
        // An empty stock leads to the purchase popup; any other look gets the short note with the
        // rule, hidden again after 1.6 s.
        if (look_ == Look::Empty) {
            OpenPurchase(RewardName::RECARD);
            return;
        }
        hud.reCardNoteText.SetText("One wild card a turn, before any card is played");
        hud.reCardNote.SetActive(true);
        engine::Delay(kNoteSeconds, [note = hud.reCardNote] { note.SetActive(false); },
                      {.owner = hud.watch()});
    }
    void PointAtButton(bool shown) override {
        if (GameHUD* game = GameHUD::instance) game->PointAtBooster(hud.reCardButton, shown);
    }

private:
    // The feather leaves the button for the narrator's box, tilting as it goes, and comes back when the
    // offer closes.
    void FlyFeather(bool toNarrator) {
        engine::Widget& feather = hud.feather;
        // A flight still under way is stopped first, or its tweens and the new ones would pull the
        // feather two ways at once.
        engine::KillTweens(kFeatherFlight);
        const QVector2D button = hud.reCardButton.position(), narrator = hud.narrator.position() + kQuillSeat;
        if (toNarrator) {
            feather.SetActive(true);
            // The flight back ends at alpha 0, so each outward flight has to restore it, along
            // with the starting place and tilt.
            feather.SetAlpha(1);
            feather.SetPosition(button);
            feather.SetLocalRotation(0);
            feather.TweenPosition(narrator, kFeatherSeconds).Ease(engine::Ease::InOutSine).Id(kFeatherFlight);
            feather.TweenRotation(kQuillTilt, kFeatherSeconds).Ease(engine::Ease::OutBack).Id(kFeatherFlight);
            return;
        }
        // A narrator hidden without having been shown leaves no feather out, so there is nothing
        // to fly back.
        if (!feather.activeSelf()) return;
        feather.TweenPosition(button, kFeatherSeconds).Ease(engine::Ease::InOutSine).Id(kFeatherFlight);
        feather.TweenRotation(0, kFeatherSeconds).Id(kFeatherFlight);
        feather.TweenAlpha(0, kFeatherSeconds)
            .Ease(engine::Ease::InQuad)
            .Id(kFeatherFlight)
            .OnComplete([feather] { feather.SetActive(false); });
    }

    HudBoosters& hud;
    Look look_ = Look::Hidden;
};

// The power-up cell's view onto the same row of cards that the wild card uses.
class HudBoosters::OfferRow : public PowerUpOfferView {
public:
    explicit OfferRow(HudBoosters& hud) : hud(hud) {}
    void Offer(PlayerController&, const std::vector<PowerType>& kinds) override {
        hud.LayOut(Choice::PowerUp, kinds);
        // Has to follow LayOut, which turns the back button on for both kinds of offer.
        hud.offerBack.SetActive(false);  // a power-up's card is always taken
    }
    void TakeCard(PlayerController&, PowerType, PowerSlot*) override {
        hud.CloseRow();
        // The hand is dealt again 0.8 s after the row closes. The lambda captures nothing: seat
        // and panel are looked up when it runs, so it acts on the match as it stands by then.
        engine::Delay(0.8f, [] { RefreshHumanHand(); }, {.owner = hud.watch()});
    }

private:
    HudBoosters& hud;
};

void HudBoosters::Awake() {
    reRollButton.SetActive(false);
    reCardButton.SetActive(false);
    narrator.SetActive(false);
    reCardNote.SetActive(false);
    offerRow.SetActive(false);
    reRollButton.AddListener(
        [this] {
            // The views do not exist yet when Awake runs, so the listener looks the view up at the
            // time of the tap, and a tap before Install or without a handler does nothing.
            if (reRollView && reRollView->pressed) reRollView->pressed();
        },
        watch());
    reCardButton.AddListener(
        [this] {
            if (reCardView && reCardView->pressed) reCardView->pressed();
        },
        watch());
    for (size_t i = 0; i < offerCards.size(); ++i) offerCards[i].AddListener([this, i] { Pick(i); }, watch());
    offerBack.AddListener([this] { Back(); }, watch());
}

// The boosters are made with the match; their views go in once it has them.
void HudBoosters::Update() {
    if (!installed()) Install();
}

void HudBoosters::Install() {
    GameController* match = GameController::instance();
    if (!match) return;
    // Each part is guarded by its own pointer, so repeated calls pick up what was still absent
    // without replacing a view already handed out.
    if (!reCard && (reCard = match->node().Get<ReCardController>())) {
        reCardView = std::make_unique<ReCardButton>(*this);
        // The view goes in before the controller is asked to refresh its count, so that the
        // refresh reaches these controls.
        reCard->view = reCardView.get();
        reCardWatch = reCard->watch();
        reCardView->pressed = [booster = reCard] { booster->OnRecardButtonPressed(); };
        if (reCard->locked())
            reCardView->ShowLook(ReCardView::Look::Hidden);
        else
            reCard->UpdateRecardCount();
    }
    if (!powerUp && (powerUp = match->node().Get<PowerUpObstacleHandler>())) {
        offerView = std::make_unique<OfferRow>(*this);
        powerUp->view = offerView.get();
        powerUpWatch = powerUp->watch();
    }
    if (MatchDice* dice = GameHUD::Dice();
        dice && !reRoll && (reRoll = dice->node().Get<ReRollController>())) {
        // This controller sits on the dice's node rather than the match's, so the step is passed
        // over while the level has no MatchDice.
        reRollView = std::make_unique<ReRollButton>(*this);
        reRoll->view = reRollView.get();
        reRollWatch = reRoll->watch();
        reRoll->UpdateReRollCount();
    }
}

// A booster that outlives the HUD falls silent again.
void HudBoosters::OnDestroy() {
    static ReRollView quietReRoll;
    static ReCardView quietReCard;
    static PowerUpOfferView quietOffer;
    // The watch, not the pointer, tells whether the controller is still there; `reCard` itself is
    // not cleared when its object goes.
    if (reCardWatch) reCard->view = &quietReCard;
    if (reRollWatch) reRoll->view = &quietReRoll;
    if (powerUpWatch) powerUp->view = &quietOffer;
}

void HudBoosters::LayOut(Choice from, const std::vector<PowerType>& kinds) {
    shownChoice = from;
    offeredKinds = kinds;
    offerRow.SetActive(true);
    offerBack.SetActive(true);
    for (size_t i = 0; i < offerCards.size(); ++i) {
        // Cards and kinds are matched by index: two kinds on a row of three cards hide the third.
        // A kind the directory does not know hides its card too, yet keeps its place in
        // `offeredKinds`, so the indices Pick receives still fit.
        const PowerBase* power = i < kinds.size() ? PowerDirectory::Find(kinds[i]) : nullptr;
        offerCards[i].SetActive(power != nullptr);
        if (!power) continue;
        if (i < offerIcons.size()) offerIcons[i].SetSource(power->powerIcon);
        if (i < offerNames.size()) offerNames[i].SetText(power->powerName);
        offerCards[i].SetLocalScale(0.6f);
        // Cards pop in one after another: the third starts at 0.2 s and is full size at 0.45 s.
        offerCards[i].TweenScale(1.0f, 0.25f).Delay(0.1f * float(i)).Ease(engine::Ease::OutBack);
    }
}

void HudBoosters::CloseRow() {
    shownChoice = Choice::None;
    offeredKinds.clear();
    offerRow.SetActive(false);
}

void HudBoosters::Pick(size_t index) {
    // Also turns away taps on a row already closed or already picked from, since both empty the
    // list.
    if (index >= offeredKinds.size()) return;
    // Copied out, because the list is cleared before the kind is passed on.
    const PowerType kind = offeredKinds[index];
    offerCards[index].TweenScale(kPopScale, kPop).Loops(2, engine::Loop::Yoyo);
    for (size_t i = 0; i < offerCards.size(); ++i) offerCards[i].SetInteractable(false);
    const Choice from = shownChoice;
    shownChoice = Choice::None;  // a second tap takes nothing
    offeredKinds.clear();
    // The wild card's controller is called directly, while a power-up's pick goes out as an event.
    if (from == Choice::WildCard && reCard)
        reCard->PlayerSelectedCard(kind);
    else if (from == Choice::PowerUp)
        EventManager::PowerUpObstacleCardSelectedEventCaller(kind, nullptr);
    shownChoice = from;  // the row closes when the controller says so
}

void HudBoosters::Back() {
    // Only the wild card can be declined; the controller is told, and the row stays until it calls
    // CloseOffer.
    if (shownChoice == Choice::WildCard && reCard) reCard->CancelSelection();
}

void HudBoosters::OpenPurchase(RewardName reward) {
    auto* hub = UserInterface::instance();
    if (!hub) return;
    // Set before the popup is shown, so that the reward on sale is already in place when it opens.
    hub->rewardToBuy = reward;
    hub->ShowPopup(ScreenNames::BoosterBuyPopup, {}, true);
}
