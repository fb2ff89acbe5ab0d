#pragma once
// The on-screen panel of one seat: its avatar, name and progress, the turn border with the 25-second turn
// timer (on real time, so neither the match speed nor the pause menu slows it), the dice button of the
// player, the hand of cards or a bot's card-count slot, the rank of a bot that has finished, and a short
// speech line. The panel has no rules of its own: it shows state and forwards to the seat, the dice and
// the card handler. The HUD binds one panel to each seat when the match is set up.
#include <QString>
#include <QVector2D>
#include <QVector3D>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "core/shared_enums.h"
#include "engine/runtime/behaviour.h"
#include "engine/runtime/controls.h"
#include "engine/runtime/fields.h"
#include "match/match_links.h"
#include "warriors/warrior_seat.h"

class PlayerController;
class PlayerData;
class PowerSlot;

class PlayerUI : public engine::Behaviour, public SeatPanel {
public:
    // Binds the seat, deals the hand's slots and fills the identity.
    void InitUI(PlayerController& con);
    PlayerController* GetPlayerController() const { return _playerController; }
    bool isHuman() const { return !botSlot; }
    QString shownName() const { return playerName.text(); }
    // The country flag the panel shows beside the portrait; empty while it shows none.
    QString shownFlag() const {
        return countryFlagImage && countryFlagImage.activeSelf() ? countryFlagImage.text() : QString();
    }

    // The turn timer (SeatPanel). Every seat's timer uses the one id "TimerTween".
    static constexpr const char* kTimerId = "TimerTween";
    static inline float turnTime = 25;
    void StartTimer();
    void RestartTimer() override { StartTimer(); }
    void PauseTimer() override;
    void ResumeTimer() override;
    void ResetTimer() override { resetTimer = true; }
    // The timer's ring blinks from alpha 1 to 0.15 and back until stopped (id "BORDERGLOW").
    void StartBoundryAnim();
    void StopBoundryAnim();
    void StopTimer() override;
    float timerFill() const;
    // The progress the panel shows ("steps/total"), empty while it shows none.
    QString progressShown() const;
    bool resetTimer = false;

    // The rest of the panel the match calls (SeatPanel).
    void UpdateProgressBar(int denominator, int numerator) override;
    void ShowMessage(const QString& text, float delay, float seconds) override;
    void ShowRank(int place) override;
    void SetTurnLook(bool isTurn) override;
    // The panel's speech bubble, once the match has begun: a given line for `seconds`, or without a line a
    // capture reaction (a cheer for the capturer, a groan for the captured) drawn from the authored lines
    // and held 8.5 s. While the player's own bubble shows, the HUD's helper bubble counts as busy. In the
    // scripted first match it is written but not seen, unless `ftuePass`.
    // A laugh hops the portrait, anger shakes it, sadness makes it shrink back.
    void PlayPortrait(const QString& animation) override;
    void ShowDialogue(bool isPositive, const QString& text, float seconds) override {
        ShowDialogue(isPositive, text, seconds, false);
    }
    void ShowDialogue(bool isPositive, const QString& text, float seconds, bool ftuePass);
    void CancelDialogueBox();
    // The line in the panel's bubble while it shows; empty otherwise.
    QString shownLine() const;
    // Whether the bubble shows the wider layout of a capture reaction.
    bool bubbleWide() const { return dialogueBox.Get("capture").toBool(); }
    const QStringList& captureLines(bool positive) const {
        return positive ? positiveDialogues.get() : negativeDialogues.get();
    }

    // The dice button: live (and lit) or greyed.
    void EnableDisabledDice(bool active, bool disableRecard);
    // The dice button's idle shake, which starts after `waitTime` seconds of a roll waiting, and then
    // repeats until the roll; the next turn waits the usual time again.
    void PlayDiceAnimationCounter(int waitTime);
    void StopDiceAnimation();
    // The dice button's boundary glow held out of sight (false) or given back (true): the first match's
    // opening tip keeps it dark while it speaks of the goal, and lights it when it points at the dice.
    void ShowDiceBoundary(bool shown);
    // The first card's tip on the hand: every card in tip mode, the finger on the last one, the timer held.
    void PlayPowerFtue();
    void StopPowerFtue();
    bool diceLive() const { return diceEnabled; }
    bool diceBoundaryShown() const { return diceLight && diceLight.activeSelf(); }

    // The hand at a turn start: the kinds in the list are playable, the others greyed.
    void EnableDisablePowers(const std::vector<PowerType>& currentpowers) override;
    void DisablePowers();
    void HoldBotCards() const;
    // Before the onboarding's first card tip the player's hand is hidden at each turn start; the tip
    // shows it.
    bool handHeldBack() const override;
    void ShowHand(bool shown);
    void BotPowerupUsed(PowerType type);
    void MoveToUsed(PowerSlot* slot);
    void Redeal();
    std::vector<PowerSlot*> playerPowers, usedPowers;
    // Where a card of `kind` shows on this panel (canvas point): a bot's count slot; the player's last
    // slot of that kind, else the hand's newest place.
    QVector2D CardAnchor(PowerType kind) const;
    PowerSlot* ShownSlotOf(PowerType kind) const;
    PowerSlot* countSlot() const { return botSlot; }
    std::vector<WarriorType> CardVariants() const override;
    // The newest card of the hand came from `giver` in an exchange: it shows the giver's art from now on.
    void MarkNewestCardFrom(const PlayerData& giver);
    // A slot of the hand, or of the cards played from it, from which a new slot takes the HUD's pieces.
    const PowerSlot* HandSample() const;

