/*
 * Turns a source's settings and calls into work on pooled voices. The source points directly only
 * at its clip's voice; one-shots are found by walking the pool for voices whose owner is this
 * source, which is how stopping, pausing and volume changes reach both. Playing acquires a voice,
 * applies volume and pitch to it, then starts it. The pool nulls the pointer when it releases the
 * clip's voice, so null means that no voice is held.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <utility>

#include "engine/audio/audio_internal.h"

namespace engine {

using audio_detail::Voice;

AudioSource::~AudioSource() {
    Stop();
}

AudioSource::AudioSource(AudioSource&& other) noexcept {
    *this = std::move(other);
}

AudioSource& AudioSource::operator=(AudioSource&& other) noexcept {
    if (this == &other) return *this;
    Stop();
    clip = std::move(other.clip);
    voice = std::exchange(other.voice, nullptr);
    volume = other.volume;
    pitch = other.pitch;
    loop = other.loop;
    mute = other.mute;
    // One-shots are known only by their owner, so each moved voice must be re-pointed here or Owns
    // would no longer find it.
    audio_detail::ForEachVoice([&](Voice& v) {
        if (v.owner == &other) v.owner = this;
    });
    return *this;
}

bool AudioSource::Owns(const Voice& v) const {
    return v.owner == this;
}

void AudioSource::SetClip(ClipRef c) {
    if (c == clip) return;
    if (voice) audio_detail::ReleaseVoice(voice);
    clip = std::move(c);
}

void AudioSource::Play() {
    if (!clip) return;
    if (!voice) voice = audio_detail::AcquireVoice(this, false);
    if (!voice) return;
    ApplyToVoices();  // before it sounds, so that a reused voice never starts at its old volume
    voice->Start(clip, loop);
}

void AudioSource::PlayOneShot(const ClipRef& oneShot, float volumeScale) {
    if (!oneShot) return;
    Voice* v = audio_detail::AcquireVoice(this, true);
    if (!v) return;
    v->scale = std::max(volumeScale, 0.0f);
    ApplyToVoices();
    v->Start(oneShot, false);
}

void AudioSource::Stop() {
    // Collected first, because ReleaseVoice erases from the list that ForEachVoice walks.
    std::vector<Voice*> mine;
    audio_detail::ForEachVoice([&](Voice& v) {
        if (Owns(v)) mine.push_back(&v);
    });
    for (Voice* v : mine) audio_detail::ReleaseVoice(v);
}

void AudioSource::Pause() {
    audio_detail::ForEachVoice([&](Voice& v) {
        if (Owns(v)) v.Pause();
    });
}

void AudioSource::UnPause() {
    audio_detail::ForEachVoice([&](Voice& v) {
        if (Owns(v)) v.Resume();
    });
}

bool AudioSource::IsPlaying() const {
    return voice && voice->Sounding();
}

double AudioSource::Time() const {
    return voice ? voice->Time() : 0;
}

void AudioSource::SetTime(double seconds) {
    if (voice) voice->SetTime(seconds);
}

void AudioSource::SetVolume(float v) {
    volume = std::clamp(v, 0.0f, 1.0f);
    ApplyToVoices();
}

void AudioSource::SetPitch(float p) {
    // OpenAL takes no pitch of zero or below.
    pitch = std::clamp(p, 0.01f, 8.0f);
    ApplyToVoices();
}

void AudioSource::SetLoop(bool on) {
    loop = on;
    if (voice) voice->SetLoop(on);
}

void AudioSource::SetMute(bool on) {
    mute = on;
    ApplyToVoices();
}

void AudioSource::ApplyToVoices() {
    audio_detail::ForEachVoice([&](Voice& v) {
        if (!Owns(v)) return;
        // A volume of 0.5 and a scale of 0.5 give a gain of 0.25. Muting leaves volume untouched,
        // so unmuting brings the same gain back.
        v.SetGain(mute ? 0.0f : volume * v.scale);
        v.SetPitch(pitch);
    });
}

}  // namespace engine
