#pragma once
// A sound clip: decoded samples named by asset address ("sound/ui/tap"), from Ogg Vorbis or WAV. Clips are
// cached while anything holds them, so every caller of one address shares one copy of the samples.
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AudioClip;
using ClipRef = std::shared_ptr<AudioClip>;

class AudioClip {
public:
    const std::string& Address() const { return address; }
    double Length() const { return length; }  // seconds
    int Channels() const { return channels; }
    int SampleRate() const { return sampleRate; }
    const std::string& File() const { return file; }
    // Clips longer than this are streamed from their file as they play instead of decoded whole.
    static constexpr double kStreamLongerThan = 10;
    bool Streamed() const { return length > kStreamLongerThan; }

    // The samples are loaded with the clip; unloading frees them (and stops what plays them) until the
    // next play or LoadData, which decodes the file again. A streamed clip holds no samples and is always
    // ready; unloading it only stops what plays it.
    void LoadData();
    void UnloadData();
    bool DataLoaded() const { return buffer != 0 || Streamed(); }

    AudioClip(std::string address, std::string file);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // The output's buffer of the samples (0 on the silent output); for the voices.
    unsigned Buffer();

private:
    std::string address, file;
    double length = 0;
    int channels = 0, sampleRate = 0;
    unsigned buffer = 0;
};

// The clip at an asset address, decoded once and shared. Throws std::runtime_error naming the address
// when no file is there or it cannot be decoded.
ClipRef LoadClip(std::string_view address);

}  // namespace engine
