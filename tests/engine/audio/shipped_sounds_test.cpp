// The game's own sounds, as shipped: every clip that data/sounds.json names decodes, has the shape its use
// needs, sits in the common loudness band without clipping, and the loops wrap without a click.
#include <gtest/gtest.h>
#include <sndfile.h>

#include <QFile>
#include <cmath>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/audio/audio.h"
#include "engine/core/content.h"
#include "engine/core/frame.h"

namespace {

struct Decoded {
    std::vector<float> mono;  // channels averaged
    int channels = 0, rate = 0;
};

// Reads a whole file through libsndfile, apart from the engine's own loader. On failure it returns
// an empty result with rate 0, which callers notice by the empty samples or by a level of -180 dB.
Decoded Decode(const std::string& address) {
    Decoded out;
    SF_INFO info{};
    SNDFILE* file = sf_open(engine::AssetFile(address).toStdString().c_str(), SFM_READ, &info);
    if (!file) return out;
    std::vector<float> samples(size_t(info.frames * info.channels));
    sf_readf_float(file, samples.data(), info.frames);
    sf_close(file);
    out.channels = info.channels;
    out.rate = info.samplerate;
    // Steps one interleaved frame at a time; a stereo frame of 0.2 and 0.4 becomes one mono sample
    // of 0.3.
    for (size_t i = 0; i + size_t(info.channels) <= samples.size(); i += size_t(info.channels)) {
        float sum = 0;
        for (int c = 0; c < info.channels; ++c) sum += samples[i + size_t(c)];
        out.mono.push_back(sum / float(info.channels));
    }
    return out;
}

// What a phone's small speaker gives back: a second-order high-pass at 200 Hz.
std::vector<float> SpeakerWeighted(const std::vector<float>& x, int rate) {
    // The square root of 0.5 is the filter's Q, which gives a flat pass band and -3 dB at 200 Hz.
    // The coefficients below are already divided by a0, so the loop needs no division.
    const double w = 2 * 3.14159265358979 * 200 / rate, alpha = std::sin(w) / (2 * std::sqrt(0.5));
    const double cw = std::cos(w), a0 = 1 + alpha;
    const double b0 = (1 + cw) / 2 / a0, b1 = -(1 + cw) / a0, b2 = b0, a1 = -2 * cw / a0,
                 a2 = (1 - alpha) / a0;
    std::vector<float> y(x.size());
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        const double out = b0 * x[i] + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        // The older values must be shifted before the newer ones overwrite them; the comma
        // operator guarantees this order.
        x2 = x1, x1 = x[i], y2 = y1, y1 = out;
        y[i] = float(out);
    }
    return y;
}

// Level of the loudest stretch of the given length, in dBFS: how loud the sound feels.
double LoudestDb(const std::vector<float>& x, double seconds, int rate) {
    // A sound shorter than the window is averaged over its own length, so it is not marked down
    // for silence it does not have.
    const size_t n = std::min(x.size(), size_t(seconds * rate));
    double sum = 0, best = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        sum += double(x[i]) * x[i];
        // A running sum: the square that leaves the window is taken off as the new one comes in,
        // so each sample is handled once whatever the window length.
        if (i >= n) sum -= double(x[i - n]) * x[i - n];
        // Counts only full windows; at 44100 Hz and 0.1 s the first is complete at index 4409.
        if (i + 1 >= n) best = std::max(best, sum / double(n));
    }
    // The factor is 10, not 20, since the value is a mean square. The floor turns silence into
    // -180 dB instead of the logarithm of zero.
    return 10 * std::log10(std::max(best, 1e-18));
}

double PeakOf(const std::vector<float>& x) {
    double peak = 0;
    for (float s : x) peak = std::max(peak, double(std::abs(s)));
    return peak;
}

// Sets, so a clip named under several keys is checked once. A clip may be in loops as well as in
// one of the others.
struct Sounds {
    std::set<std::string> effects, music, loops;
};

