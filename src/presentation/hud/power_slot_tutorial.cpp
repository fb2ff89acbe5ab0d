// The hand in the scripted tutorial match: only the card the script teaches shows, a tap lifts Doubler,
// and Arrows and Revive are taught by dragging them onto the play box, the rest of the HUD greyed.
#include "core/event_manager.h"
#include "engine/time/delay.h"
#include "match/game_controller.h"
#include "presentation/hud/game_hud.h"
#include "presentation/hud/power_card.h"
#include "presentation/hud/power_slot.h"
#include "tutorials/script/ftue_dialogue_view.h"
#include "tutorials/script/ftue_manager.h"

namespace {

constexpr float kLift = 70, kLiftSeconds = 1, kTaughtScale = 1.3f;

}  // namespace

bool PowerSlot::DraggedInTutorial() const {
    return InTutorialMatch() && (powerType == PowerType::Arrows || powerType == PowerType::Revive);
}

bool PowerSlot::TutorialRefusesDrag() const {
    const GameController* match = GameController::instance();
    if (!match || !match->ftueManager || IsBot()) return false;
    return powerType == PowerType::Doubler || powerType == PowerType::Release || !match->isFtueSwipeEnabled;
}

void PowerSlot::EndTutorialGreyScale() {
    if (const GameController* match = GameController::instance(); match && match->ftueManager)
        match->ftueManager->EnableUIGreyScale(false);
    if (GameHUD* hud = GameHUD::instance) hud->StopStroke();
}

void PowerSlot::TutorialPowerState(bool isEnable) {
    powerCard->ToggleCard(isEnable);
    powerCard->cardCanvasGroup().SetLocalScale(1);
    interactable = isEnable;
    // A hidden card lets taps through to the taught one beneath it in the fan.
    rect().Set("enabled", isEnable);
    rect().SetAlpha(isEnable ? 1 : 0);
    if (!isEnable) return;
    if (powerType == PowerType::Arrows) rect().SetAsLastSibling();
    EventManager::PlayerTurnEventCaller();
    if (!DraggedInTutorial()) {
        // A tapped card: the finger leaves the dice for the card once the fan has laid it out.
        engine::Delay(kLiftSeconds,
                      [this] {
                          if (played || !isPlayable() || isSelected()) return;
                          if (GameHUD* hud = GameHUD::instance) hud->PointAt(rect(), 1);
                          if (const GameController* match = GameController::instance();
                              match && match->ftueManager)
                              match->ftueManager->view->HideFinger();
                      },
                      {.owner = watch()});
        return;
    }
    // Once the fan has laid the card out: it rises and grows, and the finger shows the way to the box.
    engine::Delay(kLiftSeconds,
                  [this] {
                      if (played || !isPlayable()) return;
                      rect().TweenScale(kTaughtScale, kLiftSeconds);
                      rect().TweenMoveBy({0, kLift}, kLiftSeconds);
                      if (GameHUD* hud = GameHUD::instance) hud->StrokeFinger(rect());
                  },
                  {.owner = watch()});
}
