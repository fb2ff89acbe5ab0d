#include "engine/audio/audio_clip.h"

#include <sndfile.h>

#include <map>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>
#include <QDir>

#include "engine/audio/audio_internal.h"
#include "engine/core/content.h"

namespace engine {
namespace {

// Clips by address while anything holds them.
std::map<std::string, std::weak_ptr<AudioClip>, std::less<>>& Cache() {
    // Never destroyed, so that clips released during the program's exit still find it.
    static auto* cache = new std::map<std::string, std::weak_ptr<AudioClip>, std::less<>>;
    return *cache;
}

// The clips loaded last stay loaded after their voices end: a sound played again and again (a step, a
// click, a throw) would otherwise open and decode its file on every play.
constexpr size_t kKeptClips = 48;

void KeepRecent(const std::shared_ptr<AudioClip>& clip) {
    static auto* kept = new std::vector<std::shared_ptr<AudioClip>>;
    if (clip->Streamed()) return;
    if (kept->size() == kKeptClips) kept->erase(kept->begin());
    kept->push_back(clip);
}

struct SoundFile {
    SNDFILE* file = nullptr;
    SF_INFO info{};
    explicit SoundFile(const std::string& path) { file = sf_open(path.c_str(), SFM_READ, &info); }
    ~SoundFile() {
        if (file) sf_close(file);
    }
    SoundFile(const SoundFile&) = delete;
    SoundFile& operator=(const SoundFile&) = delete;
};

[[noreturn]] void Fail(const std::string& address, const std::string& path, const std::string& reason) {
    throw std::runtime_error(fmt::format("sound clip '{}' ({}): {}", address, path, reason));
}

void Check(const SoundFile& sound, const std::string& address, const std::string& path) {
    if (!sound.file) Fail(address, path, sf_strerror(nullptr));
    if (sound.info.channels < 1 || sound.info.channels > 2)
        Fail(address, path, fmt::format("{} channels; a clip has one or two", sound.info.channels));
    if (sound.info.frames <= 0 || sound.info.samplerate <= 0) Fail(address, path, "no samples");
}

}  // namespace

AudioClip::AudioClip(std::string a, std::string f) : address(std::move(a)), file(std::move(f)) {
    const SoundFile sound(file);
    Check(sound, address, file);
    channels = sound.info.channels;
    sampleRate = sound.info.samplerate;
    length = double(sound.info.frames) / sampleRate;
}

AudioClip::~AudioClip() {
    UnloadData();
}

void AudioClip::LoadData() {
    if (buffer || Streamed() || !audio_detail::Audible()) return;
    const SoundFile sound(file);
    Check(sound, address, file);
    std::vector<short> samples(size_t(sound.info.frames) * size_t(sound.info.channels));
    const sf_count_t read = sf_readf_short(sound.file, samples.data(), sound.info.frames);
    if (read <= 0) Fail(address, file, "cannot decode the samples");
    alGetError();
    alGenBuffers(1, &buffer);
    alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 ALsizei(read * channels * ALsizei(sizeof(short))), sampleRate);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer);
        buffer = 0;
        Fail(address, file, "the output refused the samples");
    }
}

void AudioClip::UnloadData() {
    // A buffer cannot go while a voice holds it.
    audio_detail::ForEachVoice([&](audio_detail::Voice& v) {
        if (v.clip.get() == this) v.Stop();
    });
    if (!buffer) return;
    alDeleteBuffers(1, &buffer);
    buffer = 0;
}

unsigned AudioClip::Buffer() {
    LoadData();
    return buffer;
}

ClipRef LoadClip(std::string_view address) {
    auto& cache = Cache();
    // A clip read from another content folder (the folder was changed since) is read again.
    const std::string folder = QDir(ContentDir()).absolutePath().toStdString() + "/";
    auto found = cache.find(address);
    if (found != cache.end())
        if (ClipRef clip = found->second.lock(); clip && clip->File().starts_with(folder)) return clip;
    const QString path = AssetFile(address);
    const std::string name(address);
    if (path.isEmpty()) throw std::runtime_error(fmt::format("no sound clip at address '{}'", name));
    auto clip = std::make_shared<AudioClip>(name, path.toStdString());
    clip->LoadData();
    cache[name] = clip;
    KeepRecent(clip);
    return clip;
}

namespace audio_detail {

void DropClipBuffers() {
    for (auto& [address, weak] : Cache())
        if (ClipRef clip = weak.lock()) clip->UnloadData();
}

}  // namespace audio_detail
}  // namespace engine
