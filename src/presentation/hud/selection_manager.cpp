/*
 * Puts the targets of a card on screen and passes the player's tap on. Warrior targets get one
 * arrow each, whose tap goes straight to the warrior; seat targets get a button on their panel,
 * whose tap comes back here and is forwarded to the card code. Arrows are placed by projecting
 * world points through the live camera, and are placed and ordered again whenever the indicator
 * event fires. A running choice number ties each seat button to the choice that offered it, so
 * opening or cancelling a choice makes earlier buttons void.
 */
#include "presentation/hud/selection_manager.h"

#include <algorithm>

#include "core/event_manager.h"
#include "engine/runtime/controls.h"
#include "engine/time/tween.h"
#include "match/game_controller.h"
#include "match/player_controller.h"
#include "powers/handler/card_hud.h"
#include "powers/power_cards.h"
#include "presentation/hud/player_ui.h"
#include "warriors/warrior_controller.h"

ENGINE_BEHAVIOUR(SelectionManager);

namespace {

// Used both to place an arrow and to measure its depth, so the two agree; a warrior without an
// indicator parent is marked at its own position.
QVector3D MarkerAnchor(const WarriorController& warrior) {
    return warrior.selectionIndicatorParent ? warrior.selectionIndicatorParent.position()
                                            : warrior.self().position();
}

void ResumeCurrentTimer() {
    const GameController* match = GameController::instance();
    PlayerController* seat = match ? match->GetCurrentPlayer() : nullptr;
    if (seat && seat->playerUI) seat->playerUI->ResumeTimer();
}

// Null for a missing seat or a panel of another type; callers then skip that seat.
PlayerUI* PanelOf(const PlayerController* seat) {
    return seat ? dynamic_cast<PlayerUI*>(seat->playerUI) : nullptr;
}

}  // namespace

// A stand-in that a tool or a test installed before the level came keeps its place.
void SelectionManager::OnEnable() {
    // The current stage is returned as a reference, so it cannot be tested for null. Installing
    // null for a moment reveals the default stage to compare with. If the default or this object
    // was installed, this object takes the place; any other stage is put back.
    CardStage* installed = &CardStage::current();
    CardStage::Install(nullptr);
    CardStage* none = &CardStage::current();
    CardStage::Install(installed == none || installed == this ? static_cast<CardStage*>(this) : installed);
}

void SelectionManager::OnDisable() {
    // Only its own installation is withdrawn, so a stage that someone else put in place survives.
    if (&CardStage::current() == this) CardStage::Install(nullptr);
    EventManager::SetIndicatorPositionEvent.Unsubscribe(this, &SelectionManager::UpdateWarriorArrows);
}

void SelectionManager::OnDestroy() {
    if (&CardStage::current() == this) CardStage::Install(nullptr);
}

engine::Camera SelectionManager::LiveCamera() const {
    // The arena's camera is read afresh on each call, so a switch of view is picked up without
    // keeping a copy here.
    if (arena)
        if (auto* live = arena.Get("camera").value<QObject*>()) return engine::Camera(engine::Node(live));
    return camera;
}

QVector2D SelectionManager::CanvasPoint(QVector3D world) const {
    const engine::Camera live = LiveCamera();
    // With no camera at all the point is the canvas origin (0, 0).
    if (!live) return {};
    const QVector3D p = live.WorldToCanvas(world);
    return {p.x(), p.y()};
}

void SelectionManager::ShowWarriorTargets(const std::vector<WarriorController*>& warriors) {
    DestroySelectionArrows();
    for (WarriorController* warrior : warriors) {
        if (!warrior) continue;
        engine::Button arrow(selectionArrowPrefab.Instantiate(node()));
        arrow.AddListener([warrior] { warrior->OnWarriorClicked(); }, warrior->watch());
        engine::Label(arrow.node().Find("arrowText")).SetText("!");
        arrows.push_back({arrow, warrior});
        PlaceArrow(arrows.back());
    }
    // The arrows were placed one by one above; this pass also sets their drawing order and fills
    // the widget list.
    UpdateWarriorArrows();
    EventManager::SetIndicatorPositionEvent.Subscribe(this, &SelectionManager::UpdateWarriorArrows);
    ResumeCurrentTimer();
}

