#pragma once
// A long clip (music) played through a few short buffers that are refilled from the file as the source
// uses them up, so that it neither waits to be decoded whole nor holds all its samples. Inside the engine.
#include <AL/al.h>
#include <sndfile.h>

#include <array>
#include <deque>
#include <string>
#include <vector>

namespace engine::audio_detail {

class Stream {
public:
    // Opens the file and queues its first buffers on the source; the caller plays the source.
    Stream(ALuint source, const std::string& file, bool loop);
    ~Stream();
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    void SetLoop(bool on) { loop = on; }
    // Refills the buffers the source has played and restarts a source that ran dry. Once a frame.
    void Service();
    // The clip has played out: nothing is left to read or to hear.
    bool Ended() const;
    double Time() const;
    // Moves to a point of the clip; the source is left stopped with the buffers from there queued.
    void Seek(double seconds);

private:
    static constexpr int kBuffers = 4;
    static constexpr double kBufferSeconds = 0.5;

    bool Fill(ALuint buffer);
    void QueueAll();
    void UnqueueAll();

    ALuint source;
    SNDFILE* file = nullptr;
    SF_INFO info{};
    bool loop;
    bool drained = false;     // read to the end of a clip that does not loop
    sf_count_t position = 0;  // next frame to read
    std::array<ALuint, kBuffers> buffers{};
    std::deque<ALuint> spare;             // buffers with nothing in them
    std::deque<sf_count_t> queuedStarts;  // the clip's frame at the start of each queued buffer
    std::vector<short> scratch;           // one buffer's samples on their way to the output
};

}  // namespace engine::audio_detail
