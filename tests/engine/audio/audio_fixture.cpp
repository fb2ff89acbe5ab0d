/*
 * Writes sine clips, runs engine frames through the loopback output and reduces the captured mix
 * to a few numbers. A test makes a clip with Tone, which writes the file below the temporary
 * content folder and loads it by address, then starts it, calls Listen for the samples and passes
 * them to Measure. Tone relies on SetUp having pointed the engine at that folder. The output,
 * content folder, pause and volume are engine-wide state, so SetUp sets them for each test and
 * TearDown puts back a silent output and an empty content path.
 */
#include "audio_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <numbers>

#include "engine/core/content.h"
#include "engine/core/frame.h"

namespace audio_test {
namespace {

// Lowest byte first, as WAV requires, whatever the host's byte order: 44100 becomes 44 AC 00 00 in
// hex.
void Append32(QByteArray& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.append(char((v >> (8 * i)) & 0xff));
}

void Append16(QByteArray& out, uint16_t v) {
    out.append(char(v & 0xff));
    out.append(char(v >> 8));
}

}  // namespace

void WriteTone(const QString& dir, const std::string& address, double seconds, double hz, double amplitude,
               int channels) {
    const int rate = 44100;
    const auto frames = uint32_t(seconds * rate);
    const uint32_t bytes = frames * uint32_t(channels) * 2;
    QByteArray wav("RIFF");
    // The RIFF size leaves out its own first 8 bytes, so 36 header bytes remain besides the
    // samples. Half a second of mono is 22050 frames, 44100 bytes, and a size of 44136.
    Append32(wav, 36 + bytes);
    wav.append("WAVEfmt ");
    Append32(wav, 16);
    Append16(wav, 1);
    Append16(wav, uint16_t(channels));
    Append32(wav, rate);
    Append32(wav, uint32_t(rate * channels * 2));
    Append16(wav, uint16_t(channels * 2));
    Append16(wav, 16);
    wav.append("data");
    Append32(wav, bytes);
    for (uint32_t i = 0; i < frames; ++i) {
        const double v = amplitude * std::sin(2 * std::numbers::pi * hz * i / rate);
        // Every channel gets the same sample. An amplitude of 1 reaches 32767, the most 16 bits
        // can hold, so it must not go higher.
        for (int c = 0; c < channels; ++c) Append16(wav, uint16_t(int16_t(std::lround(v * 32767))));
    }
    const QString path = QDir(dir).filePath("assets/" + QString::fromStdString(address) + ".wav");
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(wav);
}

Levels Measure(const std::vector<float>& stereo) {
    Levels levels;
    double sum = 0;
    for (float s : stereo) {
        sum += double(s) * s;
        levels.peak = std::max(levels.peak, double(std::abs(s)));
    }
    if (!stereo.empty()) levels.rms = std::sqrt(sum / double(stereo.size()));
    // Samples are interleaved, so steps of 2 stay on the left channel. A sine changes sign twice a
    // cycle: one second of 440 Hz gives about 880.
    for (size_t i = 2; i < stereo.size(); i += 2)
        if ((stereo[i - 2] < 0) != (stereo[i] < 0)) ++levels.zeroCrossings;
    return levels;
}

std::vector<float> Listen(double seconds) {
    // Discards whatever was mixed earlier, so the result covers just the frames stepped here.
    engine::TakeRenderedAudio();
    for (int i = 0, n = int(std::lround(seconds / kFrame)); i < n; ++i) engine::RunFrame(kFrame);
    return engine::TakeRenderedAudio();
}

void AudioTest::SetUp() {
    ASSERT_TRUE(content.isValid());
    engine::SetContentDir(content.path());
    ASSERT_EQ(engine::OpenAudioOutput(engine::AudioOutput::Loopback), engine::AudioOutput::Loopback);
    engine::SetListenerPaused(false);
    engine::SetMasterVolume(1);
}

void AudioTest::TearDown() {
    engine::OpenAudioOutput(engine::AudioOutput::Silent);
    engine::SetContentDir({});
}

engine::ClipRef AudioTest::Tone(const std::string& address, double seconds, double hz, double amplitude,
                                int channels) {
    WriteTone(content.path(), address, seconds, hz, amplitude, channels);
    return engine::LoadClip(address);
}

}  // namespace audio_test
