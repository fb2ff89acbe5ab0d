// The seat panel's developer keys for the cards of its hand.
#include "core/audio_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/runtime/input.h"
#include "presentation/hud/player_ui.h"
#include "presentation/hud/power_card.h"
#include "presentation/hud/power_slot.h"

namespace {

constexpr int kSlotKeys[] = {Qt::Key_Q, Qt::Key_W, Qt::Key_E, Qt::Key_R, Qt::Key_T, Qt::Key_Y};

}  // namespace

void PlayerUI::KeyboardMapping() {
    for (int s = 0; s < int(std::size(kSlotKeys)); ++s) {
        if (!engine::KeyPressed(kSlotKeys[s])) continue;
        PowerSlot* slot = s < int(playerPowers.size()) ? playerPowers[size_t(s)] : nullptr;
        if (slot && slot->face().isPlayable()) {
            selectedCard = s;
            slot->PowerCardClicked();
            slot->SetInfoAlpha(1);
        } else if (AudioController* audio = AudioController::con()) {
            audio->PlayFtueGameSFX(engine::LoadClip("sound/ui/locked"), false, 1);
        }
        break;
    }
    if (selectedCard >= int(playerPowers.size())) return;
    PowerSlot* slot = playerPowers[size_t(selectedCard)];
    // Only a lifted card is played, as its Use button would: a greyed one, or one outside the turn, stays.
    if (engine::KeyPressed(Qt::Key_Space) && slot->isSelected()) slot->PlaySelectedCard();
    // Escape puts the lifted card down, as its close button would, and hides its text and buttons.
    if (engine::KeyPressed(Qt::Key_Escape) && slot->isSelected()) {
        slot->UnSelectCard();
        slot->SetInfoAlpha(0);
    }
}
