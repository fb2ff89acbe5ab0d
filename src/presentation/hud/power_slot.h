#pragma once
// One power card as it sits in the match HUD: a card of the player's hand, or the card-count slot of a
// bot's panel. A hand card is tapped to lift it and played with Use, or dragged onto the play box; either
// way it flies to the middle of the board, dissolves, and is then handed to the card handler. The slot
// shows state and forwards the player's decisions; the rules of the cards live with the cards.
#include <QVector2D>

#include "core/shared_enums.h"
#include "engine/runtime/behaviour.h"
#include "engine/runtime/controls.h"
#include "engine/runtime/fields.h"
#include "powers/random_power.h"

class PlayerController;
class PlayerData;
class PlayerUI;
class PowerCard;

class PowerSlot : public engine::Behaviour, public RandomCardSlot {
public:
    // Deals a card kind into the slot, in the art of the given seat (the owner's when none).
    void InitSlot(PlayerController* player, PowerType type, const PlayerData* cardVarPlayer = nullptr);
    // A bot's slot: its card back and the number of cards it holds ("x 3", or "-" for none).
    void SetUpBotPower(PlayerController* player, int count, bool isHideNumber);
    // Playable or greyed at a turn start; a playable card goes last in the fan unless `isLastSibling`.
    void EnableDisablePowerState(PlayerController* player, bool isEnable, bool isLastSibling = false);
    // Greyed (or not) without reordering the fan.
    void DisablePowerState(bool isEnable);
    // A wild card in the hand: turned over to the kind drawn for it (RandomCardSlot).
    engine::Widget flipRect() const override { return rect(); }
    void DealDrawn(PlayerController& seat, PowerType kind) override;

    // The tap, the lift, Use, the return to the fan, and the play.
    void PowerCardClicked();
    void SelectCard();
    void PlaySelectedCard();
    void UnSelectCard();
    void PowerCardPlayed();
    // The turn-start shimmer: after `delay` seconds a band of light crosses the card towards
    // `shineEndLocation` (1 forward, 0 back).
    void PlayShineEffect(float delay, float shineEndLocation);
    // Shows or hides the lifted card's text and buttons at once.
    void SetInfoAlpha(float alpha) const;
    // The lifted card's close button, which puts it back in the fan.
    engine::Button closeButton() const;

    // The drag, forwarded by the card's drag control; the point is on the canvas.
    void PowerCardDragStart();
    void PowerCardPlaying(QVector2D canvasPoint);
    void PowerCardDropped();

    // Takes the HUD's pieces (the lift's parent and waypoint, the info, the play box) from another slot, for
    // a slot made at run time.
    void ShareHud(const PowerSlot& other);
    // Makes the slot a choice card of an exchange, at its place in the offered list: it is lifted and read
    // as a hand card, and its Use hands the pick to the card handler.
    void MakeChoice(int index, const QString& useLabel, const PowerSlot& handCard);
    bool isChoice() const { return choiceIndex >= 0; }
    // Leaves the fan for the HUD's holder of played cards, keeping its place on screen.
    void Detach();
    // The play box hidden at once (a skipped turn).
    void HidePlayBox();

    bool isPlayable() const;
    bool isSelected() const { return _isSelected; }
    bool isDragged() const { return isBeingDragged; }
    bool isPlayed() const { return played; }
    PowerType powerType = PowerType::NA;
    // The seat whose art the card shows because it was stolen or swapped from it; none for the owner's own.
    const PlayerData* swapPlayer = nullptr;
    bool cardState = false;      // made playable at the last turn start
    bool countSlot = false;      // a bot panel's slot, which shows how many cards the bot holds
    bool isFtueRunning = false;  // the first card's tip is on the hand
    // The first card's tip on this slot, with the finger on it or not.
    void StartFtueAnimation(bool doAnimate);
    void StopFtueAnimation();
    PlayerController* owner() const { return _playerController; }
    PowerCard& face() const { return *powerCard; }
    engine::Widget rect() const { return engine::Widget(node()); }
    QString countText() const { return powerCount ? powerCount.text() : QString(); }
    float detectionThreshold() const { return _playCardDetectionThreshold; }

protected:
    void Awake() override;
    void Start() override;

private:
    PlayerUI* Panel() const;
    bool IsBot() const;
    void ShowOtherFaces(bool shown) const;
    void ShowCardInfo();
    void LightPlayBox(bool near) const;
    float DistanceToPlayBox() const;
    void PowerAnimation(const engine::Node& copy);
    void DissolveCard(const engine::Node& copy);
    void ReturnFace(const engine::Widget& card);
    void OnAnimationComplete();
    engine::Widget UseButton() const;
    static bool InTutorialMatch();
    // The scripted match's hand: only the taught card shows; Arrows and Revive are taught by dragging.
    void TutorialPowerState(bool isEnable);
    bool DraggedInTutorial() const;
    // The tutorial has Doubler and Release tapped, and no card dragged before its cards are shown.
    bool TutorialRefusesDrag() const;
    static void EndTutorialGreyScale();
    static void LogEvent(const char* event);

    PowerCard* powerCard = nullptr;
    PlayerController* _playerController = nullptr;
    engine::Widget _selectedParent{this, "selectedParent", engine::optional};
    engine::Widget _unSelectedParent{this, "unSelectedParent", engine::optional};
    engine::Group cardInfoGroup{this, "cardInfoGroup", engine::optional};
    engine::Group _playBox{this, "playBox", engine::optional};
    engine::Widget waypoint{this, "waypoint", engine::optional};
    engine::Group backdrop{this, "backdrop", engine::optional};
    engine::Widget flightTarget{this, "flightTarget", engine::optional};
    engine::Label powerCount{this, "powerCount", engine::optional};
    engine::Widget dottedFrame{this, "dottedFrame", engine::optional};
    engine::Tuned<float> _playCardDetectionThreshold{this, "playCardDetectionThreshold", 50};
    engine::Tuned<float> cardPlayendSize{this, "cardPlayendSize", 1.4f};
    engine::Tuned<float> _endSize{this, "endSize", 2.1f};
    engine::Tuned<float> _animationDuration{this, "animationDuration", 0.3f};

    QVector2D _startPos;
    float _startRot = 0;
    int defaultLayer = 0;
    bool _isSelected = false, cardSelected = false, isBeingDragged = false, played = false;
    bool interactable = true;
    int choiceIndex = -1;
    QString useLabel = "Use";
};
