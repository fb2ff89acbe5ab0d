#include "presentation/banners/match_music.h"

#include "core/audio_controller.h"
#include "engine/core/clock.h"

ENGINE_BEHAVIOUR(MatchMusic);

namespace {

// Starting a track opens its clip and stores the rotation, a long step for one frame. The set-up's saves land
// two frames after the set-up and the opening's fades and first drawings fill the next, so the music
// starts after them.
constexpr int64_t kFramesAfterOverlays = 5;

}  // namespace

void MatchMusic::Start() {
    playFrame = engine::clock().Frame() + kFramesAfterOverlays;
}

void MatchMusic::Update() {
    if (playFrame == 0 || engine::clock().Frame() < playFrame) return;
    playFrame = 0;
    if (auto* audio = AudioController::con()) audio->PlayMusic(MusicEnum::RANDOM);
}

void MatchMusic::OnDestroy() {
    if (auto* audio = AudioController::con()) audio->RefreshMusic(false);
}
