// The map's entrance and selection animations: the leaderboard button's shine, the badges' hops and the rims
// drawing themselves, the glow of a new arena's rim, the finger over a new player's first arena and the
// mandala under the arena last tapped.
#include "engine/time/delay.h"
#include "engine/time/sequence.h"
#include "engine/time/tween.h"
#include "menus/map/arena_map_screen.h"
#include "presentation/effects/common_vfx_effect.h"
#include "shell/user_interface.h"

namespace {

constexpr float kFullTurn = 6.28f;
constexpr float kGlowStartDelay = 1.5f;

}  // namespace

// A band of light runs back across the leaderboard button every few seconds.
void LevelSelectionScreen::SwordButtonShine() {
    engine::KillTweens(node().name());
    if (!leaderboardShineMaterial) return;
    CommonVfxEffect::SetCustomMatPara(leaderboardShineMaterial, "_ShineLocation", 1);
    engine::Sequence(watch())
        .AppendInterval(_shineDelay)
        .Append(engine::To(CommonVfxEffect::MatPara(leaderboardShineMaterial, "_ShineLocation"), 0.0f,
                           leaderBoardShineDuration)
                    .Ease(engine::Ease::Linear))
        .Loops(engine::kForever)
        .Id(node().name());
}

// The map comes in: every badge hops twice, and the arenas fade in as their gold rims draw themselves round,
// from Dandak and Ziruri on after a short wait.
void LevelSelectionScreen::PlayIconAndBorderAnimation() {
    float delay = 0;
    for (const EnvriromentStruct& entry : enviromentStruct) {
        if (entry.arena.battlefield == Battlefield::Dandak || entry.arena.battlefield == Battlefield::Ziruri)
            delay = delayBorder;
        const engine::Widget border(entry.marker.node().Find("arenaBorder" + entry.arena.name));
        const engine::Widget badge(entry.marker.node().Find("arenaStatus" + entry.arena.name));
        if (border) border.Set("fillAmount", 0.0);
        entry.marker.SetAlpha(0);
        if (badge)
            engine::To(badge.anchoredPositionProperty(), QVector2D(0, iconJumpLength), iconAnimDuration)
                .Relative()
                .Loops(2, engine::Loop::Yoyo)
                .RealTime();
        engine::Delay(delay,
                      [this, marker = entry.marker, border] {
                          if (border) border.TweenFill(1, borderAnimDuration).RealTime();
                          if (marker) marker.TweenAlpha(1, borderAnimDuration).RealTime();
                      },
                      {.owner = watch()});
    }
}

// The glowing rim breathes between its two strengths, once the map has settled.
void LevelSelectionScreen::AnimateBorders() {
    engine::KillTweens("BorderGlowAnim");
    if (!borderGlowMat) return;
    CommonVfxEffect::SetCustomMatPara(borderGlowMat, "_AlphaOutlineBlend", bordermatMaxValue);
    engine::To(CommonVfxEffect::MatPara(borderGlowMat, "_AlphaOutlineBlend"), bordermatMinValue.get(),
               borderMatAnimDuration)
        .Ease(engine::Ease::InOutSine)
        .Delay(kGlowStartDelay)
        .Loops(engine::kForever, engine::Loop::Yoyo)
        .RealTime()
        .Id("BorderGlowAnim");
}

// The finger pulses over the arena to play first; the arena that opens next glows while no match is won.
void LevelSelectionScreen::ShowFingerAnim(const engine::Widget& rect) {
    rect.TweenScale(1.2f, 0.5f).Ease(engine::Ease::Linear).Loops(engine::kForever, engine::Loop::Yoyo);
    if (UserInterface::instance()->runTimeData()->totalWins != 0) return;
    for (EnvriromentStruct& entry : enviromentStruct)
        if (entry.arena.battlefield == Battlefield::Dandak) entry.borderGlow = true;
}

void LevelSelectionScreen::OnLevelSelected() {
    for (const EnvriromentStruct& entry : enviromentStruct)
        entry.marker.Set("selected", entry.levelButton.object() == _selectedButton.object());
}

void LevelSelectionScreen::SpinMandala() {
    if (!mandalaMat) return;
    mandalaMat.KillTweens(false);
    CommonVfxEffect::SetCustomMatPara(mandalaMat, "_RotateUvAmount", 0);
    engine::To(CommonVfxEffect::MatPara(mandalaMat, "_RotateUvAmount"), kFullTurn, mandalaSpinDuraition)
        .Ease(engine::Ease::Linear)
        .Loops(engine::kForever);
}
