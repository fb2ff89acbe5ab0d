// The firework that bursts over a warrior which has finished its raid, in its seat's colour.
#include "engine/runtime/node3d.h"
#include "engine/runtime/templates.h"
#include "engine/time/tween_value.h"
#include "match/game_controller.h"
#include "match/player_controller.h"
#include "match/player_data.h"

namespace {
constexpr float kBurstSeconds = 1.6f;
}  // namespace

void GameController::SpawnGoHeavenVfx(WarriorSeat& seat, QVector3D world) {
    auto& owner = static_cast<PlayerController&>(seat);
    engine::Node3D firework(engine::Instantiate("GoHeavenBurst", owner.node()));
    firework.SetPosition(world);
    if (owner.playerData) firework.Set("tone", owner.playerData->color);
    engine::Value(firework.node().watch(), 0.0f, 1.0f, kBurstSeconds,
                  [firework](const float& burst) { firework.Set("burst", double(burst)); })
        .Ease(engine::Ease::OutQuad)
        .OnComplete([firework] { firework.node().Destroy(); });
}
