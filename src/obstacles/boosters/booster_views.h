#pragma once
// What the boosters ask of the HUD: the re-roll button under the dice and the human panel's counter and buy
// badge. The HUD installs its own view; the default shows nothing, so a board without a HUD still plays and
// the offer still times out and hands the roll on.
#include <functional>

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
    // The press of the button; the view calls it.
    std::function<void()> pressed;
};