    // Dims the panel between turns, and lights it for a turn.
    void FadeUIDetails(bool dofade) override;
    void SetBotDetailsAfterCardsUsed();
    void PlayCenterCricleVfx();
    // The turn-start shimmer over the playable cards one after another and back, with the dice's.
    void PlayShineEffect();
    // A sweep of light over the dice button from `startPos` to `endPos`, after `delay`, `loops` times back
    // and forth (once for 0 or 1).
    void DiceShineAnim(float startPos, float endPos, float delay, int loops);
    void PlayInvalidSound() const;
    // Taps that answer with a helper line: the greyed dice, the portrait, the raid's progress.
    void PlayDiceUnavailableAnimation();
    void PortraitClicked();
    void ProgressBarClicked();
    void PlayUnavailableSound() const;

    // The move-choice markers over the seat's warriors (SeatPanel), following every change of view.
    void SetSelectionIndicator(int warriorIndex, bool shown, QVector3D world) override;
    void SetSelectionColour(int warriorIndex, int slot) override;
    // The match's camera closes in on the two warriors; this panel's timer waits while it moves.
    void CloseUp(WarriorController* rear, WarriorController* front) override;
    void UpdateMarkers();
    void FollowMovers();
    int shownMarkers() const;
    // The marker over the seat's warrior of that index, if it was ever shown.
    engine::Widget markerOf(int warriorIndex) const {
        const auto found = markers.find(warriorIndex);
        return found == markers.end() ? engine::Widget() : engine::Widget(found->second.arrow.node());
    }
    // The fork prompt's control on this seat's panel: a tap answers with this seat's direction.
    // While shown it bobs sideways, until a direction is chosen.
    void ShowDirection(bool shown) override;
    void KillDirectionArrowTween() override;
    engine::Widget directionControl() const { return directionButton; }
    QString directionText() const {
        return directionButton ? directionButton.Get("text").toString() : QString();
    }

    // The floating labels over the seat's warriors (SeatPanel), one of each kind per warrior still in the
    // game: a word, a step count and an icon (an asset address, or a card's emblem). A word or a step count
    // shows beside the warrior's point (at `overrideOffset` from it when that is not zero; a step count
    // takes it the other way), on the other side when it would not be wholly on screen, swells to
    // `endsize` and back and rises by `endPos` for `duration` seconds; each word holds the seat's following
    // effects a second more. An icon rises for a second, with the heal sound when `playSFX`.
    void DisplayInfo(const QString& text, QVector3D worldPos, const QString& warriorId,
                     QVector2D overrideOffset, float duration) override;
    void DisplayInfo(const QString& icon, QVector3D worldPos, const QString& warriorId, bool playSFX);
    void DisplayStepInfo(const QString& text, QVector3D worldPos, const QString& warriorId,
                         QVector2D overrideOffset, float duration) override;
    void DisplayIcon(PowerType card, QVector3D worldPos, const QString& warriorId, bool playSfx) override;
    // The labels of the warrior of that index among those still in the game, if they were ever shown.
    struct InfoLabels {
        engine::Widget infoTransform, stepInfoTransform, infoImage;
    };
    InfoLabels infoLabelsOf(int index) const {
        const auto found = infoLabels.find(index);
        return found == infoLabels.end() ? InfoLabels() : found->second;
    }
    engine::Tuned<QVector2D> infoOffset{this, "infoOffset", QVector2D(120, 110)};

    // The target button of a seat choice (Backwards), and hiding it.
    void ShowTargetButton(std::function<void()> pick);
    void HideTargetButton();
    bool targetButtonShown() const;

    // The scripted match's hooks: the seat's portrait, its hand, and its frame, name and card slot shown or
    // hidden, at once or faded over `seconds`.
    engine::Picture portrait() const { return avatarImage; }
    engine::Widget handArea() const { return playerPowersParent; }
    engine::Widget diceArea() const { return diceButton; }
    engine::Widget diceUnavailableSign() const { return unavailableImage; }
    void ShowIdentity(bool shown, float seconds = 0);

    // The developer's card keys, while their setting is on: Q to Y lift the hand's slot 0 to 5 (the first
    // of them down this frame) when it may be played, else sound the refusal; Space plays the slot of
    // `selectedCard` while it is lifted.
    void KeyboardMapping();
    int selectedCard = 0;

