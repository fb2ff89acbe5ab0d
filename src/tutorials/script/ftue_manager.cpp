/*
 * Drives the scripted tutorial match from a turn table, with currentTurn as the shared position in
 * it. Update waits for a GameController, hooks its turn report, keeps cards and board hidden until
 * the match starts, then opens the tutorial once. From there control passes through operation
 * strings: a finished turn runs its entry's end operations, Run turns each string into a call, and
 * MoveToNextTurn closes the turn, runs the next start operations and sets the next dice face.
 * Narrator lines feed the same path through RunDialogueStep. Most lookups use currentTurn + 1, so
 * the moment at which the index is raised matters.
 */
#include "tutorials/script/ftue_manager.h"

#include "core/engagement_manager.h"
#include "core/event_manager.h"
#include "dice/match_dice.h"
#include "engine/core/clock.h"
#include "engine/time/delay.h"
#include "match/game_controller.h"
#include "match/player_controller.h"
#include "match/user_data.h"
#include "powers/handler/powerup_handler.h"
#include "presentation/hud/game_hud.h"
#include "presentation/hud/player_ui.h"
#include "presentation/pause/pause_hud.h"
#include "presentation/scenery/chariot_animation.h"
#include "presentation/scenery/sky_manager.h"
#include "tutorials/script/ftue_dialogue_view.h"
#include "warriors/warrior_animation.h"
#include "warriors/warrior_controller.h"

namespace {

// The two limits are seconds, five and six minutes, for StartUpTimeEvent.
constexpr float kTint = 0.7f, kUnderFive = 300, kUnderSix = 360;
constexpr float kCardsFade = 0.5f, kDiceOff = 0.01f, kMenuFade = 1, kBoxMoveAfter = 1.5f, kBannerDue = 4;
// Compared with the zero-based currentTurn, unlike the 8 in MoveToNextTurn, which is compared with
// the table's own turnNumber.
constexpr int kLastTurn = 12;

// Null for an absent seat, for a seat without UI and for a UI of another type, so callers need a
// single check.
PlayerUI* PanelOf(const PlayerController* seat) {
    return seat ? dynamic_cast<PlayerUI*>(seat->playerUI) : nullptr;
}

// The scripted opponent sits in scene seat 2 (the last seat of a two-player scene here).
PlayerController* Opponent(const GameController& match) {
    for (PlayerController* seat : match.ActiveSeats())
        if (seat->isPlayerBot()) return seat;
    return nullptr;
}

}  // namespace

// A bad table or an absent narrator throws here, which lets the other methods use view unchecked
// and count on at least two turns.
void FtueManager::Awake() {
    turns = LoadTurnTable(turnTable->toStdString());
    view = GetInChildren<FTUEDialogueView>(true);
    if (!view) throw std::runtime_error(turnTable->toStdString() + ": the tutorial scene has no narrator");
    view->ftueManager = this;
}

void FtueManager::OnDestroy() {
    // The comparison with the current instance comes before the write, so a match that is no
    // longer the live one is not touched.
    if (match && GameController::instance() == match) match->ftueManager = nullptr;
}

// The driver wakes with the level's board; the script joins it before the match is set up.
void FtueManager::Update() {
    if (!match) {
        match = GameController::instance();
        if (!match) return;
        match->ftueManager = this;
        // The callback already installed is kept and called first; replacing it outright would cut
        // off whoever was listening before.
        match->onTurnReported = [this, before = match->onTurnReported](PlayerController* seat) {
            if (before) before(seat);
            OnFtueTurnComplete(seat);
        };
    }
    // The exchange makes this a one-time step, on the first frame that has a match and possibly
    // well before the match starts.
    if (!std::exchange(animated, true)) StartSceneAimations();
    // Won, lost, forfeited or left: the match is over, the sage leaves and the music comes back.
    if (opened && !GameController::isGameRunning() && !std::exchange(over, true)) view->Leave();
    if (opened) return;
    // Repeated each frame until the match starts, and not after: once opened is set, nothing here
    // hides the hand again, so DisplayCards can reveal it for good.
    HideCards();
    HoldBoardBack();
    if (!match->isGameStarted) return;
    opened = true;
    // timeInSec counts from this moment and gives 0 until opened is set.
    matchStart = engine::clock().RealTime();
    // The first turn is already the player's, but his roll waits for the sage: a throw before would not
    // be the script's.
    RigDiceEvent(turns.front().DiceValue);
    if (MatchDice* dice = Dice()) dice->EnableDice(false);
    // Comes before the opening so that the hand is already in its taught order when the sage later
    // reveals it.
    DealTaughtCards();
    OpenTutorial();
}

