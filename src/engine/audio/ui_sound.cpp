/*
 * Loads the clip at an address and hands it to the route if one is set, or else plays it as a
 * one-shot on a single shared source. The route is looked up on each call, so a change applies
 * from the next sound.
 */
#include "engine/audio/ui_sound.h"

#include <QDebug>
#include <stdexcept>

#include "engine/audio/audio_source.h"

namespace engine {
namespace {

std::function<void(const ClipRef&)>& Route() {
    static std::function<void(const ClipRef&)> route;
    return route;
}

void PlayOnOwnSource(const ClipRef& clip) {
    // Never destroyed: a press may sound while the program exits.
    static auto* source = new AudioSource;
    source->PlayOneShot(clip);
}

}  // namespace

void PlayUiSound(std::string_view address) {
    ClipRef clip;
    try {
        clip = LoadClip(address);
    } catch (const std::runtime_error& error) {
        // Only runtime errors end here; other exception types pass on to the caller.
        qWarning("%s", error.what());
        return;
    }
    if (Route()) {
        Route()(clip);
    } else {
        PlayOnOwnSource(clip);
    }
}

void SetUiSoundRoute(std::function<void(const ClipRef&)> route) {
    Route() = std::move(route);
}

}  // namespace engine
