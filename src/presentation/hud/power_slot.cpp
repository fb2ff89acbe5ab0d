// The hand slot's dealing, its playable state, the tap and the lift, Use and the return to the fan.
#include "presentation/hud/power_slot.h"

#include "core/engagement_manager.h"
#include "core/event_manager.h"
#include "dice/match_dice.h"
#include "engine/time/delay.h"
#include "engine/time/tween.h"
#include "match/game_controller.h"
#include "match/player_controller.h"
#include "powers/handler/card_hud.h"
#include "powers/power_base.h"
#include "powers/power_directory.h"
#include "presentation/hud/fan_layout.h"
#include "presentation/hud/game_hud.h"
#include "presentation/hud/player_ui.h"
#include "presentation/hud/power_card.h"
#include "presentation/hud/turn_reminder.h"

ENGINE_BEHAVIOUR(PowerSlot);

namespace {

constexpr float kReturnSeconds = 0.25f, kRescaleSeconds = 0.5f, kInfoFade = 0.5f;
constexpr float kChoiceScale = 0.8f;   // an offered card rests a little smaller than a hand card
constexpr float kShineSeconds = 0.6f;  // one sweep of the turn-start shimmer across a card

// The helper line of a tap on a greyed card, by what the player should be doing now.
std::optional<DialougeType> RefusalLine(bool botTurn) {
    // A bot's turn outranks the prompt, which speaks of the player's own next step.
    if (botTurn) return DialougeType::UserCardWaitTurn;
    switch (PlayerTurnReminderTimer::runningPrompt) {
        case PromptType::UseCardOrDice: return DialougeType::UserUnavailableCard;
        case PromptType::UseDice: return DialougeType::UserCardOnlyOne;
        case PromptType::SelectWarrior: return DialougeType::UserSelectWarrior;
        case PromptType::SelectDirection: return DialougeType::UserSelectDirection;
        default: return std::nullopt;
    }
}

}  // namespace

bool PowerSlot::InTutorialMatch() {
    const GameController* match = GameController::instance();
    return match && match->ftueManager;
}

void PowerSlot::LogEvent(const char* event) {
    if (EngagementManager* analytics = EngagementManager::instance()) analytics->LogFirebaseAnalytics(event);
}

void PowerSlot::Awake() {
    powerCard = node().GetInChildren<PowerCard>(true);
}

void PowerSlot::Start() {
    // This is a first resting pose only; SelectCard records it again at each lift, as the card may
    // have moved since.
    _startPos = rect().anchoredPosition();
    _startRot = rect().localRotation();
}

// Null without a seat, or when the seat's UI is not a PlayerUI, so callers test the result.
PlayerUI* PowerSlot::Panel() const {
    return _playerController ? dynamic_cast<PlayerUI*>(_playerController->playerUI) : nullptr;
}

// Tells of the slot, not the seat: a slot set up as a count slot shows a number of cards instead
// of one card's face.
bool PowerSlot::IsBot() const {
    return countSlot;
}

bool PowerSlot::isPlayable() const {
    return powerCard && powerCard->isPlayable();
}

// Fills the slot with a card of the given type, or refreshes the count if this is a count slot. A
// hand slot whose type has no definition keeps its old face and flags, though seat and type are
// already stored. `player` must not be null, as its cards or its art are read.
void PowerSlot::InitSlot(PlayerController* player, PowerType type, const PlayerData* cardVarPlayer) {
    powerType = type;
    _playerController = player;
    const PowerBase* data = PowerDirectory::Find(type);
    if (!data && !IsBot()) return;
    if (IsBot()) {
        SetUpBotPower(player, int(player->availablePowers.size()), false);
        return;
    }
    const PlayerData* art = cardVarPlayer ? cardVarPlayer : player->playerData;
    if (type == PowerType::Random)
        powerCard->InitRandom(data, true, art);
    else
        powerCard->Init(data, true, art);
    // Slots are used again, and PowerCardClicked turns away one that is still marked as played.
    played = false;
    interactable = true;
    powerCard->node().SetActive(true);
}