// Out-of-range indexes give null at both ends, which is what lets callers look one or two entries
// ahead without checking the table's size.
const TurnDetails* FtueManager::Entry(int index) const {
    return index >= 0 && index < int(turns.size()) ? &turns[size_t(index)] : nullptr;
}

MatchDice* FtueManager::Dice() const {
    return match ? dynamic_cast<MatchDice*>(match->activeDice) : nullptr;
}

void FtueManager::Log(const QString& event) const {
    if (EngagementManager* analytics = EngagementManager::instance()) analytics->LogFirebaseAnalytics(event);
}

float FtueManager::timeInSec() const {
    return opened ? float(engine::clock().RealTime() - matchStart) : 0;
}

void FtueManager::FadeViewTini(float v) {
    view->FadeBlueTint(v);
}

// The first turn is already the player's: the narrator points at the dice, which throw entry 0's face.
void FtueManager::ShowDice() {
    view->EnableDisableDialogueBox(true);
    PointAtDice(false);
    // Has to precede the test below, which switches the dice on only when the seat to move is not
    // the bot.
    currentPlayer = match->GetCurrentPlayer();
    handedOver = true;
    if (MatchDice* dice = Dice(); dice && currentPlayer && !currentPlayer->isPlayerBot())
        dice->EnableDice(true);
    EnableDisableUI(false);
    RigDiceEvent(turns[size_t(currentTurn)].DiceValue);
    CheckTurnStartForEvents();
}

// Looks at the entry after currentTurn. MoveToNextTurn calls this before raising the index, so
// that entry is the turn about to begin; ShowDice calls it at the first turn, so entry 1's start
// operations run there too.
void FtueManager::CheckTurnStartForEvents() {
    // While this is set, ChoosePowerCard is only noted for later. A choice wrapped in "Later" runs
    // after the flag is cleared and so takes effect directly.
    startingTurn = true;
    if (const TurnDetails* next = Entry(currentTurn + 1))
        for (const QString& op : next->turnStartEvent) Run(op);
    startingTurn = false;
}

// The seat reports before the driver turns its queue: the turn's end event runs once the queue has turned.
void FtueManager::OnFtueTurnComplete(PlayerController* player) {
    currentPlayer = player;
    // Copied now because currentTurn may have moved on by the time the delayed call runs, which
    // would pick another entry's end operations.
    const int turn = currentTurn;
    engine::Delay(0,
                  [this, turn] {
                      if (const TurnDetails* entry = Entry(turn))
                          for (const QString& op : entry->turnEndEvent) Run(op);
                  },
                  {.owner = watch()});
}

// The card of the running turn is stored one entry ahead: in turn 3 the bot plays entry 4's card,
// or NA when that entry names none.
PowerType FtueManager::PlayBotCard() const {
    const TurnDetails* next = Entry(currentTurn + 1);
    return next && next->isPowerUpUsed ? next->powerUsed : PowerType::NA;
}

void FtueManager::MoveToNextTurn(float /*nextTurnDelay*/) {
    if (!GameController::isGameRunning()) return;
    // A table too short for the next turn ends the tutorial rather than leave it waiting.
    if (!Entry(currentTurn + 1) || !Entry(currentTurn + 2)) {
        CompleteFtue();
        return;
    }
    if (turns[size_t(currentTurn)].turnNumber == 8) Log("FTUE_FirstCapture");
    match->OnTurnCompleted(currentPlayer);
    // Must stay ahead of the increment. Leaving turn 4 runs entry 5's start operations; after the
    // increment the dice take entry 5's face, and a noted card choice reads entry 6.
    CheckTurnStartForEvents();
    ++currentTurn;
    RigDiceEvent(turns[size_t(currentTurn)].DiceValue);
    // Clearing the flag while testing it keeps one request from opening the choice again on a
    // later turn.
    if (std::exchange(choiceAtStart, false)) ChoosePowerCard();
    if (currentTurn == kLastTurn) EnableDisableDice(true);
    if (currentTurn >= 2 && currentTurn <= 6 && !turns[size_t(currentTurn)].isBotTurn) PointAtDice(true);
}

