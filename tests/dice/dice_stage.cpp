#include "dice/dice_stage.h"

#include "core/event_manager.h"
#include "dice/dice3d_events.h"

namespace dice_test {

Rest ThrowAndSettle(QObject* root, int face) {
    auto* dice = engine::Node(root->findChild<QObject*>("dice")).Get<Dice3dEvents>();
    if (!dice) return {};
    const engine::Node anchor(root->findChild<QObject*>("anchor"));
    EventManager::ChangeDiceParnetEventCaller(anchor);
    EventManager::Throw3dDiceEventCaller(face);
    dice->dicePhysics()->LiveWorld()->Step(Dice3D::DicePhysics::DICE_SIM_LENGTH);
    dice->Follow();
    return {dice->FaceShown(), engine::Node3D(anchor).TransformPoint(dice->dicePhysics()->Position())};
}

}  // namespace dice_test
