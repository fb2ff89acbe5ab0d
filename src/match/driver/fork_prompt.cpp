// The fork prompt: a warrior at a fork asks its owner where to go. On Sprint and Collision2P every seat's
// control answers with its direction; elsewhere the controls of the seats waiting for their turn answer
// with their castle as the new target.
#include "engine/time/delay.h"
#include "match/game_controller.h"
#include "match/match_links.h"
#include "match/player_controller.h"

namespace {

constexpr float kControlShowDelay = 1;

}  // namespace

void GameController::DirectionInit(WarriorSeat& seat, std::function<void(WarriorSeat*, int)> answer) {
    // The question runs on the asking player's turn clock, which the tap on the warrior stopped: left
    // unanswered, the turn times out as any other choice does, and the timeout takes the controls away.
    if (auto* asker = dynamic_cast<PlayerController*>(&seat);
        asker && !asker->isBot(false) && asker->playerUI)
        asker->playerUI->ResumeTimer();
    auto shared = std::make_shared<std::function<void(WarriorSeat*, int)>>(std::move(answer));
    auto onClick = [this, shared](PlayerController* clicked, int direction) {
        DirectionReset();
        (*shared)(clicked, direction);
    };
    if (layout == LayoutType::Collision2P || layout == LayoutType::Sprint) {
        for (PlayerController* s : ActiveSeats()) s->DirectionInit(onClick);
        return;
    }
    for (PlayerController* s : currentPlayingPlayers)
        if (s->userId != seat.userId) s->DirectionInit(onClick);
}

void GameController::DirectionReset() {
    for (PlayerController* s : ActiveSeats()) s->EnableDirection(false);
}

PlayerController* GameController::GetUser() const {
    for (PlayerController* seat : ActiveSeats())
        if (!seat->isPlayerBot()) return seat;
    return nullptr;
}

void PlayerController::DirectionInit(DirectionAnswer onDirectionClick) {
    directionAnswer = std::move(onDirectionClick);
    engine::Delay(kControlShowDelay, [this] { EnableDirection(true); }, {.owner = watch()});
}

void PlayerController::EnableDirection(bool isEnable) {
    directionShown = isEnable;
    if (!isEnable) directionAnswer = nullptr;
    if (playerUI) playerUI->ShowDirection(isEnable);
}

void PlayerController::OnDirectionClicked() {
    if (!directionAnswer) return;
    DirectionAnswer answer = directionAnswer;
    answer(this, direction);
}
