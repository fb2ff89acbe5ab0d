#include "engine/audio/audio_output.h"

#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_internal.h"
#include "engine/core/clock.h"
#include "engine/core/frame.h"

namespace engine {
namespace {

struct Output {
    bool open = false;
    AudioOutput kind = AudioOutput::Silent;
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    LPALCRENDERSAMPLESSOFT render = nullptr;
    double owedFrames = 0;  // the fraction of a sample frame not yet rendered
    std::vector<float> rendered;
    bool listenerPaused = false;
    float masterVolume = 1;
};

Output& output() {
    // Never destroyed, so that sources released during the program's exit still find it.
    static auto* out = new Output;
    return *out;
}

// A test reads at most this much of the mix at once; older samples go first.
constexpr size_t kMaxRenderedSamples = size_t(kAudioMixRate) * 2 * 30;

bool OpenDefault(Output& out) {
    out.device = alcOpenDevice(nullptr);
    if (!out.device) return false;
    out.context = alcCreateContext(out.device, nullptr);
    return out.context != nullptr;
}

bool OpenLoopback(Output& out) {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return false;
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    out.render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (!open || !out.render) return false;
    out.device = open(nullptr);
    if (!out.device) return false;
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 kAudioMixRate,
                                 0};
    out.context = alcCreateContext(out.device, attributes);
    return out.context != nullptr;
}

void Close(Output& out) {
    if (!out.open) return;
    audio_detail::ReleaseAllVoices();
    audio_detail::DropClipBuffers();
    if (out.context) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(out.context);
    }
    if (out.device) alcCloseDevice(out.device);
    out = Output{.listenerPaused = out.listenerPaused, .masterVolume = out.masterVolume};
}

void RenderFrame(Output& out, double seconds) {
    out.owedFrames += seconds * kAudioMixRate;
    const auto frames = size_t(std::floor(out.owedFrames));
    out.owedFrames -= double(frames);
    if (frames == 0) return;
    const size_t start = out.rendered.size();
    out.rendered.resize(start + frames * 2);
    out.render(out.device, out.rendered.data() + start, ALCsizei(frames));
    if (out.rendered.size() > kMaxRenderedSamples)
        out.rendered.erase(out.rendered.begin(),
                           out.rendered.begin() + ptrdiff_t(out.rendered.size() - kMaxRenderedSamples));
}

void ServiceStreams() {
    audio_detail::ForEachVoice([](audio_detail::Voice& v) { v.Service(); });
}

// Once a frame: streams are refilled, the loopback mixes the frame's time (in slices shorter than a
// stream's buffers), the silent output moves its voices on, and finished voices go back to the pool.
void Step() {
    Output& out = output();
    if (!out.open) return;
    const double seconds = clock().RealDeltaTime();
    ServiceStreams();
    if (out.kind == AudioOutput::Loopback) {
        constexpr double kSlice = 0.25;
        for (double left = seconds; left > 0; left -= kSlice) {
            RenderFrame(out, std::min(left, kSlice));
            ServiceStreams();
        }
    }
    if (out.kind == AudioOutput::Silent && !out.listenerPaused)
        audio_detail::ForEachVoice([&](audio_detail::Voice& v) { v.AdvanceSilently(seconds); });
    audio_detail::RecycleFinishedVoices();
}

void Open(Output& out, AudioOutput wanted) {
    static bool stepping = false;
    if (!stepping) OnEveryFrame(FramePhase::EndOfFrame, Step);
    stepping = true;

    bool ok = false;
    if (wanted == AudioOutput::Default) ok = OpenDefault(out);
    if (wanted == AudioOutput::Loopback) ok = OpenLoopback(out);
    if (ok) ok = alcMakeContextCurrent(out.context) == ALC_TRUE;
    if (!ok) {
        if (out.context) alcDestroyContext(out.context);
        if (out.device) alcCloseDevice(out.device);
        out.device = nullptr;
        out.context = nullptr;
    }
    out.kind = ok ? wanted : AudioOutput::Silent;
    out.open = true;
    if (ok) alListenerf(AL_GAIN, out.masterVolume);
}

Output& Opened() {
    Output& out = output();
    if (!out.open) Open(out, AudioOutput::Default);
    return out;
}

}  // namespace

AudioOutput OpenAudioOutput(AudioOutput wanted) {
    Output& out = output();
    Close(out);
    Open(out, wanted);
    return out.kind;
}

int VoicesInUse() {
    int count = 0;
    audio_detail::ForEachVoice([&](audio_detail::Voice&) { ++count; });
    return count;
}

void SetListenerPaused(bool paused) {
    Output& out = Opened();
    if (out.listenerPaused == paused) return;
    out.listenerPaused = paused;
    audio_detail::ForEachVoice([&](audio_detail::Voice& v) { v.HoldForListener(paused); });
}

bool ListenerPaused() {
    return output().listenerPaused;
}

void SetMasterVolume(float volume) {
    Output& out = Opened();
    out.masterVolume = std::clamp(volume, 0.0f, 1.0f);
    if (out.context) alListenerf(AL_GAIN, out.masterVolume);
}

float MasterVolume() {
    return output().masterVolume;
}

std::vector<float> TakeRenderedAudio() {
    return std::exchange(output().rendered, {});
}

namespace audio_detail {

bool Audible() {
    return Opened().context != nullptr;
}

}  // namespace audio_detail
}  // namespace engine
