#pragma once
// The re-roll booster: the gate between the die's landing and the roll's result for every seat. After the
// human's die touches down, a re-roll button is offered under the dice for `fadeOutDuration` seconds; a press
// spends one re-roll, a mace smashes the die and the dice are thrown again with the re-roll weighting. A roll
// is re-rolled once; an extra roll of the same turn gets its own offer. With several movers the warriors may
// be picked while the offer runs (which ends it); with one or none the result waits for the offer.
#include "engine/runtime/behaviour.h"
#include "engine/runtime/fields.h"
#include "obstacles/boosters/booster_views.h"

class GameController;
class MatchDice;
class PlayerController;

class ReRollController : public engine::Behaviour {
public:
    // Takes over the dice's landings.
    void Attach(MatchDice& dice, GameController& match);

    void EnableReRoll();  // the die touched the board
    void DisableReRoll();
    void SetReRollToUnavail();  // a warrior was chosen while the offer ran
    void OnReRollButtonPressed(int cheat = -1);
    void ReRollDice();  // the mace has struck: throw again
    void UpdateReRollCount();
    void UpdateReRollText(bool isUsed);
    // The one-time tip's hand-off: the finger on the button, whose countdown starts only now.
    void PlayFtue();

    bool isFtueRunning = false;

    bool offering() const { return offerRunning; }
    bool reRollLocked = false;
    bool isCheatReRollActive = false;
    ReRollView* view = &silent;

    // The offer's length; shorter than a move and a throw, so the next throw never meets an old offer.
    engine::Tuned<float> fadeOutDuration{this, "fadeOutDuration", 2.5f};
    // The offer that the one-time tip points at runs longer, so that the player can read the finger first.
    engine::Tuned<float> tipOfferDuration{this, "tipOfferDuration", 8.0f};
    static constexpr const char* kTimerId = "REROLLTIMER";

protected:
    void OnDestroy() override;

private:
    PlayerController* Current() const;
    bool Unlocked() const;
    int Count() const;
    void Complete();
    void StartOffer();
    void EndOffer();
    void RunCountdown(float seconds);
    bool RaiseTip();
    void StopFtue();

    MatchDice* dice = nullptr;
    GameController* match = nullptr;
    bool offerRunning = false;
    bool tipHeld = false;  // the tip's box is up: the countdown waits for its continue
    float fill = 0;
    ReRollView silent;
};
