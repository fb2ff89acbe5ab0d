// Cheatdice's panel of six faces for a human holder: it fades in over the board, the holder's turn timer
// runs again once it shows, and the first tap on a face throws that face. A run-out timer closes it.
#include "engine/runtime/controls.h"
#include "match/player_controller.h"
#include "powers/power_base.h"
#include "powers/target_cards.h"
#include "presentation/hud/player_ui.h"
#include "presentation/hud/selection_manager.h"

namespace {

constexpr int kFaces = 6;
constexpr float kAppearAfter = 0.001f;
const QVector2D kPanelPlace(0, 120);

void ChooseFace(int face) {
    if (auto* card = dynamic_cast<CheatdicePower*>(PowerAsset(PowerType::Cheatdice))) card->FaceChosen(face);
}

}  // namespace

void SelectionManager::ShowFacePanel(PlayerController& holder) {
    HideFacePanel();
    engine::Widget panel(facePanelPrefab.Instantiate(node()));
    facePanel = panel;
    panel.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    panel.SetPivot({0.5f, 0.5f});
    panel.SetAnchoredPosition(kPanelPlace);
    panel.SetAlpha(0);
    for (int face = 0; face < kFaces; ++face) {
        engine::Button button(panel.node().Find(QString("cheatFace%1").arg(face)));
        button.AddListener(
            [this, face] {
                if (!facePanel) return;  // a second tap before the panel is gone throws nothing
                ChooseFace(face);
            },
            panel.node().watch());
    }
    PlayerUI* timer = dynamic_cast<PlayerUI*>(holder.playerUI);
    const engine::Watch timerAlive = timer ? timer->watch() : engine::Watch();
    panel.TweenAlpha(1, facePanelFade).Delay(kAppearAfter).OnComplete([timer, timerAlive] {
        if (timerAlive.Alive()) timer->ResumeTimer();
    });
}

void SelectionManager::HideFacePanel() {
    if (!facePanel) return;
    facePanel.node().Destroy();
    facePanel = {};
}
