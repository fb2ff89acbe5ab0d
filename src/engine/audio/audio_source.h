#pragma once
// A source plays one clip at a time (looped or not) and any number of one-shot clips over it, all at its
// volume and pitch. Sources are two-dimensional: the game's sound has no position.
#include <cstdint>

#include "engine/audio/audio_clip.h"

namespace engine {

namespace audio_detail {
struct Voice;
}

class AudioSource {
public:
    AudioSource() = default;
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;
    // A moved source takes what plays with it, so that sources can live in growing lists.
    AudioSource(AudioSource&& other) noexcept;
    AudioSource& operator=(AudioSource&& other) noexcept;

    // A new clip stops the one playing.
    void SetClip(ClipRef clip);
    const ClipRef& Clip() const { return clip; }

    // Plays the clip from its start, restarting it if it plays; does nothing without a clip.
    void Play();
    // Plays a clip over whatever plays, at volumeScale times the source's volume; it cannot loop and ends
    // with Stop. The voice returns to the pool once it has finished.
    void PlayOneShot(const ClipRef& oneShot, float volumeScale = 1);
    // Stops the clip and every one-shot.
    void Stop();
    // Pause holds the clip and the one-shots where they are; UnPause carries them on.
    void Pause();
    void UnPause();

    // True while the clip sounds or is held by the paused listener (not when this source is paused).
    bool IsPlaying() const;
    // Seconds into the clip; 0 when it is not playing or paused.
    double Time() const;
    void SetTime(double seconds);

    float Volume() const { return volume; }
    void SetVolume(float v);  // 0..1
    float Pitch() const { return pitch; }
    void SetPitch(float p);  // speed and pitch together; 1 is as recorded
    bool Loop() const { return loop; }
    void SetLoop(bool on);
    bool Mute() const { return mute; }
    void SetMute(bool on);

private:
    friend struct audio_detail::Voice;
    void ApplyToVoices();
    bool Owns(const audio_detail::Voice& voice) const;

    ClipRef clip;
    audio_detail::Voice* voice = nullptr;  // the clip's voice while it plays or is paused
    float volume = 1, pitch = 1;
    bool loop = false, mute = false;
};

}  // namespace engine
