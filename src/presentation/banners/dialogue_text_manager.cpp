/*
 * Chooses, fills in and shows short messages in a bubble. Init looks up the text for a type,
 * replaces its tags and writes it, then PlayHelperTextAnime decides whether to run the fade
 * sequence. IsDialogueActive links that sequence with the presses: it is set once the fade-in ends
 * and cleared when the line is hidden or pressed away, and while it is set a new line does not
 * restart the animation. Start has to fill the dictionary before Init can find a text.
 */
#include "presentation/banners/dialogue_text_manager.h"

#include "core/event_manager.h"
#include "engine/time/tween.h"
#include "match/game_controller.h"
#include "presentation/hud/game_hud.h"
#include "presentation/hud/player_ui.h"
#include "presentation/hud/turn_reminder.h"

ENGINE_BEHAVIOUR(DialogueTextManager);

namespace {
constexpr float kFade = 0.5f;
}

// Pairs each type with a tuned field and its default text. The array in the header is fixed at 16
// entries, so a further line needs that size raised too.
DialogueTextManager::DialogueTextManager()
    : lines{{{DialougeType::UserProgressBar,
              {this, "userProgressBarText", QString("I need <steps> more steps to win")}},
             {DialougeType::EnemyProgressBar,
              {this, "enemyProgressBarText", QString("<name> needs <steps> more\n steps to win")}},
             {DialougeType::UserUseCardOrDice,
              {this, "userUseCardOrDiceText", QString("I must use my cards\n and dice")}},
             {DialougeType::UserUseDice, {this, "userUseDiceText", QString("I must use my dice")}},
             {DialougeType::UserSelectWarrior,
              {this, "userSelectWarriorText", QString("I must select one warrior")}},
             {DialougeType::UserSelectDirection,
              {this, "userSelectDirectionText", QString("I must select\n one direction")}},
             {DialougeType::UserWaitTurn, {this, "userWaitTurnText", QString("Waiting for my turn ")}},
             {DialougeType::EnemyPortrait,
              {this, "enemyPortraitText", QString("<name> is my enemy in this battlefield ")}},
             {DialougeType::UserCardWaitTurn,
              {this, "userCardWaitTurnText", QString("Usable on my turn, before rolling the dice")}},
             {DialougeType::UserCardOnlyOne,
              {this, "userCardOnlyOneText", QString("Only 1 card playable before<br>rolling the dice")}},
             {DialougeType::UserUnavailableCard,
              {this, "cardUnavailableText", QString("Power card currently unavailable ")}},
             {DialougeType::EnemyCard,
              {this, "enemyCardClickedText", QString("<name> has <cards>\n power cards left")}},
             {DialougeType::UsePower, {this, "usePowerText", QString("I must use my power card")}},
             {DialougeType::ReRollOver, {this, "reRollText", QString("All re-rolls are over")}},
             {DialougeType::Moving, {this, "movingText", QString("I have already moved")}},
             {DialougeType::ReCardOver, {this, "recardText", QString("All wild cards are over")}}}} {}

void DialogueTextManager::Start() {
    SetUpDictionary();
    // With an ftueManager the card-or-dice line reads as the dice line. This has to follow
    // SetUpDictionary, which clears the map and would undo it.
    if (auto* match = GameController::instance(); match && match->ftueManager)
        dialougeTextDictionary[DialougeType::UserUseCardOrDice] =
            dialougeTextDictionary[DialougeType::UserUseDice];
    // The three hooks get defaults only where none were set, so functions assigned before Start
    // stay in use.
    if (!matchStarted)
        matchStarted = [] {
            auto* match = GameController::instance();
            return match && match->isGameStarted;
        };
    if (!cancelPanelBubble)
        cancelPanelBubble = [] {
            if (PlayerUI* panel = GameHUD::instance ? GameHUD::instance->humanPanel() : nullptr)
                panel->CancelDialogueBox();
        };
    if (!cardsUsed) cardsUsed = [] { return PlayerTurnReminderTimer::areCardsUsed; };
    background.SetAlpha(0);
}

