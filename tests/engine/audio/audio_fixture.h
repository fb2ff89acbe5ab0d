#pragma once
// Sound tests play through the loopback output, one frame's worth of mix for each stepped frame, from
// clips written into a temporary content folder.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio.h"

namespace audio_test {

constexpr double kFrame = 1.0 / 60;

// Writes a 16-bit WAV of a sine at the given frequency, amplitude 0..1, below assets/ of dir.
void WriteTone(const QString& dir, const std::string& address, double seconds, double hz, double amplitude,
               int channels = 1);

struct Levels {
    double rms = 0, peak = 0;
    int zeroCrossings = 0;  // of the left channel
};
Levels Measure(const std::vector<float>& stereo);

// Steps frames and returns what the loopback mixed meanwhile.
std::vector<float> Listen(double seconds);

class AudioTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    engine::ClipRef Tone(const std::string& address, double seconds, double hz = 440, double amplitude = 0.5,
                         int channels = 1);

    QTemporaryDir content;
};

}  // namespace audio_test