// The finger on the dice button, which the tint leaves in sight.
void FtueManager::PointAtDice(bool onlyFinger) {
    view->ShowFingerOnPosiiton(view->fingerOnDicePos(), view->fingerOnDiceRot(), onlyFinger);
    if (PlayerUI* panel = PanelOf(match->GetNonBotPlayer()); panel && panel->diceArea())
        view->SpotlightOn(panel->diceArea());
}

void FtueManager::RigDiceEvent(int diceValue) {
    // The dice take a zero-based face: a 6 in the table is stored as 5, a 1 as 0.
    if (MatchDice* dice = Dice()) dice->FtueRollValue = diceValue - 1;
}

void FtueManager::EnableDisableDice(bool isActive) {
    // A bot's turn, or no current player, leaves the dice as they are, so callers must have
    // currentPlayer up to date first.
    if (!currentPlayer || currentPlayer->isPlayerBot()) return;
    if (MatchDice* dice = Dice()) dice->EnableDice(isActive);
    EventManager::PlayerReminderTimerStartEventCaller(PromptType::UsePower);
}

// Only the card the script plays this turn is offered; a turn without one offers the dice alone.
void FtueManager::ChoosePowerCard() {
    // Refreshed before anything else, since EnableDisableDice below decides by this seat.
    currentPlayer = match->GetCurrentPlayer();
    std::vector<PowerType> cards;
    const TurnDetails* next = Entry(currentTurn + 1);
    if (next && next->isPowerUpUsed) {
        EnableDisableDice(false);
        // Switched off a second time a hundredth of a second later, so the dice end up off even if
        // something else turned them on in between.
        engine::Delay(kDiceOff, [this] { EnableDisableDice(false); }, {.owner = watch()});
        cards.push_back(next->powerUsed);
        if (next->powerUsed == PowerType::Revive || next->powerUsed == PowerType::Arrows)
            EnableUIGreyScale(true);
    } else {
        EnableDisableDice(true);
    }
    auto* handler = dynamic_cast<PowerupHandler*>(match->powerupHandle);
    if (handler && currentPlayer) handler->InitPowersFTUE(*currentPlayer, cards);
}

void FtueManager::EnableUIGreyScale(bool isGreyScale) {
    for (const engine::Picture& image : hudElementsForGreyScale) image.Set("grey", isGreyScale ? 1.0 : 0.0);
    // The tint's own colour carries its strength.
    if (GameHUD* hud = GameHUD::instance) hud->FadeCardTint(isGreyScale ? 1 : 0);
    // Only the way back goes further: it also fades the narrator's tutorial view and shows the
    // opponent's identity again.
    if (isGreyScale) return;
    view->Fadeftue();
    HideEnemyWarrior(false);
}

void FtueManager::HideEnemyWarrior(bool dofade) {
    if (PlayerUI* panel = match ? PanelOf(Opponent(*match)) : nullptr) panel->ShowIdentity(!dofade);
}

void FtueManager::ShowDialogue(int dialogueIndex) {
    view->ShowDialogue(dialogueIndex);
}

// The player's hand holds the cards the script has the player play, in the order they are taught, then
// the rest of the warrior's deck.
void FtueManager::DealTaughtCards() {
    PlayerController* you = match->GetNonBotPlayer();
    if (!you) return;
    std::vector<PowerType> hand;
    // Pairs each turn of the player with the entry after it, where its card is stored: if entry 4
    // is the player's and entry 5 names a card, that card is dealt. A card taught twice is dealt
    // twice.
    for (size_t k = 0; k + 1 < turns.size(); ++k)
        if (!turns[k].isBotTurn && turns[k + 1].isPowerUpUsed) hand.push_back(turns[k + 1].powerUsed);
    // The taught cards are never cut, even if they outnumber the deck. With a deck of four and two
    // taught cards, up to two deck cards not yet in the hand fill the rest.
    const size_t size = std::max(you->availablePowers.size(), hand.size());
    for (PowerType card : you->availablePowers)
        if (hand.size() < size && std::ranges::find(hand, card) == hand.end()) hand.push_back(card);
    you->availablePowers = hand;
    if (PlayerUI* panel = PanelOf(you)) panel->Redeal();
}

// The hand stays out of sight and out of reach until the sage introduces the cards.
void FtueManager::HideCards() {
    PlayerUI* panel = PanelOf(match->GetNonBotPlayer());
    // A panel or hand that is not there yet is no error; the next frame tries again.
    if (!panel || !panel->handArea()) return;
    panel->handArea().SetAlpha(0);
    panel->handArea().Set("enabled", false);
}

