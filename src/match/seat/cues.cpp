// The seat's own cues: idle faces, the turn look of its panel, its warriors' voices and the castle tap.
#include <optional>

#include "core/audio_controller.h"
#include "core/event_manager.h"
#include "match/game_controller.h"
#include "match/match_links.h"
#include "match/player_controller.h"
#include "match/player_data.h"
#include "warriors/warrior_animation.h"
#include "warriors/warrior_controller.h"

void PlayerController::PickIdleBlendShapeAnimation(float /*delay*/) {
    for (WarriorController* w : warriorControllers)
        if (w->warriorAnimation) w->warriorAnimation->ResetToIdleAnimation();
}

void PlayerController::ColorBlinkMore() {
    if (playerUI) playerUI->SetTurnLook(true);
}

// A warrior's voice: entry i of the audio hub's list for the seat's warrior.
void PlayerController::SetWarriorAudioSource(int index) {
    AudioController* audio = AudioController::instance();
    if (!audio || !playerData) return;
    std::vector<engine::AudioSource*>* list = nullptr;
    switch (playerData->warriorType) {
        case WarriorType::Red:
        case WarriorType::Brown:
        case WarriorType::Grey: list = &audio->duryoudhanSources; break;
        case WarriorType::Green:
        case WarriorType::NavyBlue: list = &audio->gandhariSources; break;
        case WarriorType::Yellow:
        case WarriorType::Purple:
        case WarriorType::White:
        case WarriorType::Pink: list = &audio->draupadiSources; break;
        case WarriorType::NA: return;
        default: list = &audio->arjunSources; break;
    }
    WarriorController* warrior = warriorControllers.at(size_t(index));
    if (size_t(index) < list->size()) warrior->warriorAudioSource = (*list)[size_t(index)];
}

// A tap on the human's castle during its own turn repeats what the turn asks of it.
void PlayerController::CastleClicked() {
    GameController* match = GameController::instance();
    if (!match || WarriorSeat::isBot || match->GetCurrentPlayer() != this || match->isSwipeActive()) return;
    std::optional<DialougeType> line;
    switch (match->runningPrompt) {
        case PromptType::UseCardOrDice: line = DialougeType::UserUseCardOrDice; break;
        case PromptType::UseDice: line = DialougeType::UserUseDice; break;
        case PromptType::SelectWarrior: line = DialougeType::UserSelectWarrior; break;
        case PromptType::UsePower: line = DialougeType::UsePower; break;
        case PromptType::Moving: line = DialougeType::Moving; break;
        default: break;
    }
    if (line) EventManager::UserdialougeTextAnimEventCaller(*line, QString(), -1);
}
