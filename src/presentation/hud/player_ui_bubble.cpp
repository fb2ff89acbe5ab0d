// The panel's speech bubble: the match's short lines to the seat ("Time's up!", "Ready to raid") and the
// seat's reaction to a capture, and what it shares with the HUD's helper bubble; and its portrait's
// reactions.
#include "core/constant_vars.h"
#include "engine/data/random.h"
#include "engine/time/delay.h"
#include "engine/time/sequence.h"
#include "engine/time/tween.h"
#include "match/game_controller.h"
#include "presentation/banners/coin_counter.h"
#include "presentation/banners/dialogue_text_manager.h"
#include "presentation/hud/player_ui.h"

namespace {

// The line fades in and out with its plate, so the plate is never seen empty.
constexpr float kBubbleFade = 0.5f;
// A capture reaction stays up longer than a given line, and the bubble's end comes a little after its
// fade-out.
constexpr float kCaptureSeconds = 8.5f, kEndAfter = 0.6f, kMarkHelperAfter = 0.0001f;

}  // namespace

void PlayerUI::ShowMessage(const QString& text, float delay, float seconds) {
    engine::Delay(delay, [this, text, seconds] { ShowDialogue(true, text, seconds); }, {.owner = watch()});
}

void PlayerUI::ShowDialogue(bool isPositive, const QString& text, float seconds, bool ftuePass) {
    const GameController* match = GameController::instance();
    if (!match || !match->isGameStarted) return;
    QString line = text;
    const bool capture = text.isEmpty();
    if (capture) {
        const QStringList& lines = isPositive ? positiveDialogues.get() : negativeDialogues.get();
        if (lines.isEmpty()) return;
        line = lines[int(engine::looks().PickIndex(size_t(lines.size())))];
        seconds = kCaptureSeconds;
    }
    // A new line takes the bubble over: the earlier line's fades and end stop where they are.
    const int bubble = ++bubbleCount;
    dialogueBox.KillTweens();
    dialogueText.KillTweens();
    dialogueBox.Set("capture", capture);
    dialogueText.SetText(line);
    dialogueBox.SetGroupAlpha(0);
    dialogueText.SetAlpha(0);
    dialogueBox.SetActive(true);
    if (!isHuman()) progressCanvas.SetActive(false);  // the bubble takes the counter's place
    engine::Sequence show(watch());
    show.Append(dialogueBox.TweenAlpha(1, kBubbleFade)).Join(dialogueText.TweenAlpha(1, kBubbleFade));
    if (isHuman())
        show.InsertCallback(kMarkHelperAfter, [this, bubble] {
            helperMarkedBy = bubble;
            MarkHelperBubble(true);
        });
    show.AppendInterval(seconds)
        .Append(dialogueBox.TweenAlpha(0, kBubbleFade))
        .Join(dialogueText.TweenAlpha(0, kBubbleFade));
    engine::Delay(seconds + kEndAfter, [this, bubble] { EndDialogue(bubble); }, {.owner = watch()});
    if (match->ftueManager && !ftuePass) dialogueBox.SetActive(false);
}

// The bubble's end on real time: it hides the bubble unless a later line has taken it over, and it frees
// the helper bubble that this bubble marked busy.
void PlayerUI::EndDialogue(int bubble) {
    if (helperMarkedBy == bubble) {
        helperMarkedBy = -1;
        MarkHelperBubble(false);
    }
    if (bubble != bubbleCount) return;
    dialogueBox.SetActive(false);
    ShowProgress(progressWanted);
}

// Closed at once for a helper line; the helper bubble stays busy until this bubble's end or a touch.
void PlayerUI::CancelDialogueBox() {
    dialogueBox.KillTweens();
    dialogueText.KillTweens();
    dialogueBox.SetGroupAlpha(0);
    dialogueBox.SetActive(false);
    ShowProgress(progressWanted);
}

void PlayerUI::MarkHelperBubble(bool busy) const {
    if (auto* helper = node().top().GetInChildren<DialogueTextManager>(true)) helper->IsDialogueActive = busy;
}

void PlayerUI::ShowProgress(bool shown) {
    progressCanvas.SetActive(shown && !BonusLevel() && !(dialogueBox.activeSelf() && !isHuman()));
}

bool PlayerUI::BonusLevel() const {
    const GameController* match = GameController::instance();
    return match && match->isBonusLevel;
}

void PlayerUI::EnableCoinCounter() const {
    if (auto* coins = node().top().GetInChildren<CoinCounter>(true)) coins->ShowCounter(true);
}

QString PlayerUI::shownLine() const {
    return dialogueBox.activeSelf() ? dialogueText.text() : QString();
}

void PlayerUI::PlayPortrait(const QString& animation) {
    const engine::Picture face = avatarImage;
    if (!face) return;
    const engine::TweenId id(&avatarImage);
    engine::KillTweens(id);
    face.SetLocalScale(1);
    face.SetLocalRotation(0);
    if (animation == ConstantVars::LAUGHFULL)
        face.TweenPunchScale(0.18f, 0.6f, 4).Id(id);
    else if (animation == ConstantVars::ANGRYFULL)
        face.TweenPunchRotation(10.0f, 0.7f, 12).Id(id);
    else if (animation == ConstantVars::SADFULL)
        face.TweenPunchScale(-0.14f, 0.9f, 2, 0).Id(id);
}
