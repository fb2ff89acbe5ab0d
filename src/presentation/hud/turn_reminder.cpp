/*
 * Counts how long a human player idles and, when the limit is reached, raises a bus event that
 * fades a text banner in and out. Start, restart and stop arrive as events too; a count that runs
 * out announces its prompt and starts again, so the reminder repeats until it is stopped or the
 * turn is a bot's. The banner half chooses the text for the prompt and drops the reminder when
 * there is none or a tip is on screen.
 */
#include "presentation/hud/turn_reminder.h"

#include "core/audio_controller.h"
#include "core/event_manager.h"
#include "dice/match_dice.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/clock.h"
#include "engine/time/tween.h"
#include "match/game_controller.h"
#include "match/player_controller.h"
#include "tutorials/tips/ftue_canvas_controller.h"
#include "tutorials/tips/oftue_controller.h"

ENGINE_BEHAVIOUR(PlayerTurnReminderTimer);
ENGINE_BEHAVIOUR(UserPromptTextAnimation);

namespace {

constexpr float kBannerFade = 0.5f, kBannerHold = 1, kColourChange = 0.5f;

// Without a match or a current player this is false, so the timer may still start.
bool BotsTurn() {
    const GameController* match = GameController::instance();
    const PlayerController* seat = match ? match->GetCurrentPlayer() : nullptr;
    return seat && seat->isBot(true);
}

// The dice button is off, so a roll cannot be asked for.
bool DiceRefused(const GameController* match) {
    // The cast gives null for a missing dice and for another kind of dice; both count as not
    // refused.
    const auto* dice = match ? dynamic_cast<const MatchDice*>(match->activeDice) : nullptr;
    return dice && !dice->interactable;
}

// A tip's box is up (or fading): it has the player's attention, and the reminder waits for the next count.
bool TipOpen() {
    const OFTUEController* tips = OFTUEController::instance();
    const FtueCanvasController* canvas = tips ? tips->ftueCanvas : nullptr;
    return canvas && canvas->dialogueCanvasGroup.node().activeInHierarchy() &&
           canvas->dialogueCanvasGroup.alpha() > 0;
}

}  // namespace

void PlayerTurnReminderTimer::Awake() {
    areCardsUsed = false;
    runningPrompt = PromptType::NA;
}

void PlayerTurnReminderTimer::OnEnable() {
    EventManager::PlayerReminderTimerStartEvent.Subscribe(this, &PlayerTurnReminderTimer::StartTimer);
    EventManager::PlayerReminderTimerRestartEvent.Subscribe(this, &PlayerTurnReminderTimer::RestartTimer);
    EventManager::PlayerReminderTimerStopEvent.Subscribe(this, &PlayerTurnReminderTimer::StopTimer);
}

void PlayerTurnReminderTimer::OnDisable() {
    EventManager::PlayerReminderTimerStartEvent.Unsubscribe(this, &PlayerTurnReminderTimer::StartTimer);
    EventManager::PlayerReminderTimerRestartEvent.Unsubscribe(this, &PlayerTurnReminderTimer::RestartTimer);
    EventManager::PlayerReminderTimerStopEvent.Unsubscribe(this, &PlayerTurnReminderTimer::StopTimer);
}

// On a bot's turn this returns before anything changes. After a count has run out, that is what
// ends the repeating, because `Update` has already cleared `running`.
void PlayerTurnReminderTimer::StartTimer(PromptType prompt) {
    if (BotsTurn()) return;
    // Narrowed before it is stored, so the static prompt, this count's prompt and the match's copy
    // all agree.
    if (prompt == PromptType::UseCardOrDice && areCardsUsed) prompt = PromptType::UseDice;
    // `runningPrompt` is public and shared, while `counting` keeps the prompt that this count
    // began with; `Update` announces the latter.
    runningPrompt = counting = prompt;
    idle = 0;
    running = everStarted = true;
    if (GameController* match = GameController::instance()) match->runningPrompt = prompt;
}

