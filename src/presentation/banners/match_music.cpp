#include "presentation/banners/match_music.h"

#include "core/audio_controller.h"
#include "engine/core/clock.h"

ENGINE_BEHAVIOUR(MatchMusic);

void MatchMusic::Start() {
    playFrame = engine::clock().Frame() + 2;
}

void MatchMusic::Update() {
    if (playFrame == 0 || engine::clock().Frame() < playFrame) return;
    playFrame = 0;
    if (auto* audio = AudioController::con()) audio->PlayMusic(MusicEnum::RANDOM);
}

void MatchMusic::OnDestroy() {
    if (auto* audio = AudioController::con()) audio->RefreshMusic(false);
}
