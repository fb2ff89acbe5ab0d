/*
 * Ties the mid-match advertisement to a HUD button and decides when to offer it. Begin must run at
 * each match's start, as it resets the schedule and starts the load that Poll later depends on.
 */
#include "liveops/midgame/mid_game_offer.h"

#include <algorithm>

#include "liveops/google_ad_manger.h"
#include "shell/user_interface.h"

MidGameOfferLink& MidGameOfferLink::Get() {
    static MidGameOfferLink link;
    return link;
}

namespace liveops {

void PrepareMidGameOffer() {
    if (auto* ads = GoogleAdManger::instance()) ads->Run(ads->LoadMidGameInterAD());
}

bool OfferMidGameAd() {
    auto* ads = GoogleAdManger::instance();
    const auto& show = MidGameOfferLink::Get().showOfferButton;
    if (!ads || !ads->CanShowMidGameInterstitial() || !show) return false;
    show([] {
        if (auto* hub = UserInterface::instance()) hub->ShowPopup(ScreenNames::MidGameAdpopup, {}, false);
    });
    return true;
}

void MidGameOfferSchedule::Begin(bool tutorial, int totalWins) {
    eligible = !tutorial && totalWins > kWinsBeforeOffers;
    done = false;
    if (eligible) PrepareMidGameOffer();
}

void MidGameOfferSchedule::Poll(int currentTurn, int maxTurns) {
    // The second half starts at maxTurns / 2 + 1, so 10 turns give turn 6 and 7 turns give turn 4;
    // a very short match still waits for turn 2.
    if (!eligible || done || currentTurn < std::max(2, maxTurns / 2 + 1)) return;
    // A failed offer leaves `done` false, so the next poll tries again.
    done = OfferMidGameAd();
}

}  // namespace liveops
