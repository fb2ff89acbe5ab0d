/*
 * Loads a clip by its address and routes it to the audio hub's player for the chosen channel.
 */
#include "warriors/warrior_sounds.h"

#include "core/audio_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"

namespace warrior_sounds {

// Only Extra and Extra1 use the volume and only Game uses pitchChange; the other channels ignore
// both arguments.
void Play(Channel channel, const QString& clip, float volume, bool pitchChange) {
    AudioController* hub = AudioController::con();
    // Returning here also skips loading the clip.
    if (!hub) return;
    const engine::ClipRef sound = engine::LoadClip(clip.toStdString());
    switch (channel) {
        case Channel::Game: hub->PlayGameSFX(sound, false, pitchChange); break;
        case Channel::Game1: hub->PlayGameSFX1(sound, false); break;
        case Channel::Ui: hub->PlayUISFX(sound, false); break;
        case Channel::Extra: hub->PlayClipOnExtraSource(sound, false, volume); break;
        case Channel::Extra1: hub->PlayClipOnExtraSource1(sound, false, volume); break;
        case Channel::Cell: hub->PlayClipOnCellAudioSource(sound, false); break;
        case Channel::Obstacle: hub->PlayClipCellObstaclesAudioSource(sound, false); break;
        case Channel::Firecracker:
            // This channel drives its source directly, so the clip must be set before Play.
            hub->FirecrackerSource4.SetClip(sound);
            hub->FirecrackerSource4.Play();
            break;
    }
}

}  // namespace warrior_sounds