void FtueManager::DisplayCards() {
    CardsShown = true;
    match->isFtueSwipeEnabled = true;
    PlayerUI* panel = PanelOf(match->GetNonBotPlayer());
    if (!panel || !panel->handArea()) return;
    const engine::Widget hand = panel->handArea();
    hand.SetActive(true);
    // The hand accepts input only when the fade has finished, so a half-visible card cannot be
    // played.
    hand.TweenAlpha(1, kCardsFade).OnComplete([hand] { hand.Set("enabled", true); });
}

void FtueManager::RunDialogueStep(int dialogue) {
    switch (dialogue) {
        case 0: return;
        case 1:
            FadeViewTini(kTint);
            MoveToNextTurn(0);
            PointAtDice(false);
            return;
        case 2: PointAtDice(false); return;
        case 3:
        case 4:
            Log(dialogue == 3 ? "FTUE_FirstCardAvailable" : "FTUE_SecondCardAvailable");
            HideEnemyWarrior(true);
            DisplayCards();
            engine::Delay(1, [] { EventManager::PlayerReminderTimerStopEventCaller(); }, {.owner = watch()});
            EnableDisableUI(false);
            return;
        case 7:
            engine::Delay(0.5f,
                          [this] {
                              // Checked again because the match may end during the half second.
                              if (GameController::isGameRunning()) view->ShowNextDialogue();
                          },
                          {.owner = watch()});
            return;
        case 11:
            Log("Vuvuvav_Dialog_ArrowsCard");
            MoveToNextTurn(0);
            return;
        case 6:
        case 8:
        case 9:
        case 10:
        case 12:
        case 13: MoveToNextTurn(0); return;
        default: view->EnableContinueButton(); return;  // lines 5 and 14 on: the script never reaches them
    }
}

void FtueManager::Run(const QString& operation) {
    // A line or a step left waiting when the match ended stays unsaid.
    if (!GameController::isGameRunning()) return;
    // The name ends at the first colon and the argument keeps all later ones.
    // "Later:2.5:ShowDialogue:7" gives the argument "2.5:ShowDialogue:7", hence a 2.5 s wait and
    // then a fresh Run of "ShowDialogue:7".
    const QString name = operation.section(':', 0, 0);
    const QString arg = operation.section(':', 1);
    // "Later:2.5:ShowDialogue:7" runs the operation after so many seconds: a line left time to be read.
    if (name == "Later") {
        const QString rest = arg.section(':', 1);
        engine::Delay(arg.section(':', 0, 0).toFloat(), [this, rest] { Run(rest); }, {.owner = watch()});
        return;
    }
    if (name == "MoveToNextTurn") return MoveToNextTurn(0);
    if (name == "ShowDialogue") return ShowDialogue(arg.toInt());
    if (name == "ShowNextDialogueInView") return view->ShowNextDialogue();
    if (name == "StopFingerAnimation") return view->StopFingerAnimation();
    // Bound to a turn's start, it runs once the turn's entry is the running one.
    if (name == "ChoosePowerCard") {
        if (startingTurn)
            choiceAtStart = true;
        else
            ChoosePowerCard();
        return;
    }
    // Flags are true only for the exact text "true"; a missing or different argument counts as
    // false.
    if (name == "HideEnemyWarrior") return HideEnemyWarrior(arg == "true");
    if (name == "EnableDisableDice") return EnableDisableDice(arg == "true");
    if (name == "PlayFingerOnDiceAnim") return PointAtDice(false);
    if (name == "DisplayCards") return DisplayCards();
    if (name == "CompleteFtue") return CompleteFtue();
    if (name == "AwaitWinBanner") return AwaitWinBanner();
    if (name == "EnableDisableUI") return EnableDisableUI(arg == "true");
    if (name == "MoveBoxInView") return MoveBoxInView();
    if (name == "MoveBoxInViewTop") return MoveBoxInViewTop();
    if (name == "MoveBoxInViewBottom") return MoveBoxInViewBottom();
    if (name == "FingerSwipeAnimation") return view->FingerSwipeAnimation(arg == "right");
    if (name == "FingerSwipeToCenterAnimation") return view->FingerSwipeToCenterAnimation();
    static const std::pair<const char*, const char*> kAnalytics[] = {
        {"FirstCapture", "FTUE_FirstCapture"},
        {"PostTolvaneDiceEvent", "FTUE_DiceButtonAfterWINBanner"},
        {"SecondCapture", "FTUE_SecondCapture_Complete"},
        {"PostShieldEvent", "FTUE_PostShield_Move_Complete"},
        {"PostTolvaneDiceAvailEvent", "FTUE_WINBannerGodRays"},
        {"DoublerComplete", "FTUE_DoublerComplete"},
        {"EnemyRelease", "FTUE_EnemyRelease"},
        {"EnemyPostTolvaneUserTurnStart", "FTUE_EnemyPostTolvane_UserTurnStart"},
    };
    // These names only log an event and leave the match alone. A name found nowhere ends in a
    // warning, and the script goes on.
    for (const auto& [hook, event] : kAnalytics)
        if (name == hook) return Log(event);
    qWarning("The tutorial script has no operation %s", qPrintable(operation));
}