void DialogueTextManager::OnEnable() {
    EventManager::UserdialougeTextAnimEvent.Subscribe(this, &DialogueTextManager::Init);
    // OnDisable leaves this listener in place, so the check on pressListener keeps a second enable
    // from adding another.
    if (pressWatcher && pressListener < 0)
        pressListener = pressed.Add(
            pressWatcher.object(), [this](const QVariant&) { OnPress(); }, watch());
}

void DialogueTextManager::OnDisable() {
    EventManager::UserdialougeTextAnimEvent.Unsubscribe(this, &DialogueTextManager::Init);
}

void DialogueTextManager::SetUpDictionary() {
    dialougeTextDictionary.clear();
    for (const Line& line : lines) dialougeTextDictionary[line.type] = line.text;
}

QString DialogueTextManager::ReplaceTags(QString dialogue, const QString& name, int steps, int /*cards*/) {
    if (!name.isEmpty()) dialogue.replace("<name>", name);
    if (steps == -1) return dialogue;
    // The steps argument fills whichever tag is found, as the cards argument is ignored: the
    // EnemyCard line with the name Red and the number 3 begins "Red has 3".
    if (dialogue.contains("<steps>"))
        dialogue.replace("<steps>", QString::number(steps));
    else if (dialogue.contains("<cards>"))
        dialogue.replace("<cards>", QString::number(steps));
    return dialogue;
}

void DialogueTextManager::Init(DialougeType dialouge, const QString& name, int steps) {
    if (dialouge == DialougeType::UserUseCardOrDice && cardsUsed && cardsUsed())
        dialouge = DialougeType::UserUseDice;
    // Unlike indexing, find adds no entry for an unknown type, which then gives an empty text.
    auto it = dialougeTextDictionary.find(dialouge);
    const QString text = it == dialougeTextDictionary.end() ? QString() : it->second;
    // Rich-text line breaks and plain ones read alike in the kit's text.
    textMP.SetText(ReplaceTags(text, name, steps, steps).replace("\n", "<br>"));
    PlayHelperTextAnime();
}

void DialogueTextManager::PlayHelperTextAnime() {
    if (!matchStarted || !matchStarted()) return;
    // Runs before the active check, so the panel's own bubble closes even when this one is already
    // up and only its text changes.
    if (cancelPanelBubble) cancelPanelBubble();
    if (IsDialogueActive) return;
    // A line still fading in does not count as active yet; it is stopped here and the new one
    // starts over from zero alpha.
    tweenSeq.Kill();
    textMP.SetColor(Qt::white);
    background.SetAlpha(0);
    textMP.SetAlpha(0);
    for (const engine::Widget& w :
         {engine::Widget(background), engine::Widget(textMP), engine::Widget(textMPShadow)})
        w.SetActive(true);
    const float hold = dialougeDisplayDur;
    // With the default hold of 2.25 seconds the line is fully shown at 0.5, starts to fade at 2.75
    // and is hidden at 3.25.
    tweenSeq = engine::Sequence(watch());
    tweenSeq.Insert(0, background.TweenAlpha(1, kFade))
        .Insert(0, textMP.TweenAlpha(1, kFade))
        .InsertCallback(kFade, [this] { IsDialogueActive = true; })
        .AppendInterval(hold)
        .Append(background.TweenAlpha(0, kFade))
        .Join(textMP.TweenAlpha(0, kFade))
        .AppendCallback([this] {
            for (const engine::Widget& w :
                 {engine::Widget(background), engine::Widget(textMP), engine::Widget(textMPShadow)})
                w.SetActive(false);
            IsDialogueActive = false;
        });
}

void DialogueTextManager::OnPress() {
    if (!IsDialogueActive) return;
    // Cleared first, so further presses during the closing fade do not start it again.
    IsDialogueActive = false;
    CancleDialouge();
}

void DialogueTextManager::CancleDialouge() {
    // The killed sequence no longer reaches the callback that hides the widgets, so a new one
    // fades from the present alpha and hides them itself.
    tweenSeq.Kill();
    background.KillTweens();
    textMP.KillTweens();
    engine::Sequence(watch())
        .Append(background.TweenAlpha(0, kFade))
        .Join(textMP.TweenAlpha(0, kFade))
        .AppendCallback([this] {
            for (const engine::Widget& w :
                 {engine::Widget(background), engine::Widget(textMP), engine::Widget(textMPShadow)})
                w.SetActive(false);
        });
}
