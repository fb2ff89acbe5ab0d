#include "engine/audio/audio_stream.h"

#include <algorithm>
#include <cmath>

namespace engine::audio_detail {

Stream::Stream(ALuint s, const std::string& path, bool l) : source(s), loop(l) {
    file = sf_open(path.c_str(), SFM_READ, &info);
    drained = !file;  // a file gone since the clip loaded plays as nothing, and ends
    alGenBuffers(kBuffers, buffers.data());
    spare.assign(buffers.begin(), buffers.end());
    alSourcei(source, AL_BUFFER, 0);
    alSourcei(source, AL_LOOPING, AL_FALSE);
    QueueAll();
}

Stream::~Stream() {
    UnqueueAll();
    alDeleteBuffers(kBuffers, buffers.data());
    if (file) sf_close(file);
}

bool Stream::Fill(ALuint buffer) {
    if (!file || drained) return false;
    const auto wanted = sf_count_t(kBufferSeconds * info.samplerate);
    scratch.resize(size_t(wanted * info.channels));
    short* samples = scratch.data();
    sf_count_t got = 0;
    bool rewound = false;  // at most once per buffer, so that an empty file cannot spin
    while (got < wanted) {
        const sf_count_t read = sf_readf_short(file, samples + got * info.channels, wanted - got);
        if (read > 0) {
            got += read;
            position += read;
            rewound = false;
            continue;
        }
        // The end of the file: a loop carries on from the start in the same buffer, so it has no seam.
        if (!loop || rewound || sf_seek(file, 0, SEEK_SET) < 0) {
            drained = true;
            break;
        }
        rewound = true;
        position = 0;
    }
    if (got == 0) return false;
    alBufferData(buffer, info.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples,
                 ALsizei(got * info.channels * ALsizei(sizeof(short))), info.samplerate);
    return true;
}

void Stream::QueueAll() {
    while (!spare.empty()) {
        const sf_count_t start = position;
        const ALuint buffer = spare.front();
        if (!Fill(buffer)) return;
        spare.pop_front();
        alSourceQueueBuffers(source, 1, &buffer);
        queuedStarts.push_back(start);
    }
}

void Stream::UnqueueAll() {
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);  // unqueues every buffer of a stopped source
    queuedStarts.clear();
    spare.assign(buffers.begin(), buffers.end());
}

void Stream::Service() {
    ALint processed = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed);
    for (ALint i = 0; i < processed; ++i) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source, 1, &buffer);
        queuedStarts.pop_front();
        spare.push_back(buffer);
    }
    QueueAll();
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    // A source that ran dry before its buffers were refilled (a long frame) plays on from what is queued.
    if (state == AL_STOPPED && !queuedStarts.empty()) alSourcePlay(source);
}

bool Stream::Ended() const {
    if (!drained) return false;
    ALint queued = 0, processed = 0;
    alGetSourcei(source, AL_BUFFERS_QUEUED, &queued);
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed);
    return queued == processed;
}

double Stream::Time() const {
    if (queuedStarts.empty() || info.frames <= 0) return 0;
    ALint offset = 0;
    alGetSourcei(source, AL_SAMPLE_OFFSET, &offset);
    return double((queuedStarts.front() + offset) % info.frames) / info.samplerate;
}

void Stream::Seek(double seconds) {
    UnqueueAll();
    if (!file) return;
    position = std::clamp(sf_count_t(std::llround(seconds * info.samplerate)), sf_count_t(0), info.frames);
    sf_seek(file, position, SEEK_SET);
    drained = false;
    QueueAll();
}

}  // namespace engine::audio_detail