void SelectionManager::PlaceArrow(SelectionArrowData& arrow) {
    if (!arrow.selectionWarrior) return;
    engine::Widget w = arrow.selectioArrow;
    // The bob is relative and endless, so it is stopped and the position set afresh before a new
    // one starts; otherwise repeated calls would stack bobs. With the default values, an anchor at
    // (400, 300) puts the arrow at (400, 390), and it swings to (400, 412) and back.
    w.KillTweens();
    w.SetPosition(CanvasPoint(MarkerAnchor(*arrow.selectionWarrior)) + selectionOffset.get());
    w.TweenMoveBy({0, aniamtionEndPos}, animationDuration).Loops(engine::kForever, engine::Loop::Yoyo);
}

// Every arrow placed again, the one over the warrior nearest the camera drawn on top.
void SelectionManager::UpdateWarriorArrows() {
    const engine::Camera live = LiveCamera();
    const QVector3D eye = live ? live.position() : QVector3D();
    for (SelectionArrowData& arrow : arrows) {
        PlaceArrow(arrow);
        if (arrow.selectionWarrior)
            arrow.selectionWarrior->DistanceToCam = (MarkerAnchor(*arrow.selectionWarrior) - eye).length();
    }
    std::vector<SelectionArrowData*> order;
    for (SelectionArrowData& arrow : arrows) order.push_back(&arrow);
    // Farthest first, because each arrow is then moved to the end of the sibling list and the last
    // one is drawn on top. Distances 12, 5 and 9 are handled as 12, 9, 5. The stable sort keeps
    // equal distances in list order, so they do not swap from call to call.
    std::ranges::stable_sort(order, [](const SelectionArrowData* a, const SelectionArrowData* b) {
        return a->selectionWarrior->DistanceToCam > b->selectionWarrior->DistanceToCam;
    });
    for (SelectionArrowData* arrow : order) arrow->selectioArrow.SetAsLastSibling();
    // Filled in the order the warriors were given, not in drawing order.
    arrowWidgets.clear();
    for (SelectionArrowData& arrow : arrows) arrowWidgets.push_back(arrow.selectioArrow);
}

void SelectionManager::ShowSeatTargets(const std::vector<PlayerController*>& seats, PowerType card) {
    CancelSeatChoice();
    // The cancel above raises the number once and this raises it again, so a first choice gets 2
    // and the next 4. A late tap that still carries 2 is then ignored by PickSeat.
    const int choice = ++choiceNumber;
    seatCandidates = seats;
    for (PlayerController* seat : seats)
        if (PlayerUI* panel = PanelOf(seat))
            panel->ShowTargetButton([this, seat, card, choice] { PickSeat(seat, card, choice); });
    ResumeCurrentTimer();
}

// A pick counts once, and only for the choice it was offered in.
void SelectionManager::PickSeat(PlayerController* seat, PowerType card, int choice) {
    if (choice != choiceNumber || seatCandidates.empty()) return;
    // The choice is closed before the card is played, since playing it may open a new choice that
    // a later cancel would wipe out.
    CancelSeatChoice();
    // A current CardPlays takes the pick; the match's own card handler is the fallback when there
    // is none.
    if (CardPlays* plays = CardPlays::current()) return plays->SeatChosen(*seat);
    GameController* match = GameController::instance();
    if (auto* cards = match ? dynamic_cast<PowerCards*>(match->powerupHandle) : nullptr)
        cards->PlayOnSeat(card, *seat);
}

void SelectionManager::CancelSeatChoice() {
    // Raised even when no choice is open, which is harmless since the number is only compared for
    // equality.
    ++choiceNumber;
    for (PlayerController* seat : seatCandidates)
        if (PlayerUI* panel = PanelOf(seat)) {
            panel->HideTargetButton();
            panel->FadeUIDetails(true);
        }
    seatCandidates.clear();
}

void SelectionManager::DestroySelectionArrows() {
    // Comes before the early return, so an open seat choice is closed even when there are no
    // arrows to remove.
    CancelSeatChoice();
    if (arrows.empty()) return;
    for (SelectionArrowData& arrow : arrows) arrow.selectioArrow.node().Destroy();
    arrows.clear();
    arrowWidgets.clear();
    EventManager::SetIndicatorPositionEvent.Unsubscribe(this, &SelectionManager::UpdateWarriorArrows);
}