    // What a bot's count slot reads ("x 2").
    QString cardCountText() const;
    int playerProgress = 0;
    int shownRank() const { return rank; }
    // The medal art the rank shows; empty while it shows the written place.
    QString shownMedal() const {
        return rankImage && rankImage.activeSelf() ? rankImage.source() : QString();
    }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    QString DirectionText() const;
    void HookHelperTaps();
    // The player's panel while another seat has the turn.
    bool WaitingForTurn() const;
    void InitPower();
    void TurnOverWildCards();
    std::vector<const PlayerData*> DealtArt() const;
    void HoldForBoosterTip();
    void OnDiceTapped();
    void SetDetails();
    QString CountryFlag() const;
    void OnPlayerSkipTurn();
    void ShakeDice();
    void LightDice();
    void AnimateProgress();
    void EndDialogue(int bubble);
    void MarkHelperBubble(bool busy) const;
    void ShowProgress(bool shown);
    bool BonusLevel() const;
    void EnableCoinCounter() const;
    void PlayTurnShimmer();
    std::vector<PowerSlot*> ShiningSlots() const;

    PlayerController* _playerController = nullptr;
    engine::Picture avatarImage{this, "avatarImage"};
    engine::Widget avatarImageParent{this, "avatarFrame"};
    engine::Label playerName{this, "playerName"};
    engine::Label countryFlagImage{this, "countryFlagImage", engine::optional};
    engine::Widget progressCanvas{this, "progressCanvas"};
    engine::Label progressText{this, "progressText"};
    engine::Group border_BG{this, "turnBorder"};
    engine::Widget activeBorderImage{this, "timerRing"};
    engine::Picture activeBorderGlowImage{this, "timerFill"};
    engine::Group details{this, "details"};
    engine::Label rankText{this, "rankText", engine::optional};
    engine::Widget rankBadge{this, "rankBadge", engine::optional};
    engine::Picture rankImage{this, "rankImage", engine::optional};
    engine::Button diceButton{this, "diceButton", engine::optional};
    engine::Widget diceLight{this, "diceLight", engine::optional};
    // The 'not now' sign that rises off the greyed dice when it is tapped, and where it rests hidden.
    engine::Widget unavailableImage{this, "unavailableImage", engine::optional};
    QVector2D _startPos;
    bool diceSignRising = false;  // the greyed dice takes no taps meanwhile
    void RaiseDiceUnavailableSign();
    engine::Widget playerPowersParent{this, "hand", engine::optional};
    engine::Group dialogueBox{this, "dialogueBox"};
    engine::Label dialogueText{this, "dialogueText"};
    engine::Button avatarButton{this, "avatarButton"};
    engine::Button portraitTap{this, "portraitTap", engine::optional};
    engine::Button progressTap{this, "progressTap", engine::optional};
    engine::Widget targetArrow{this, "targetArrow", engine::optional};
    engine::Tuned<float> fadeValue{this, "fadeValue", 0.5f};
    engine::Tuned<float> warningAt{this, "warningAt", 16};
    engine::Tuned<float> shineStartDelay{this, "shineDelay", 0};
    engine::Tuned<float> shineDelayIncrement{this, "shineDelayIncrement", 0.15f};
    engine::Tuned<float> shineReverseDelay{this, "shineReverseDelay", 2};
    engine::Tuned<float> diceShineAnimDuration{this, "diceShineAnimDuration", 0.6f};
    float shineDelay = 0;
    engine::Tuned<QStringList> positiveDialogues{this, "positiveDialogues", {QStringLiteral("Gotcha!")}};
    engine::Tuned<QStringList> negativeDialogues{this, "negativeDialogues", {QStringLiteral("Ouch!")}};
    engine::Button directionButton{this, "directionButton", engine::optional};
    PowerSlot* botSlot = nullptr;
    struct Marker {
        engine::Button arrow;
        QVector3D world;
    };
    std::map<int, Marker> markers;
    engine::Listeners arrowPressed{"pointerDown()"}, arrowReleased{"pointerUp()"};
    using ArrowHook = std::function<void()> SelectionArrowHooks::*;
    void RunArrowHook(int warriorIndex, ArrowHook which) const;
    std::optional<QVector2D> directionHome;  // the control's place at rest
    std::map<int, InfoLabels> infoLabels;
    engine::Tuned<float> endPos{this, "endPos", 75};
    engine::Tuned<float> endsize{this, "endsize", 1.15f};
    int InfoIndex(const QString& warriorId) const;
    engine::Widget InfoLabel(int index, engine::Widget InfoLabels::*kind, const char* kindName);
    void ShowWordLabel(const engine::Widget& label, const QString& text, QVector3D worldPos, QVector2D offset,
                       float duration) const;
    Marker& MarkerOf(int warriorIndex);
    void PlaceMarker(Marker& marker) const;
    int MoveCount() const;

    int previousNumerator = -1;
    int bubbleCount = 0;          // bubbles begun, so that a bubble's end timer leaves a later bubble alone
    int helperMarkedBy = -1;      // the bubble that marked the helper bubble busy
    bool progressWanted = false;  // the counter shows once a seat has a way to go, bubble or no bubble
    int rank = 0;
    bool diceEnabled = false;
    int diceSeen = -1;  // the dice's last state the button showed
    bool boundaryHeld = false;
    int playAnimationWaitTime = 7;
};
