#pragma once
// The sound output and its listener. The output opens on first use; a machine without sound plays on in
// silence, with every source keeping its time as if heard. Tests render the mix through a loopback output.
#include <vector>

namespace engine {

enum class AudioOutput {
    Default,   // the system's default device; Silent when there is none
    Loopback,  // renders one frame's worth of samples in each frame step, for tests to read
    Silent,    // no device: sources keep their time on the real clock
};

// Closes the current output (stopping every source) and opens the given one. Returns what opened.
AudioOutput OpenAudioOutput(AudioOutput output);

// Mixing rate of the output.
constexpr int kAudioMixRate = 44100;
// Voices the output plays at once; beyond it a one-shot takes the oldest one-shot's voice.
constexpr int kMaxVoices = 48;
int VoicesInUse();

// Pausing the listener holds every source, including those that start while it is paused.
void SetListenerPaused(bool paused);
bool ListenerPaused();
// Scales every source; 0..1.
void SetMasterVolume(float volume);
float MasterVolume();

// Loopback only: the samples rendered since the last call, interleaved stereo, and forgets them.
std::vector<float> TakeRenderedAudio();

}  // namespace engine
