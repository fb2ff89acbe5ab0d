#include "presentation/banners/match_music.h"

#include "core/audio_controller.h"

ENGINE_BEHAVIOUR(MatchMusic);

void MatchMusic::Start() {
    if (auto* audio = AudioController::con()) audio->PlayMusic(MusicEnum::RANDOM);
}

void MatchMusic::OnDestroy() {
    if (auto* audio = AudioController::con()) audio->RefreshMusic(false);
}
