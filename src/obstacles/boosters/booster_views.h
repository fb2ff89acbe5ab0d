#pragma once
// What the boosters ask of the HUD: the re-roll button under the dice and the human panel's counter and buy
// badge. The HUD installs its own view; the default shows nothing, so a board without a HUD still plays and
// the offer still times out and hands the roll on.
#include <QString>
#include <functional>
#include <vector>

#include "core/shared_enums.h"

class ReRollView {
public:
    virtual ~ReRollView() = default;
    // The button under the dice: shown or hidden, and taking taps or not; `fill` is the countdown (1 to 0).
    virtual void ShowButton(bool /*shown*/, bool /*clickable*/) {}
    virtual void SetFill(float /*fill*/) {}
    virtual void ShowGlow(bool /*shown*/) {}
    // "x" and the wallet's count on the button and the human's panel; the buy badge when it is empty.
    virtual void SetCount(int /*count*/) {}
    virtual void ShowBuy(bool /*shown*/) {}
    // The panel's reaction to a press with nothing left: the purchase opens.
    virtual void Unavailable() {}
    // The tip's finger pulsing on the button, which stands out of a darkened HUD; or neither.
    virtual void PointAtButton(bool /*shown*/) {}
    // The press of the button; the view calls it.
    std::function<void()> pressed;
};

// The human panel's wild-card button, its count and purchase shortcut, the narrator and the three offered
// cards.
class ReCardView {
public:
    virtual ~ReCardView() = default;
    enum class Look { Hidden, Greyed, Live, Empty };
    virtual void ShowLook(Look /*look*/) {}
    virtual void SetCount(int /*count*/) {}
    // The narrator's line and the feather flying to it (true), or back to the button (false).
    virtual void Narrate(const QString& /*line*/, bool /*shown*/) {}
    // The three cards to take one of, with a way back; closed again when the offer ends.
    virtual void Offer(const std::vector<PowerType>& /*kinds*/) {}
    virtual void CloseOffer() {}
    // The taken card moving into the hand, which then shows its playable cards again.
    virtual void TakeCard(PowerType /*kind*/) {}
    virtual void RefreshHand() {}
    // The panel's reaction to the greyed or empty button: the unavailable label, or the purchase.
    virtual void Unavailable() {}
    // The tip's finger pulsing on the button, which stands out of a darkened HUD; or neither.
    virtual void PointAtButton(bool /*shown*/) {}
    // The press of the button; the view calls it.
    std::function<void()> pressed;
};
