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

}  // namespace liveops
