#pragma once
// What the output, the voices, the clips and the sources share inside the engine. Only this folder
// includes it: it is the one place that sees OpenAL.
#include <AL/al.h>

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/audio_stream.h"

namespace engine {
class AudioSource;
}

namespace engine::audio_detail {

// True when a device mixes (default or loopback); false on the silent output. Opens the output if needed.
bool Audible();

// One playing sound: an OpenAL source, or on the silent output an account of where it would be.
struct Voice {
    ALuint id = 0;
    AudioSource* owner = nullptr;
    bool oneShot = false;
    float scale = 1;  // a one-shot's share of its source's volume
    ClipRef clip;
    uint64_t serial = 0;             // order of acquiring; the oldest one-shot is taken first
    bool userPaused = false;         // paused by its source
    bool held = false;               // paused by the listener
    std::unique_ptr<Stream> stream;  // a long clip's buffers, refilled as they play

    void Start(const ClipRef& clip, bool loop);
    void Pause();
    void Resume();
    void Stop();
    bool Sounding() const;  // playing, or held by the listener
    bool Finished() const;  // stopped, or never started
    double Time() const;
    void SetTime(double seconds);
    void SetGain(float gain);
    void SetPitch(float pitch);
    void SetLoop(bool loop);
    void HoldForListener(bool paused);
    // The silent output's playback, moved on by the real time of a frame.
    void AdvanceSilently(double seconds);
    // Clears its source's hold on it, before it goes back to the pool.
    void Unlink();
    // Refills a streamed clip's buffers; once a frame, and between the loopback's slices of a long frame.
    void Service();

private:
    enum class State { Stopped, Playing, Paused };
    State silentState = State::Stopped;
    double silentTime = 0;
    float silentPitch = 1;
    bool silentLoop = false;
};

// A voice for a source, or null when every voice plays a source's clip. A one-shot may take the oldest
// one-shot's voice when the pool is full.
Voice* AcquireVoice(AudioSource* owner, bool oneShot);
// Stops the voice and returns it to the pool; the pointer is dead afterwards.
void ReleaseVoice(Voice* voice);
void ForEachVoice(const std::function<void(Voice&)>& fn);
// Releases the voices that have finished; run once a frame.
void RecycleFinishedVoices();
// Releases every voice and frees the OpenAL sources, before the output closes.
void ReleaseAllVoices();

// Frees every cached clip's buffer, before the output closes.
void DropClipBuffers();

}  // namespace engine::audio_detail
