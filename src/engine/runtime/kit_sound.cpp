#include "engine/runtime/kit_sound.h"

#include "engine/audio/ui_sound.h"
#include "engine/runtime/kit_theme.h"
#include "engine/runtime/signal_relay.h"
#include "engine/time/timeline.h"

namespace engine {

void RouteKitSounds() {
    QObject* theme = KitTheme();
    // One listener per theme: the property marks a theme already routed.
    if (theme->property("tolvaneRouted").toBool()) return;
    theme->setProperty("tolvaneRouted", true);
    SignalRelay::Of(theme, "soundRequested(QString)")
        ->Add([](const QVariant& clip) { PlayUiSound(clip.toString().toStdString()); }, ApplicationOwner());
}

}  // namespace engine
