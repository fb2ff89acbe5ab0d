/*
 * Throws the stage's die by raising the game's own dice events, steps its physics by hand, then
 * reports the face shown and the place in world coordinates.
 */
#include "dice/dice_stage.h"

#include "core/event_manager.h"
#include "dice/dice3d_events.h"

namespace dice_test {

Rest ThrowAndSettle(QObject* root, int face, int steps) {
    auto* dice = engine::Node(root->findChild<QObject*>("dice")).Get<Dice3dEvents>();
    // Without a Dice3dEvents the result keeps its default face of -1.
    if (!dice) return {};
    const engine::Node anchor(root->findChild<QObject*>("anchor"));
    EventManager::ChangeDiceParnetEventCaller(anchor);
    EventManager::Throw3dDiceEventCaller(face);
    dice->dicePhysics()->LiveWorld()->Step(steps);
    dice->Follow();
    return {dice->FaceShown(), engine::Node3D(anchor).TransformPoint(dice->dicePhysics()->Position())};
}

}  // namespace dice_test
