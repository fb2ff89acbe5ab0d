// The pool of voices: OpenAL sources made on demand up to the cap and reused, or their silent stand-ins.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/audio_internal.h"
#include "engine/audio/audio_source.h"

namespace engine::audio_detail {
namespace {

// Voices are held by unique_ptr, so the pointers that sources keep stay valid while the list grows
// or shrinks around them; a pointer ends when ReleaseVoice erases its voice.
struct Pool {
    std::vector<std::unique_ptr<Voice>> used;
    std::vector<ALuint> spare;  // OpenAL sources of released voices
    uint64_t serial = 0;
};

Pool& pool() {
    // Never destroyed, so that sources and clips released during the program's exit still find it.
    static auto* p = new Pool;
    return *p;
}

ALint SourceState(ALuint id) {
    ALint state = AL_STOPPED;
    alGetSourcei(id, AL_SOURCE_STATE, &state);
    return state;
}

ALuint NewSource() {
    Pool& p = pool();
    if (!p.spare.empty()) {
        const ALuint id = p.spare.back();
        p.spare.pop_back();
        return id;
    }
    ALuint id = 0;
    // Clears any earlier error, so that the check below reports on alGenSources alone. A zero id
    // tells AcquireVoice that no source could be made.
    alGetError();
    alGenSources(1, &id);
    if (alGetError() != AL_NO_ERROR) return 0;
    // The game's sound has no position: every source sits on the listener.
    alSourcei(id, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(id, AL_POSITION, 0, 0, 0);
    alSourcef(id, AL_ROLLOFF_FACTOR, 0);
    return id;
}

Voice* OldestOneShot() {
    Voice* oldest = nullptr;
    for (auto& v : pool().used)
        if (v->oneShot && (!oldest || v->serial < oldest->serial)) oldest = v.get();
    return oldest;
}

}  // namespace

void Voice::Start(const ClipRef& c, bool loop) {
    clip = c;
    userPaused = false;
    held = ListenerPaused();
    if (id) {
        alSourceStop(id);
        // The old stream must go before a new one is made on the same source: its destructor
        // empties the source's queue and would take the new buffers with it.
        stream.reset();
        if (clip->Streamed()) {
            stream = std::make_unique<Stream>(id, clip->File(), loop);
        } else {
            alSourcei(id, AL_BUFFER, ALint(clip->Buffer()));
            alSourcei(id, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
        }
        alSourcePlay(id);
        // Played first and then paused, because a source left unplayed is initial or stopped, and
        // Finished would take a buffered clip in either state as over.
        if (held) alSourcePause(id);
        return;
    }
    silentState = State::Playing;
    silentTime = 0;
    silentLoop = loop;
}

void Voice::Pause() {
    if (Finished() || userPaused) return;
    userPaused = true;
    if (id && !held) alSourcePause(id);
    if (!id) silentState = State::Paused;
    // From here the pause is the source's own: with held cleared, Sounding reports false and
    // HoldForListener passes the voice by until Resume.
    held = false;
}

void Voice::Resume() {
    if (!userPaused) return;
    userPaused = false;
    // Under a paused listener the voice only changes from user-paused to held;
    // HoldForListener(false) then sets it playing.
    held = ListenerPaused();
    if (id && !held) alSourcePlay(id);
    if (!id) silentState = State::Playing;
}

void Voice::Stop() {
    stream.reset();
    if (id) {
        alSourceStop(id);
        alSourcei(id, AL_BUFFER, 0);
    }
    silentState = State::Stopped;
    userPaused = held = false;
    clip.reset();
}

bool Voice::Sounding() const {
    if (!id) return silentState == State::Playing;
    const ALint state = SourceState(id);
    return state == AL_PLAYING || (state == AL_PAUSED && held);
}

bool Voice::Finished() const {
    if (!clip) return true;
    if (!id) return silentState == State::Stopped;
    const ALint state = SourceState(id);
    // A stopped stream may merely have run dry between refills, so it also has to have drained its
    // file and played every queued buffer.
    if (stream) return state == AL_STOPPED && stream->Ended();
    return state == AL_STOPPED || state == AL_INITIAL;
}

double Voice::Time() const {
    if (Finished()) return 0;
    if (!id) return silentTime;
    if (stream) return stream->Time();
    ALfloat seconds = 0;
    alGetSourcef(id, AL_SEC_OFFSET, &seconds);
    return seconds;
}

void Voice::SetTime(double seconds) {
    if (Finished()) return;
    seconds = std::clamp(seconds, 0.0, clip->Length());
    silentTime = seconds;
    if (!id) return;
    if (!stream) {
        alSourcef(id, AL_SEC_OFFSET, ALfloat(seconds));
        return;
    }
    // Read before Seek, which leaves the source stopped. A paused stream is played and paused
    // again to regain its state; one that had run dry stays stopped until Service restarts it.
    const ALint state = SourceState(id);
    stream->Seek(seconds);
    if (state == AL_PLAYING || state == AL_PAUSED) alSourcePlay(id);
    if (state == AL_PAUSED) alSourcePause(id);
}

void Voice::SetGain(float gain) {
    if (id) alSourcef(id, AL_GAIN, gain);
}

void Voice::SetPitch(float pitch) {
    if (id) alSourcef(id, AL_PITCH, pitch);
    silentPitch = pitch;
}

void Voice::SetLoop(bool loop) {
    if (stream) stream->SetLoop(loop);
    if (id && !stream) alSourcei(id, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    silentLoop = loop;
}

void Voice::HoldForListener(bool paused) {
    if (Finished() || userPaused) return;
    held = paused;
    if (!id) return;
    if (paused) alSourcePause(id);
    if (!paused) alSourcePlay(id);
}

void Voice::AdvanceSilently(double seconds) {
    if (id || silentState != State::Playing) return;
    silentTime += seconds * silentPitch;
    const double length = clip->Length();
    if (silentTime < length) return;
    if (silentLoop && length > 0) {
        // Keeps the overshoot, so a loop does not drift: in a 10 s clip at pitch 2, a step of 0.5
        // s from 9.5 reaches 10.5 and wraps to 0.5.
        silentTime = std::fmod(silentTime, length);
    } else {
        silentState = State::Stopped;
        silentTime = 0;
    }
}

void Voice::Service() {
    if (stream) stream->Service();
}

void Voice::Unlink() {
    // The check matters for one-shots, whose release must not clear the owner's pointer to its
    // clip's voice.
    if (owner && owner->voice == this) owner->voice = nullptr;
    owner = nullptr;
}

// Returns null when the pool is full and nothing may be taken, or when no OpenAL source can be
// made. Only a one-shot may displace another voice, and only a one-shot; the clip of a source
// never does.
Voice* AcquireVoice(AudioSource* owner, bool oneShot) {
    Pool& p = pool();
    if (p.used.size() >= size_t(kMaxVoices)) {
        Voice* oldest = oneShot ? OldestOneShot() : nullptr;
        if (!oldest) return nullptr;
        // Puts the displaced voice's OpenAL source on the spare list, where NewSource picks it up
        // below.
        ReleaseVoice(oldest);
    }
    auto voice = std::make_unique<Voice>();
    if (Audible()) {
        voice->id = NewSource();
        if (!voice->id) return nullptr;
    }
    voice->owner = owner;
    voice->oneShot = oneShot;
    voice->serial = ++p.serial;
    p.used.push_back(std::move(voice));
    return p.used.back().get();
}

void ReleaseVoice(Voice* voice) {
    Pool& p = pool();
    auto it = std::ranges::find_if(p.used, [&](auto& v) { return v.get() == voice; });
    if (it == p.used.end()) return;
    // Stopping detaches the buffer and ends the stream before the OpenAL source becomes spare, so
    // the next voice gets it empty. Gain and pitch do stay on it, and the new owner sets them
    // before starting.
    voice->Stop();
    voice->Unlink();
    if (voice->id) p.spare.push_back(voice->id);
    p.used.erase(it);
}

void ForEachVoice(const std::function<void(Voice&)>& fn) {
    for (auto& v : pool().used) fn(*v);
}

void RecycleFinishedVoices() {
    std::vector<Voice*> finished;
    for (auto& v : pool().used)
        if (v->Finished()) finished.push_back(v.get());
    for (Voice* v : finished) ReleaseVoice(v);
}

void ReleaseAllVoices() {
    // Releasing every voice first gathers all the OpenAL sources in the spare list, so that one
    // call deletes them.
    Pool& p = pool();
    while (!p.used.empty()) ReleaseVoice(p.used.back().get());
    if (!p.spare.empty()) alDeleteSources(ALsizei(p.spare.size()), p.spare.data());
    p.spare.clear();
}

}  // namespace engine::audio_detail