// Shows a bot's hand as one card with a number: three cards read "x 3", or a blank if the number
// is to stay hidden. At zero the card disappears and the panel is told, so a later count above
// zero has to switch the card on again.
void PowerSlot::SetUpBotPower(PlayerController* player, int count, bool isHideNumber) {
    _playerController = player;
    powerCard->Init(nullptr, count >= 1, player ? player->playerData : nullptr);
    const QString number = count >= 1 ? QString::number(count) : QString("-");
    if (count < 1) {
        if (PlayerUI* panel = Panel()) panel->SetBotDetailsAfterCardsUsed();
        powerCard->node().SetActive(false);
        if (powerCount) powerCount.SetText(" ");
        return;
    }
    powerCard->node().SetActive(true);
    if (powerCount) powerCount.SetText(isHideNumber ? QString(" ") : "x " + number);
}

void PowerSlot::EnableDisablePowerState(PlayerController* player, bool isEnable, bool isLastSibling) {
    // Remembered apart from the card's toggle: DealDrawn gives this state to a newly drawn card,
    // and the turn shimmer skips slots where it is false.
    cardState = isEnable;
    _playerController = player;
    if (IsBot()) {
        SetUpBotPower(player, int(player->availablePowers.size()), false);
        return;
    }
    // The tutorial sets its cards' state by its own rules, so neither the sibling order nor the
    // toggle is touched here.
    if (InTutorialMatch()) return TutorialPowerState(isEnable);
    if (isEnable && !isLastSibling) {
        rect().SetAsLastSibling();
        EventManager::PlayerTurnEventCaller();
    }
    powerCard->ToggleCard(isEnable);
    powerCard->cardCanvasGroup().SetLocalScale(1);
}

// Passes `isEnable` straight on, so it can switch a card on as well as off. `cardState` stays as
// it was, which lets DealDrawn hand it in unchanged.
void PowerSlot::DisablePowerState(bool isEnable) {
    if (IsBot()) return;
    powerCard->ToggleCard(isEnable);
    powerCard->cardCanvasGroup().SetLocalScale(1);
}

void PowerSlot::DealDrawn(PlayerController& seat, PowerType kind) {
    InitSlot(&seat, kind);
    // InitSlot leaves the toggle of the former card and may set the alpha to 1, so the slot's
    // state is applied again to bring look and toggle together.
    DisablePowerState(cardState);
    if (GameHUD* hud = GameHUD::instance; hud && hud->fan()) hud->fan()->CheckCards();
}

void PowerSlot::SetInfoAlpha(float alpha) const {
    if (cardInfoGroup) cardInfoGroup.SetGroupAlpha(alpha);
}

void PowerSlot::PowerCardClicked() {
    // Even a tap that is refused below counts as activity and restarts the reminder.
    EventManager::PlayerReminderTimerRestartEventCaller();
    if (!interactable || played) return;
    if (IsBot()) {
        if (PlayerUI* panel = Panel())
            EventManager::UserdialougeTextAnimEventCaller(DialougeType::EnemyCard, panel->shownName(),
                                                          int(_playerController->availablePowers.size()));
        return;
    }
    if (isPlayable()) {
        // A second tap on a lifted card does nothing; it must not reach SelectCard, which would
        // record the lifted pose as the resting one.
        if (!_isSelected && !DraggedInTutorial()) SelectCard();
        return;
    }
    if (PlayerUI* panel = Panel()) panel->PlayInvalidSound();
    if (InTutorialMatch()) {
        EventManager::UserdialougeTextAnimEventCaller(DialougeType::UserUnavailableCard, QString(), -1);
        return;
    }
    const GameController* match = GameController::instance();
    const bool botTurn = match && match->GetCurrentPlayer() && match->GetCurrentPlayer()->isBot(true);
    if (std::optional<DialougeType> line = RefusalLine(botTurn))
        EventManager::UserdialougeTextAnimEventCaller(*line, QString(), -1);
}

// Hides or brings back the faces of the other hand cards around a lift. Played slots are left out,
// or the return would show spent cards again.
void PowerSlot::ShowOtherFaces(bool shown) const {
    PlayerUI* panel = Panel();
    if (!panel) return;
    for (PowerSlot* other : panel->playerPowers)
        if (other != this && !other->played) other->face().node().SetActive(shown);
}

