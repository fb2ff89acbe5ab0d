// The grey of a match's end: the HUD stops taking taps and, a moment after the result is known, the arena's
// colour drains away under the results.
#include "engine/time/tween.h"
#include "match/game_controller.h"
#include "presentation/effects/graphics_quality.h"
#include "presentation/hud/game_hud.h"

namespace {

// The colour holds for a while after the end, then drains in half a second, on real time.
constexpr float kGreyDelay = 1.5f, kGreyFade = 0.5f;
constexpr const char* kWeight = "greyWeight";

}  // namespace

void GameController::EnableGrayMode(bool isEnable) {
    GraphicsQuality::ApplyWithoutStoring(GraphicsQuality::kLow);
    greyFade.Kill();
    if (!isEnable) {
        if (globalVol) globalVol.Set(kWeight, 0.0);
        return;
    }
    if (GameHUD* hud = GameHUD::instance) hud->EnableInput(false);
    if (!globalVol) return;
    const engine::Widget volume = globalVol;
    greyFade = engine::Value(volume.node().watch(), 0.0f, 1.0f, kGreyFade,
                             [volume](const float& weight) { volume.Set(kWeight, double(weight)); })
                   .Delay(kGreyDelay)
                   .RealTime();
}
