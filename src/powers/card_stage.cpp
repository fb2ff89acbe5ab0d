#include "powers/card_stage.h"

#include "core/audio_controller.h"
#include "dice/match_dice.h"
#include "engine/audio/audio_clip.h"
#include "match/player_controller.h"
#include "match/player_data.h"
#include "warriors/warrior_controller.h"

namespace {
CardStage fallback;
CardStage* installed = nullptr;
}  // namespace

CardStage& CardStage::current() {
    return installed ? *installed : fallback;
}

void CardStage::Install(CardStage* stage) {
    installed = stage;
}

// The match's die is thrown onto the face, and the seat's roll follows its landing; a seat without one takes
// the face at once.
void CardStage::ThrowFace(PlayerController& seat, int faceIndex) {
    if (auto* dice = dynamic_cast<MatchDice*>(seat.diceController)) return dice->Roll(faceIndex);
    seat.OnDiceRolled(faceIndex, false);
}

void PlayCardSound(const QString& address, bool second) {
    AudioController* audio = AudioController::con();
    if (!audio) return;
    const auto clip = engine::LoadClip(address.toStdString());
    if (second)
        audio->PlayGameSFX1(clip, false);
    else
        audio->PlayGameSFX(clip, false, false);
}

void PlayYes(WarriorController& warrior) {
    const auto* seat = dynamic_cast<const PlayerController*>(warrior.player);
    if (seat && seat->playerData && !seat->playerData->yesSfxClip.isEmpty())
        warrior.PlayOnVoice(seat->playerData->yesSfxClip);
}