void PowerSlot::SelectCard() {
    cardSelected = _isSelected = true;
    // Index, position and rotation are read before the change of parent below, since they only
    // have meaning within the hand's parent. PlaySelectedCard uses the index and UnSelectCard all
    // three.
    defaultLayer = rect().siblingIndex();
    _startPos = rect().anchoredPosition();
    _startRot = rect().localRotation();
    if (_selectedParent) rect().SetParent(_selectedParent);
    rect().KillTweens();
    const float t = _animationDuration;
    if (waypoint) rect().TweenPosition(waypoint.position(), t).Ease(engine::Ease::Linear);
    rect().TweenScale(_endSize, t).Ease(engine::Ease::Linear);
    rect().TweenRotation(0, t).Ease(engine::Ease::Linear);
    ShowCardInfo();
    if (GameHUD* hud = GameHUD::instance) {
        hud->selectedSlot = this;
        hud->FadeCardSelection(false);
    }
    ShowOtherFaces(false);
    // The dice are closed while a hand card is lifted, so a roll cannot cut into the choice. An
    // offered card leaves them as they are.
    if (PlayerUI* panel = Panel(); panel && !isChoice()) panel->EnableDisabledDice(false, false);
    if (InTutorialMatch()) {
        if (GameHUD* hud = GameHUD::instance) hud->StopStroke();
        if (powerType == PowerType::Revive) LogEvent("FTUE_FirstPowerCardFanClick");
    }
    // The first card's tip moves its finger on to Use.
    if (GameHUD* hud = GameHUD::instance; hud && hud->powerFtueRunning()) hud->PointAt(UseButton(), 0.8f);
}

// Gives an empty widget when the slot has no info panel.
engine::Widget PowerSlot::UseButton() const {
    return cardInfoGroup ? engine::Widget(cardInfoGroup.node().Find("useButton")) : engine::Widget();
}

// The info panel beneath the lifted card: what it does, Use and the way back.
void PowerSlot::ShowCardInfo() {
    if (backdrop) {
        backdrop.SetActive(true);
        backdrop.SetGroupAlpha(0);
        backdrop.TweenAlpha(1, kInfoFade);
    }
    if (!cardInfoGroup) return;
    const PowerBase* data = PowerDirectory::Find(powerType);
    engine::Label(cardInfoGroup.node().Find("cardInfoText")).SetText(data ? data->description : QString());
    engine::Button use(cardInfoGroup.node().Find("useButton"));
    // ShareHud lets several slots use one info panel, so the listeners of the card shown before
    // must go, or Use would play that card as well.
    use.RemoveAllListeners();
    use.SetLabel(useLabel);
    use.AddListener([this] { PlaySelectedCard(); }, watch());
    use.SetInteractable(true);
    engine::Button back(cardInfoGroup.node().Find("closeButton"));
    back.RemoveAllListeners();
    back.AddListener([this] { UnSelectCard(); }, watch());
    cardInfoGroup.SetActive(true);
    cardInfoGroup.SetGroupAlpha(0);
    // Undoes the lock that PlaySelectedCard puts on the shared panel.
    cardInfoGroup.SetInteractable(true);
    cardInfoGroup.TweenAlpha(1, kInfoFade);
    // The tutorial's finger follows a tapped card to its Use.
    if (InTutorialMatch() && !DraggedInTutorial())
        if (GameHUD* hud = GameHUD::instance) hud->PointAt(use, 1);
}

// Runs on Use: closes the info panel, puts the slot back among the hand cards, and then either
// reports the pick of an offered card or plays a hand card.
void PowerSlot::PlaySelectedCard() {
    if (InTutorialMatch()) EndTutorialGreyScale();
    EventManager::PlayerReminderTimerRestartEventCaller();
    _isSelected = false;
    if (cardInfoGroup) {
        // Locked before the fade starts, so a second tap on Use during that half second does not
        // play the card twice.
        cardInfoGroup.SetInteractable(false);
        cardInfoGroup.TweenAlpha(0, kInfoFade).OnComplete([g = cardInfoGroup] { g.SetActive(false); });
    }
    if (backdrop) backdrop.TweenAlpha(0, kInfoFade).OnComplete([b = backdrop] { b.SetActive(false); });
    if (GameHUD* hud = GameHUD::instance) {
        hud->FadeCardSelection(true);
        // Cleared only if it still points here, so another slot's selection survives.
        if (hud->selectedSlot == this) hud->selectedSlot = nullptr;
    }
    ShowOtherFaces(true);
    if (_unSelectedParent) {
        rect().SetParent(_unSelectedParent);
        rect().SetSiblingIndex(defaultLayer);
    }
    if (isChoice()) {
        // An offered card is not played from here; its type and index go to the card play that is
        // running, if there is one.
        if (CardPlays* plays = CardPlays::current()) plays->CardPicked(powerType, choiceIndex);
        return;
    }
    PowerCardPlayed();
}

