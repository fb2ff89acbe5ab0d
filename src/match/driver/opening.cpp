// The new match's opening: the screen is held black for a while, then clears on a board whose track hovers
// above it; a landing blast shakes the camera, the track and the warriors slide down into place, the title
// banner plays, the HUD comes in and the first turn follows. The tutorial match opens as its script shows it.
#include <algorithm>
#include <set>
#include <vector>

#include "core/audio_controller.h"
#include "core/constant_vars.h"
#include "core/event_manager.h"
#include "engine/core/content.h"
#include "engine/runtime/node3d.h"
#include "engine/time/delay.h"
#include "engine/time/tween.h"
#include "match/board/cell_handler.h"
#include "match/game_controller.h"
#include "match/player_controller.h"
#include "match/turn_counter.h"
#include "presentation/hud/game_hud.h"
#include "warriors/warrior_controller.h"

namespace {

// The landing's camera shake: duration, strength, vibrato and randomness.
constexpr float kShakeDuration = 0.45f, kShakeStrength = 0.25f, kShakeRandomness = 100;
constexpr int kShakeVibrato = 20;
constexpr float kShunkAfter = 0.4f, kExpansionAfter = 0.5f, kThudAfter = 0.25f;
// The tutorial's opening: the wait before the screen clears, and from there to the HUD's entrance.
constexpr float kTutorialFadeInDelay = 0.75f, kTutorialSequenceDelay = 1.25f;

// Base and castle cells stay where they are; the rest of the track slides.
bool Slides(const CellHandler& cell) {
    return cell.type != CellType::BASE && cell.type != CellType::TOLVANE;
}

void Play(void (AudioController::*channel)(const AudioController::Clip&, bool, float), const char* clip) {
    if (AudioController* audio = AudioController::con()) (audio->*channel)(engine::LoadClip(clip), false, 1);
}

// A node held above its place, and the place it slides back down to.
struct Drop {
    engine::Node3D node;
    QVector3D rest;
};

}  // namespace

void GameController::PrepareForAnimation(const CellPath& boardCells) {
    const float speed = std::max(0.01f, ConstantVars::DEFAULT_SPEED());
    const float handOff = isBonusLevel ? 3 : 1;
    if (ftueManager) {
        // The tutorial clears the screen at once and shows the warriors and the board itself: its first turn
        // follows the HUD's entrance, and the sage speaks as the board rises.
        engine::Delay(kTutorialFadeInDelay + kFadeIn,
                      [this, speed] {
                          GameStarted = true;
                          ShowSeatsProgress();
                          if (tips) tips->OnGameStarted();
                          engine::Delay(kTutorialSequenceDelay + kHudEntrance / speed,
                                        [this] {
                                            canCollectCoin = true;
                                            OnAnimationseqComplete();
                                        },
                                        {.owner = watch()});
                      },
                      {.owner = watch()});
        return;
    }
    // A new player's first match keeps the round counter back until the first roll.
    if (TurnCounter* rounds = TurnCounter::instance();
        rounds && tips && tips->enabled() && !tips->done(kFirstRollTip))
        rounds->SetShown(false);
    OpeningSlides(boardCells);
    // The HUD holds the screen black while the board waits above it out of sight.
    engine::Delay(kFadeInDelay,
                  [] {
                      if (GameHUD* hud = GameHUD::instance) hud->GameStartFadeIn();
                  },
                  {.owner = watch()});
    engine::Delay(kFadeInDelay + kFadeIn,
                  [this] {
                      GameStarted = true;
                      ShowSeatsProgress();
                      if (tips) tips->OnGameStarted();
                      if (AudioController* audio = AudioController::con())
                          audio->PlayGameSFX(engine::LoadClip("sound/match/entrance_blast"), false, false);
                      engine::Delay(
                          kShunkAfter,
                          [] { Play(&AudioController::PlayClipOnTurnTextSource, "sound/match/shunk"); },
                          {.owner = watch()});
                      EventManager::OnDiceValue6EventCaller(kShakeDuration, kShakeStrength, kShakeVibrato,
                                                            kShakeRandomness);
                  },
                  {.owner = watch()});
    const float banner = kFadeInDelay + kFadeIn + kSequenceDelay + (objDropspeed + kBannerWait) / speed;
    engine::Delay(banner,
                  [this] {
                      EventManager::WordCollisionTextAnimEventCaller();
                      engine::Delay(
                          kThudAfter,
                          [] { Play(&AudioController::PlayClipOnExtraSource1, "sound/match/thud"); },
                          {.owner = watch()});
                  },
                  {.owner = watch()});
    // The cameras already stand in their start pose, so the pause that would turn them there only waits: a
    // return to the same pose would snap back a swipe made as the first turn begins.
    const float camera = banner + kCameraPause / speed;
    engine::Delay(camera,
                  [this] {
                      if (GameHUD* hud = GameHUD::instance) hud->CanvasEntrance(isBonusLevel);
                  },
                  {.owner = watch()});
    engine::Delay(camera + kHudEntrance / speed + handOff,
                  [this] {
                      canCollectCoin = true;
                      OnAnimationseqComplete();
                  },
                  {.owner = watch()});
}

// Every sliding cell and every warrior waits above its place, out of sight, and slides down onto it after
// the landing, all together; the cells' spreading sounds half a second in.
void GameController::OpeningSlides(const CellPath& boardCells) {
    std::vector<Drop> cells, warriors;
    // Seats that share one track list its cells once each.
    std::set<const CellHandler*> seen;
    for (CellHandler* cell : boardCells)
        if (cell && Slides(*cell) && seen.insert(cell).second)
            cells.push_back({engine::Node3D(cell->node()), {}});
    for (PlayerController* seat : ActiveSeats())
        for (WarriorController* warrior : seat->warriorControllers)
            if (warrior->warriorModel) warriors.push_back({warrior->warriorModel, {}});
    for (Drop& drop : cells) {
        drop.rest = drop.node.localPosition();
        drop.node.SetLocalPosition(drop.rest + QVector3D(0, kCellLift, 0));
    }
    for (Drop& drop : warriors) {
        drop.rest = drop.node.localPosition();
        drop.node.SetLocalPosition(drop.rest + QVector3D(0, kWarriorLift, 0));
    }
    const float speed = std::max(0.01f, ConstantVars::DEFAULT_SPEED());
    engine::Delay(kFadeInDelay + kFadeIn + kSequenceDelay,
                  [this, cells, warriors, speed] {
                      for (const std::vector<Drop>* list : {&cells, &warriors})
                          for (const Drop& drop : *list)
                              if (drop.node) drop.node.TweenLocalPosition(drop.rest, objDropspeed);
                      engine::Delay(
                          kExpansionAfter / speed,
                          [] { Play(&AudioController::PlayClipOnExtraSource, "sound/match/cell_expand"); },
                          {.owner = watch()});
                  },
                  {.owner = watch()});
}
