// A warrior of the seat has come home: the count of the raid and, when it is complete, the seat's place.
#include <algorithm>

#include "engine/time/delay.h"
#include "match/game_controller.h"
#include "match/match_links.h"
#include "match/player_controller.h"
#include "warriors/warrior_controller.h"

namespace {

constexpr float kMessageDelay = 2.5f, kMessageSeconds = 1.5f, kVictoryDelay = 1.75f, kHudBack = 3;

// The panel's line after an arrival by the seat's warriors and those still out; empty once the raid is
// complete.
QString ArrivalLine(int warriors, int left) {
    if (warriors == 3 && left == 2) return "1 down, 2 to go";
    if (warriors == 3 && left == 1) return "2 down, 1 to go";
    if (warriors == 2 && left == 1) return "1 down, 1 to go";
    return {};
}

}  // namespace

void PlayerController::OnTolvaneComplete() {
    GameController& match = *GameController::instance();
    const int left = int(std::ranges::count_if(warriorControllers, [](const WarriorController* w) {
        return w->state != WarriorState::TolvaneDone;
    }));
    isCompletedTolvane = left == 0;
    if (match.tips) match.tips->OnWarriorHome(*this);
    if (QString line = ArrivalLine(int(warriorControllers.size()), left); !line.isEmpty()) {
        if (playerUI) playerUI->ShowMessage(line, kMessageDelay, kMessageSeconds);
        // The raid's scene is over: what made way for it comes back.
        engine::Delay(kHudBack, [&match] { match.DisableEnableUIOnCapture(true); }, {.owner = match.watch()});
    }
    if (!isCompletedTolvane && !match.ftueManager) return;
    match.rankOrderList.push_back(this);
    if (playerUI) playerUI->ShowRank(int(match.rankOrderList.size()));
    for (WarriorController* w : warriorControllers) w->CleanPowers();
    if (playerUI) playerUI->ShowMessage("Victory", kVictoryDelay, kMessageSeconds);
}