// Borrows the HUD parts of another slot. The parent to return to is this slot's own, so the slot
// must already sit in its place when this is called.
void PowerSlot::ShareHud(const PowerSlot& other) {
    _selectedParent = other._selectedParent;
    _unSelectedParent = engine::Widget(node().parent());
    cardInfoGroup = other.cardInfoGroup;
    _playBox = other._playBox;
    waypoint = other.waypoint;
    backdrop = other.backdrop;
    flightTarget = other.flightTarget;
}

void PowerSlot::MakeChoice(int index, const QString& label, const PowerSlot& handCard) {
    ShareHud(handCard);
    choiceIndex = index;
    useLabel = label;
    // PowerCardClicked lifts playable cards only, and filling the face does not set the toggle.
    powerCard->ToggleCard(true);
}

engine::Button PowerSlot::closeButton() const {
    return cardInfoGroup ? engine::Button(cardInfoGroup.node().Find("closeButton")) : engine::Button();
}

// Puts a lifted card back without playing it, after a tap on the close button or when the turn's
// time runs out. The info panel vanishes at once here, while the backdrop fades.
void PowerSlot::UnSelectCard() {
    isBeingDragged = false;
    EventManager::PlayerReminderTimerRestartEventCaller();
    cardSelected = _isSelected = false;
    if (cardInfoGroup) {
        // A fade-in still running would raise the alpha again after it is set to 0.
        cardInfoGroup.KillTweens();
        cardInfoGroup.SetGroupAlpha(0);
        cardInfoGroup.SetActive(false);
    }
    if (backdrop) backdrop.TweenAlpha(0, kInfoFade).OnComplete([b = backdrop] { b.SetActive(false); });
    if (GameHUD* hud = GameHUD::instance) {
        hud->FadeCardSelection(true);
        if (hud->selectedSlot == this) hud->selectedSlot = nullptr;
    }
    ShowOtherFaces(true);
    const GameController* match = GameController::instance();
    if (PlayerUI* panel = Panel(); panel && !(match && match->ftueManager))
        panel->EnableDisabledDice(true, true);
    if (_unSelectedParent) {
        // The parent changes before the tweens start, because `_startPos` was measured inside the
        // hand's parent.
        rect().SetParent(_unSelectedParent);
        rect().SetSiblingIndex(defaultLayer);
    }
    // Lift tweens that have not finished would pull against the return.
    rect().KillTweens();
    rect().TweenAnchoredPosition(_startPos, kReturnSeconds);
    rect().TweenRotation(_startRot, kReturnSeconds);
    rect().TweenScale(isChoice() ? kChoiceScale : 1, kRescaleSeconds);
    if (GameHUD* hud = GameHUD::instance; hud && hud->powerFtueRunning() && isFtueRunning)
        engine::Delay(kReturnSeconds,
                      [this] {
                          if (GameHUD* shown = GameHUD::instance; shown && shown->powerFtueRunning())
                              shown->PointAt(rect(), 1);
                      },
                      {.owner = watch()});
}

// Without a place for used cards the slot stays under its present parent.
void PowerSlot::Detach() {
    GameHUD* hud = GameHUD::instance;
    if (hud && hud->usedCards()) rect().SetParent(hud->usedCards());
}

void PowerSlot::PlayShineEffect(float delay, float shineEndLocation) {
    const engine::Handle card(node());
    // The sweep starts at the opposite end: a target of 1 runs from 0, and a target of 0 runs back
    // from 1.
    const float from = 1 - shineEndLocation;
    // PlayerUI calls this for all lit cards at once, and the growing `delay` alone makes the
    // shimmer travel from card to card. Unlike the dice, a card keeps its old `shine` value until
    // its delay is over.
    engine::Delay(delay,
                  [this, card, from, shineEndLocation] {
                      engine::Value(watch(), from, shineEndLocation, kShineSeconds, [card](const float& v) {
                          card.Set("shine", v);
                      }).Ease(engine::Ease::Linear);
                  },
                  {.owner = watch(), .clock = engine::Timing::Game});
}
