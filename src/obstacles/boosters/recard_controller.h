#pragma once
// The wild-card booster of the human seat: before any card is played in a turn the player may press the
// button; the narrator says a line and three different kinds from the wild-card table are laid out. Taking
// one spends one booster and puts the card into the hand, playable at once; going back spends nothing and
// leaves the button live. A turn's time-out cancels the offer as the way back does.
#include <QString>
#include <vector>

#include "core/shared_enums.h"
#include "engine/runtime/behaviour.h"
#include "engine/time/routine.h"
#include "obstacles/boosters/booster_views.h"

class PlayerController;

class ReCardController : public engine::Behaviour {
public:
    enum class WildCardState { Enabled = 0, Disabled = 1, Used = 2, Empty = 3 };

    void Init(PlayerController& player);
    void EnableRecard();  // at the human's turn start, when its hand is refreshed
    void DisableRecard();
    void UpdateRecardCount();
    void OnRecardButtonPressed();
    void PlayerSelectedCard(PowerType power);
    void CancelSelection();
    void OnCardSelected(bool isUsed);
    // The end of the human's turn: a wild card taken in it no longer greys the next.
    void ResetRecard();
    // The one-time tip on the button: the tip's finger moves onto it (its continue calls this), and the next
    // press takes it away.
    void PlayFtue();
    void StopFtue();
    bool isFtueRunning = false;

    bool offering() const { return offerOpen; }
    bool locked() const { return isLocked; }
    WildCardState state = WildCardState::Enabled;
    bool recardUsed = false;
    std::vector<PowerType> offered;
    // The narrator's lines, said in turn; the position lives in the player model.
    std::vector<QString> dialogues{"Fate shuffles its deck for you.", "Choose well, the gods are watching.",
                                   "A card from the heavens!", "Even the stars deal cards."};
    ReCardView* view = &silent;

protected:
    // After the match's set-up: the human seat's booster, marked used for the first enabling.
    void Start() override;
    void OnDestroy() override;

private:
    int Count() const;
    bool Unlocked() const;
    bool Tutorial() const;
    QString NextDialogue();
    void EndTip();
    engine::Routine TakeCardAnim(PowerType power);

    PlayerController* playerController = nullptr;
    bool offerOpen = false, isLocked = false;
    bool live = false;  // the button's press opens the offer (else the unavailable reaction)
    ReCardView silent;
};
