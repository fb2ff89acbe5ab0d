#pragma once
// The targets of a card that needs one: a bobbing arrow over each candidate warrior (Bulldoze, Crush,
// Freeze), or the lit avatars of the candidate opponents (Backwards). A tap on an arrow reaches the card
// through the warrior; a tap on an avatar plays the card on that seat. Arrows follow every change of view.
// It also lays out Cheatdice's six faces for a human holder. The HUD installs it as the cards' stage.
#include <vector>

#include "engine/runtime/behaviour.h"
#include "engine/runtime/fields.h"
#include "engine/runtime/node3d.h"
#include "engine/runtime/templates.h"
#include "engine/runtime/widget.h"
#include "powers/card_stage.h"

class PlayerController;
class WarriorController;

class SelectionManager : public engine::Behaviour, public CardStage {
public:
    void ShowWarriorTargets(const std::vector<WarriorController*>& warriors) override;
    void ShowSeatTargets(const std::vector<PlayerController*>& seats, PowerType card) override;
    void DestroySelectionArrows() override;
    void ShowFacePanel(PlayerController& holder) override;
    void HideFacePanel() override;
    bool facePanelOpen() const { return bool(facePanel); }
    // Closes an open seat choice: the avatars go dark and a later tap on one does nothing.
    void CancelSeatChoice();

    void UpdateWarriorArrows();
    int arrowCount() const { return int(arrows.size()); }
    const std::vector<engine::Widget>& warriorArrows() const { return arrowWidgets; }

    // Where the camera shows a world point on the canvas.
    QVector2D CanvasPoint(QVector3D world) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct SelectionArrowData {
        engine::Widget selectioArrow;
        WarriorController* selectionWarrior = nullptr;
    };
    void PlaceArrow(SelectionArrowData& arrow);
    void PickSeat(PlayerController* seat, PowerType card, int choice);

    engine::TemplateRef selectionArrowPrefab{this, "selectionArrowPrefab"};
    engine::TemplateRef facePanelPrefab{this, "facePanelPrefab"};
    engine::Tuned<float> facePanelFade{this, "facePanelFade", 1};
    engine::Widget facePanel;
    // The camera that draws the board now: the arena's, which the view button switches; else the one given.
    engine::Camera LiveCamera() const;
    engine::Camera camera{this, "camera", engine::optional};
    engine::Handle arena{this, "arena", engine::optional};
    engine::Tuned<QVector2D> selectionOffset{this, "selectionOffset", QVector2D(0, 90)};
    engine::Tuned<float> aniamtionEndPos{this, "aniamtionEndPos", 22};
    engine::Tuned<float> animationDuration{this, "animationDuration", 0.5f};
    std::vector<SelectionArrowData> arrows;
    std::vector<engine::Widget> arrowWidgets;
    std::vector<PlayerController*> seatCandidates;
    int choiceNumber = 0;  // a pick belongs to the choice it was offered in
};
