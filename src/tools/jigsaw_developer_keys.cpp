/*
 * Polls one key per Update() and passes it to the jigsaw controller, provided the setting is on
 * and `game` is set.
 */
#include "tools/jigsaw_developer_keys.h"

#include "core/dev_settings.h"
#include "engine/runtime/input.h"
#include "modes/jigsaw/jigsaw_game.h"

void JigsawDeveloperKeys::Update() {
    const DevSettings* dev = DevSettings::instance();
    if (!dev || !dev->KeyboardMapping || !game) return;
    if (engine::KeyPressed(Qt::Key_V)) game->OnWinButtonPressed();
}

ENGINE_BEHAVIOUR(JigsawDeveloperKeys);
