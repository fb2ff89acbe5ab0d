// The HUD's part in a match's opening: it waits hidden under the black cover until the board has landed
// and the title has played, then comes in; and its way out when the match is over.
#include "core/event_manager.h"
#include "engine/time/tween.h"
#include "presentation/banners/coin_counter.h"
#include "presentation/hud/game_hud.h"
#include "presentation/hud/player_ui.h"

namespace {

// Below the screen's edge, by this much past the panel's own height.
constexpr float kPanelDropMargin = 200;
// The groups' fade from clear as the HUD comes in, and to clear as the match ends.
constexpr float kEntranceFade = 0.2f, kResultFade = 0.5f;

void SetPanelDrop(const engine::Widget& panel, float drop) {
    if (panel) panel.Set("entranceDrop", drop);
}

}  // namespace

void GameHUD::HoldForOpening() const {
    if (startCover) {
        startCover.SetActive(true);
        startCover.SetGroupAlpha(1);
        startCover.SetAlpha(1);
    }
    SetPanelDrop(humanPanelNode, kPanelDropMargin + humanPanelNode.size().y());
    for (const engine::Widget& group : uiCanvasGroup) group.SetAlpha(0);
}

void GameHUD::CanvasEntrance(bool bonusLevel) {
    SetPanelDrop(humanPanelNode, 0);
    EventManager::DissolveInWarriorMeshEventCaller();
    for (const engine::Widget& group : uiCanvasGroup) {
        group.KillTweens();
        group.TweenAlpha(1, kEntranceFade);
    }
    if (!bonusLevel) return;
    if (auto* coins = node().top().GetInChildren<CoinCounter>(true)) coins->ShowCounter(true);
}

void GameHUD::ShowAtOnce() const {
    SetPanelDrop(humanPanelNode, 0);
    for (const engine::Widget& group : uiCanvasGroup) group.SetAlpha(1);
}

void GameHUD::FadeOutForResult() const {
    if (human) {
        human->EnableDisabledDice(false, true);
        if (engine::Widget hand = human->handArea()) hand.SetActive(false);
    }
    for (const engine::Widget& group : uiCanvasGroup) {
        group.KillTweens();
        group.TweenAlpha(0, kResultFade).RealTime();
    }
}

void GameHUD::EnableInput(bool on) const {
    engine::Handle(node()).Set("enabled", on);
    if (menu) menu.Set("enabled", on);
}
