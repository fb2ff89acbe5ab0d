#include "tutorials/script/ftue_manager.h"

#include "core/engagement_manager.h"
#include "core/event_manager.h"
#include "dice/match_dice.h"
#include "engine/core/clock.h"
#include "engine/time/delay.h"
#include "match/game_controller.h"
#include "match/player_controller.h"
#include "match/user_data.h"
#include "tutorials/script/ftue_dialogue_view.h"

namespace {

constexpr float kTint = 0.7f, kDiceDelay = 0.2f, kUnderFive = 300, kUnderSix = 360;
constexpr int kLastTurn = 12;

}  // namespace

void FtueManager::Awake() {
    turns = LoadTurnTable(turnTable->toStdString());
    view = GetInChildren<FTUEDialogueView>(true);
    if (!view) throw std::runtime_error(turnTable->toStdString() + ": the tutorial scene has no narrator");
    view->ftueManager = this;
}

void FtueManager::OnDestroy() {
    if (match && GameController::instance() == match) match->ftueManager = nullptr;
}

// The driver wakes with the level's board; the script joins it before the match is set up.
void FtueManager::Update() {
    if (!match) {
        match = GameController::instance();
        if (!match) return;
        match->ftueManager = this;
        match->onTurnReported = [this, before = match->onTurnReported](PlayerController* seat) {
            if (before) before(seat);
            OnFtueTurnComplete(seat);
        };
    }
    if (opened || !match->isGameStarted) return;
    opened = true;
    matchStart = engine::clock().RealTime();
    view->ShowDialogue(0);
    FadeViewTini(kTint);
    engine::Delay(kDiceDelay, [this] { ShowDice(); }, {.owner = watch()});
}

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
    view->ShowFingerOnPosiiton(view->fingerOnDicePos(), view->fingerOnDiceRot(), false);
    currentPlayer = match->GetCurrentPlayer();
    RigDiceEvent(turns[size_t(currentTurn)].DiceValue);
    CheckTurnStartForEvents();
}

void FtueManager::CheckTurnStartForEvents() {
    if (const TurnDetails* next = Entry(currentTurn + 1))
        for (const QString& op : next->turnStartEvent) Run(op);
}

// The seat reports before the driver turns its queue: the turn's end event runs once the queue has turned.
void FtueManager::OnFtueTurnComplete(PlayerController* player) {
    currentPlayer = player;
    const int turn = currentTurn;
    engine::Delay(0,
                  [this, turn] {
                      if (const TurnDetails* entry = Entry(turn))
                          for (const QString& op : entry->turnEndEvent) Run(op);
                  },
                  {.owner = watch()});
}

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
    CheckTurnStartForEvents();
    ++currentTurn;
    RigDiceEvent(turns[size_t(currentTurn)].DiceValue);
    if (currentTurn == kLastTurn) EnableDisableDice(true);
    if (currentTurn >= 2 && currentTurn <= 6 && !turns[size_t(currentTurn)].isBotTurn)
        view->ShowFingerOnPosiiton(view->fingerOnDicePos(), view->fingerOnDiceRot(), true);
}

void FtueManager::RigDiceEvent(int diceValue) {
    if (MatchDice* dice = Dice()) dice->FtueRollValue = diceValue - 1;
}

void FtueManager::EnableDisableDice(bool isActive) {
    if (!currentPlayer || currentPlayer->isPlayerBot()) return;
    if (MatchDice* dice = Dice()) dice->EnableDice(isActive);
    EventManager::PlayerReminderTimerStartEventCaller(PromptType::UsePower);
}

// Without a card hand on the HUD the turn goes on by the dice alone.
void FtueManager::ChoosePowerCard() {
    currentPlayer = match->GetCurrentPlayer();
    EnableDisableDice(true);
}

void FtueManager::ShowDialogue(int dialogueIndex) {
    view->ShowDialogue(dialogueIndex);
}

void FtueManager::ShowPlayerWarrior() {}
void FtueManager::ShowEnemyWarrior() {}
void FtueManager::ShowSteps() {}

void FtueManager::DisplayCards() {
    CardsShown = true;
}

void FtueManager::RunDialogueStep(int dialogue) {
    switch (dialogue) {
        case 0: return;
        case 1:
            FadeViewTini(kTint);
            MoveToNextTurn(0);
            view->ShowFingerOnPosiiton(view->fingerOnDicePos(), view->fingerOnDiceRot(), false);
            return;
        case 2: view->ShowFingerOnPosiiton(view->fingerOnDicePos(), view->fingerOnDiceRot(), false); return;
        case 3:
        case 4:
            Log(dialogue == 3 ? "FTUE_FirstCardAvailable" : "FTUE_SecondCardAvailable");
            DisplayCards();
            engine::Delay(1, [] { EventManager::PlayerReminderTimerStopEventCaller(); }, {.owner = watch()});
            return;
        case 7: engine::Delay(0.5f, [this] { view->ShowNextDialogue(); }, {.owner = watch()}); return;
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
    const QString name = operation.section(':', 0, 0);
    const QString arg = operation.section(':', 1);
    if (name == "MoveToNextTurn") return MoveToNextTurn(0);
    if (name == "ShowDialogue") return ShowDialogue(arg.toInt());
    if (name == "ShowNextDialogueInView") return view->ShowNextDialogue();
    if (name == "StopFingerAnimation") return view->StopFingerAnimation();
    if (name == "ChoosePowerCard") return ChoosePowerCard();
    if (name == "EnableDisableDice") return EnableDisableDice(arg == "true");
    if (name == "PlayFingerOnDiceAnim")
        return view->ShowFingerOnPosiiton(view->fingerOnDicePos(), view->fingerOnDiceRot(), false);
    if (name == "DisplayCards") return DisplayCards();
    if (name == "CompleteFtue") return CompleteFtue();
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
    for (const auto& [hook, event] : kAnalytics)
        if (name == hook) return Log(event);
    qWarning("The tutorial script has no operation %s", qPrintable(operation));
}

void FtueManager::CompleteFtue() {
    if (!GameController::isGameRunning()) return;
    UserData::gamestate = UserData::GameState::WIN;
    UserData::rank = 1;
    if (!match->players.empty()) match->winner = match->players.front();
    StartUpTimeEvent();
    match->GameOver(false, true);
}

void FtueManager::StartUpTimeEvent() {
    if (timeInSec() < kUnderFive)
        Log("FTUE_Complete_Under5Min");
    else if (engine::clock().RealTime() < kUnderSix)
        Log("FTUE_Complete_Under6Min");
    else
        Log("FTUE_Complete_Over6Min");
}

ENGINE_BEHAVIOUR(FtueManager);