void FtueManager::CompleteFtue() {
    if (!GameController::isGameRunning()) return;
    // The result, rank and winner are filled in before GameOver is called. The winner is the first
    // of players, whatever the board shows.
    UserData::gamestate = UserData::GameState::WIN;
    UserData::rank = 1;
    if (!match->players.empty()) match->winner = match->players.front();
    StartUpTimeEvent();
    match->GameOver(false, true);
}

void FtueManager::PostTolvaneDiceAvailEvent() const {
    Log("FTUE_WINBannerGodRays");
}

void FtueManager::ShowNextDialogueInViewDelay(float dialoguedelay) {
    // Both the banners and AwaitWinBanner's timer can lead here. The first call claims the step,
    // already when it schedules it, so the turn moves on once.
    if (std::exchange(winLineTaken, true)) return;
    engine::Delay(dialoguedelay,
                  [this] {
                      if (!GameController::isGameRunning()) return;
                      MoveToNextTurn(0);
                      view->ShowNextDialogue();
                      // Comes after MoveToNextTurn because the card is looked up from the new
                      // currentTurn.
                      ChoosePowerCard();
                  },
                  {.owner = watch()});
}

void FtueManager::AwaitWinBanner() {
    engine::Delay(kBannerDue,
                  [this] {
                      // Asked when the wait is over, not when it begins; raised banners leave the
                      // step to their own call.
                      if (match && !match->winBannerRaised()) ShowNextDialogueInViewDelay(0);
                  },
                  {.owner = watch()});
}

void FtueManager::EnableDisableUI(bool isActive) {
    if (PauseHud* menu = engine::FindFirst<PauseHud>()) menu->EnableForTutorial(isActive, kMenuFade);
}

void FtueManager::StartSceneAimations() {
    for (const engine::Handle& prop : animatedObjects) prop.Set("running", true);
    if (match)
        for (PlayerController* seat : match->ActiveSeats())
            if (seat->isPlayerBot())
                for (WarriorController* warrior : seat->warriorControllers)
                    if (warrior->warriorAnimation) warrior->warriorAnimation->ResetToIdleAnimation();
    if (ChariotAnimation* chariot = engine::FindFirst<ChariotAnimation>()) chariot->PlayAnimation();
    if (SkyManager* sky = engine::FindFirst<SkyManager>()) sky->AnimateSkyBox();
}

// Requests are not merged or cancelled: two within the wait both run, in order, and the box ends
// where the later one sends it.
void FtueManager::MoveBoxLater(void (FTUEDialogueView::*move)()) {
    engine::Delay(kBoxMoveAfter, [this, move] { (view->*move)(); }, {.owner = watch()});
}

void FtueManager::MoveBoxInView() {
    MoveBoxLater(&FTUEDialogueView::MoveDialogueBoxToCenter);
}

void FtueManager::MoveBoxInViewTop() {
    MoveBoxLater(&FTUEDialogueView::MoveDialogueBoxToTop);
}

void FtueManager::MoveBoxInViewBottom() {
    MoveBoxLater(&FTUEDialogueView::MoveDialogueBoxToBottom);
}

// The first limit is measured from the match's start, the second on the clock's own reading: 310 s
// of play ending at clock time 380 logs the over-six event.
void FtueManager::StartUpTimeEvent() {
    if (timeInSec() < kUnderFive)
        Log("FTUE_Complete_Under5Min");
    else if (engine::clock().RealTime() < kUnderSix)
        Log("FTUE_Complete_Under6Min");
    else
        Log("FTUE_Complete_Over6Min");
}

ENGINE_BEHAVIOUR(FtueManager);
