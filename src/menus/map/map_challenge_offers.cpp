// The map's share of the timed challenges: it shows their start popups itself, dimming the map and hiding
// the tab bar while one is open, and offers one by itself now and then.
#include "engine/runtime/node.h"
#include "engine/runtime/widget.h"
#include "engine/time/delay.h"
#include "liveops/challenges/challenge_start_popup.h"
#include "liveops/challenges/challenges.h"
#include "menus/home/main_menu_panel.h"
#include "menus/map/arena_map_screen.h"
#include "shell/user_interface.h"

namespace {

// By its look rather than its activity, which the hub sets again when the map comes up.
void ShowTabBar(bool shown) {
    if (auto* bar = engine::FindFirst<MainMenuPanel>(true)) {
        const engine::Widget panel(bar->node());
        panel.Set("opacity", shown ? 1.0 : 0.0);
        panel.Set("enabled", shown);
    }
}

}  // namespace

void LevelSelectionScreen::TakeOverChallengeOffers(bool take) {
    auto* live = LiveChallenges::instance();
    if (!live) return;
    if (take)
        live->openStartPopup = [self = watch(), this](ChallengeBase& challenge) {
            if (self.Alive())
                OpenChallengeStart(challenge);
            else
                ChallengeStartPopup::Open(challenge);
        };
    else
        live->openStartPopup = &ChallengeStartPopup::Open;
}

void LevelSelectionScreen::OpenChallengeStart(ChallengeBase& challenge) {
    ChallengeStartPopup* popup = ChallengeStartPopup::Open(challenge);
    const bool automatic = std::exchange(autoStartPending, false);
    if (!popup) return;
    popup->onAutoStart = automatic;
    ShowTabBar(false);
    DofadeOnSelection(true);
    popup->onClosed = [self = watch(), this] {
        if (!self.Alive()) return;
        DofadeOnSelection(false);
        ShowTabBar(true);
    };
}

// Tried from two wins on, on visits 1, 5, 9 … of this run: the Rudid run when it is not started and open
// to the player, else the Streak run on the same terms.
void LevelSelectionScreen::ShowChallengePopups() {
    auto* hub = UserInterface::instance();
    auto* live = LiveChallenges::instance();
    if (!hub || !live) return;
    const auto model = hub->runTimeData();
    if (model->totalWins < 2) return;
    if ((hub->menuVisitCount & 3) == 0) {
        ChallengeBase* offer = nullptr;
        if (!live->rudidChallenge.isStarted() && model->totalWins >= live->rudidChallenge.unlockWins)
            offer = &live->rudidChallenge;
        else if (!live->streakChallenge.isStarted() && model->totalWins >= live->streakChallenge.unlockWins)
            offer = &live->streakChallenge;
        if (offer)
            engine::Delay(0.1f,
                          [this, offer] {
                              if (offer->isStarted()) return;
                              autoStartPending = true;
                              offer->StartChallenge();
                              autoStartPending = false;
                          },
                          {.owner = watch(), .clock = engine::Timing::Real});
    }
    hub->menuVisitCount += 1;
}
