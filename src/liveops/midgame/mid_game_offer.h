#pragma once
// The offer of an advertisement in the middle of a match. The match HUD may host a button for it: it
// installs `showOfferButton`, which the economy calls with the action that opens the offer when one can be
// made (the mid-match unit loaded, and advertisements neither removed nor absent from the edition). Until
// the HUD installs it, nothing is shown.
#include <functional>

struct MidGameOfferLink {
    std::function<void(std::function<void()> openOffer)> showOfferButton;
    static MidGameOfferLink& Get();
};

namespace liveops {

// Loads the mid-match unit, so that an offer can be made later in the match.
void PrepareMidGameOffer();
// Offers the advertisement through the HUD's button when one can be shown; false when none can.
bool OfferMidGameAd();

// When a match makes the offer: once, from the first turn of its second half, and only for a player past
// the first few wins and outside the tutorial match. The match's HUD drives it.
class MidGameOfferSchedule {
public:
    static constexpr int kWinsBeforeOffers = 3;
    // At the match's start: loads the unit when this match will make the offer.
    void Begin(bool tutorial, int totalWins);
    // Each frame of the match: makes the offer once its turn has come and an advertisement can be shown.
    void Poll(int currentTurn, int maxTurns);
    bool offered() const { return done; }

private:
    bool eligible = false;
    bool done = false;
};

}  // namespace liveops