Sounds ReadList() {
    QFile file(engine::DataFile("sounds.json"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    const auto doc = nlohmann::json::parse(file.readAll().toStdString());
    Sounds sounds;
    for (auto& [name, address] : doc["effects"].items()) sounds.effects.insert(address.get<std::string>());
    for (auto& [name, address] : doc["extraEffects"].items())
        sounds.effects.insert(address.get<std::string>());
    for (auto& [kind, clips] : doc["warriorVoices"].items())
        for (auto& [name, address] : clips.items()) sounds.effects.insert(address.get<std::string>());
    for (auto& [name, address] : doc["musicClips"].items()) sounds.loops.insert(address.get<std::string>());
    for (const char* list : {"secondBgmClips", "jigSawBgmClips", "storyBgmClips", "mapScreenMusicAssest"})
        for (auto& address : doc[list]) sounds.loops.insert(address.get<std::string>());
    // The order matters: music takes the loops before the timer effect joins them, since that one
    // is mono and short. BgmClips go into music only and are not held to the loop test.
    sounds.music = sounds.loops;
    for (auto& address : doc["BgmClips"]) sounds.music.insert(address.get<std::string>());
    sounds.loops.insert(doc["effects"]["timerSfx"].get<std::string>());
    return sounds;
}

TEST(ShippedSounds, EveryNamedClipLoadsMonoEffectsAndStereoMusic) {
    engine::OpenAudioOutput(engine::AudioOutput::Silent);
    const Sounds sounds = ReadList();
    // Guards against a list that reads as nearly empty, with which the loops below would pass
    // without checking much.
    EXPECT_GT(sounds.effects.size(), 90u);
    EXPECT_GE(sounds.music.size(), 7u);
    for (const auto& address : sounds.effects) {
        const auto clip = engine::LoadClip(address);
        EXPECT_EQ(clip->Channels(), 1) << address;
        EXPECT_EQ(clip->SampleRate(), 44100) << address;
        EXPECT_GT(clip->Length(), 0.05) << address;
        EXPECT_LT(clip->Length(), 4.0) << address;
    }
    for (const auto& address : sounds.music) {
        const auto clip = engine::LoadClip(address);
        EXPECT_EQ(clip->Channels(), 2) << address;
        EXPECT_GT(clip->Length(), 30) << address;
    }
}

TEST(ShippedSounds, AnEffectAndTheMenuThemeSoundThroughTheOutput) {
    // The samples are measured, so the test cannot go on without the loopback output.
    ASSERT_EQ(engine::OpenAudioOutput(engine::AudioOutput::Loopback), engine::AudioOutput::Loopback);
    const auto Heard = [](const char* address) {
        engine::AudioSource source;
        source.SetClip(engine::LoadClip(address));
        source.Play();
        // Throws away what was rendered earlier, so the sum covers just the 30 frames, half a
        // second, that follow.
        engine::TakeRenderedAudio();
        for (int i = 0; i < 30; ++i) engine::RunFrame(1.0 / 60);
        double sum = 0;
        const auto mix = engine::TakeRenderedAudio();
        for (float s : mix) sum += double(s) * s;
        // If nothing was rendered, the divisor of 1 gives a level of 0, and the check fails
        // instead of dividing by zero.
        return std::sqrt(sum / double(std::max<size_t>(mix.size(), 1)));
    };
    EXPECT_GT(Heard("sound/ui/tap"), 0.01);  // about 0.03 over the half second
    EXPECT_GT(Heard("sound/music/theme"), 0.01);
    engine::OpenAudioOutput(engine::AudioOutput::Silent);
}

TEST(ShippedSounds, LevelsAreEvenAndNothingClips) {
    const Sounds sounds = ReadList();
    for (const auto& address : sounds.effects) {
        const Decoded d = Decode(address);
        ASSERT_FALSE(d.mono.empty()) << address;
        EXPECT_LT(PeakOf(d.mono), 0.98) << address;
        // Effects are judged as a small speaker gives them, over their loudest 0.1 s, and may lie
        // between -23 and -13 dB.
        EXPECT_NEAR(LoudestDb(SpeakerWeighted(d.mono, d.rate), 0.1, d.rate), -18, 5) << address;
    }
    for (const auto& address : sounds.music) {
        const Decoded d = Decode(address);
        EXPECT_LT(PeakOf(d.mono), 0.98) << address;
        // Music is measured unfiltered over 0.4 s and kept in a tighter band, -17.5 to -14.5 dB.
        EXPECT_NEAR(LoudestDb(d.mono, 0.4, d.rate), -16, 1.5) << address;
    }
}

TEST(ShippedSounds, LoopsWrapWithoutAClick) {
    for (const auto& address : ReadList().loops) {
        const Decoded d = Decode(address);
        // With at least 1001 samples there are 1000 steps or more, enough for the
        // one-in-a-thousand rank below.
        ASSERT_GT(d.mono.size(), 1000u) << address;
        std::vector<float> steps;
        for (size_t i = 1; i < d.mono.size(); ++i) steps.push_back(std::abs(d.mono[i] - d.mono[i - 1]));
        // Puts the step of rank 99.9 % in its place without a full sort. Of 441000 steps that is
        // index 440559, so about 440 are as large or larger.
        std::nth_element(steps.begin(), steps.begin() + ptrdiff_t(steps.size() * 999 / 1000), steps.end());
        const float typical = steps[steps.size() * 999 / 1000];
        // The jump from the last sample back to the first may be no larger than a steep step
        // within the clip itself.
        EXPECT_LE(std::abs(d.mono.front() - d.mono.back()), typical) << address;
    }
}

}  // namespace
