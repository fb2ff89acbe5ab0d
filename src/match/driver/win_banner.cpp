// The tutorial's win banners: after the player's first raid a pennant rises out of every castle, a shaft of
// light falls on it, and the sage speaks of it a second later.
#include "core/audio_controller.h"
#include "engine/core/content.h"
#include "engine/time/delay.h"
#include "engine/time/tween.h"
#include "match/board/cell_handler.h"
#include "match/game_controller.h"
#include "match/player_controller.h"
#include "tutorials/script/ftue_manager.h"

namespace {

// The first delay counts from the start of the rise, the second from its end.
constexpr float kSoundAfter = 0.2f, kLineAfter = 1;

void Play(const char* clip, bool tutorialChannel) {
    AudioController* audio = AudioController::con();
    if (!audio) return;
    if (tutorialChannel)
        audio->PlayFtueGameSFX(engine::LoadClip(clip), false, 1);
    else
        audio->PlayClipOnExtraSource1(engine::LoadClip(clip), false, 1);
}

}  // namespace

// `bannerRising` is set at once and `winBannerShown` only when the rise ends, so a second call
// during the animation is refused as well.
void GameController::ShowWinBanner() {
    if (winBannerShown || bannerRising) return;
    bannerRising = true;
    std::vector<engine::Node3D> castles;
    // Seats without a castle cell are left out.
    for (PlayerController* seat : ActiveSeats())
        if (seat->tolvaneCell) castles.emplace_back(seat->tolvaneCell->node());
    engine::Delay(kSoundAfter, [] { Play("sound/match/dice_button", false); }, {.owner = watch()});
    // The rise lasts `objDropspeed`, 5 by default. The list is captured by value because the
    // animation outlives this call, and OutBack carries `bannerRise` a little past 1 before it
    // settles there.
    engine::Value(watch(), 0.0f, 1.0f, objDropspeed,
                  [castles](const float& rise) {
                      for (const engine::Node3D& castle : castles) castle.Set("bannerRise", rise);
                  })
        .Ease(engine::Ease::OutBack)
        .OnComplete([this, castles] {
            for (const engine::Node3D& castle : castles) castle.Set("bannerBeam", true);
            if (ftueManager) ftueManager->PostTolvaneDiceAvailEvent();
            Play("sound/match/sunbeam", true);
            winBannerShown = true;
            // With the default length the sage's line comes about 6 after the start, 5 for the
            // rise and 1 more.
            engine::Delay(kLineAfter,
                          [this] {
                              if (ftueManager) ftueManager->ShowNextDialogueInViewDelay(0);
                          },
                          {.owner = watch()});
        });
}