void PlayerTurnReminderTimer::RestartTimer() {
    if (!everStarted) return;
    // Cleared first because `StartTimer` can return early on a bot's turn, and the old count must
    // not run on then.
    running = false;
    StartTimer(runningPrompt);
}

// The prompt is kept, so a later restart repeats it with a full count: stopped at 7 of 10 seconds,
// it waits 10 again.
void PlayerTurnReminderTimer::StopTimer() {
    if (!everStarted) return;
    running = false;
}

// The count follows the game clock: at the match speed a reminder comes sooner in real time, and at time
// scale 0 it stands still.
void PlayerTurnReminderTimer::Update() {
    if (!running) return;
    idle += float(engine::clock().DeltaTime());
    if (idle < timeLimit) return;
    running = false;
    const PromptType prompt = counting;
    EventManager::UserPromptTextAnimEventCaller(prompt);
    StartTimer(prompt);
}

void UserPromptTextAnimation::Start() {
    // Filled once, here. A prompt that arrives earlier finds an empty map, gets no text and shows
    // no banner.
    promptTextDictionary = {{PromptType::UseCardOrDice, useCardOrDiceText},
                            {PromptType::UseDice, useDiceText},
                            {PromptType::SelectWarrior, selectWarriorText},
                            {PromptType::SelectDirection, selectDirectionText},
                            {PromptType::UsePower, usePowerText}};
    background.SetGroupAlpha(0);
    background.SetActive(false);
}

void UserPromptTextAnimation::OnEnable() {
    EventManager::UserPromptTextAnimEvent.Subscribe(this, &UserPromptTextAnimation::Init);
}

void UserPromptTextAnimation::OnDisable() {
    EventManager::UserPromptTextAnimEvent.Unsubscribe(this, &UserPromptTextAnimation::Init);
}

QString UserPromptTextAnimation::TextOf(PromptType prompt) const {
    const GameController* match = GameController::instance();
    // The tutorial teaches one thing at a time: the dice while they take a tap, else the card it offers.
    // Elsewhere a reminder of the dice waits while they are off.
    if (prompt == PromptType::UseCardOrDice || prompt == PromptType::UseDice) {
        if (match && match->ftueManager)
            prompt = DiceRefused(match) ? PromptType::UsePower : PromptType::UseDice;
        else if (DiceRefused(match))
            return {};
    }
    // The other prompts arrive here unchanged; one without an entry yields an empty string, which
    // `Init` takes as "no banner".
    auto found = promptTextDictionary.find(prompt);
    return found == promptTextDictionary.end() ? QString() : found->second;
}

void UserPromptTextAnimation::Init(PromptType prompt) {
    const QString text = TextOf(prompt);
    if (text.isEmpty() || TipOpen()) return;
    background.KillTweens();
    background.SetActive(true);
    background.SetGroupAlpha(0);
    textMP.SetText(text);
    // `ColourChange` leaves the label in its final colour, so without this the next banner would
    // not start white.
    textMP.SetColor(Qt::white);
    if (GameController::instance() && AudioController::con())
        AudioController::con()->PlayClipOnPromptHelperTextSource(engine::LoadClip("sound/ui/prompt"), false);
    // Fade in until 0.5 s, hold until 1.5 s, fade out until 2 s. The colour change starts at 0.5 s
    // and is done by 1 s, well inside the hold. The group is switched off last, so `showing()`
    // stays true through the fade out.
    engine::Sequence(watch())
        .Append(background.TweenAlpha(1, kBannerFade))
        .AppendCallback([this] { ColourChange(kColourChange); })
        .AppendInterval(kBannerHold)
        .Append(background.TweenAlpha(0, kBannerFade))
        .AppendCallback([this] { background.SetActive(false); });
}

// The text warms from white to saffron as the banner settles.
void UserPromptTextAnimation::ColourChange(float seconds) {
    textMP.TweenColor(upperfinalColor.get(), seconds).Ease(engine::Ease::Linear);
}
