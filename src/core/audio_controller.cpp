/*
 * Plays the app's sounds over fixed sources and decides which music runs and how loud. Awake loads
 * the music lists and takes over the kit's press sounds, then GameAudioInit applies the saved
 * switches. Match music runs in two steps: PlayMusic starts a track of the first rotation, and a
 * routine kept in followUps later swaps in a looping track of the second. Both rotation indexes
 * live in the player settings, so the next match goes on where the last one stopped. Volumes asked
 * for the music pass through SetMusicVolume, where a held volume wins over them.
 */
#include "core/audio_controller.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

#include "core/constant_vars.h"
#include "core/player_link.h"
#include "core/shipped_file.h"
#include "engine/audio/ui_sound.h"
#include "engine/core/content.h"
#include "engine/data/random.h"
#include "engine/time/delay.h"
#include "engine/time/tween.h"

ENGINE_BEHAVIOUR(AudioController);
ENGINE_BEHAVIOUR(AppSoundManager);

namespace {

constexpr float kFirstMatchTrackVolume = 0.3f;
constexpr float kSecondMatchTrackVolume = 0.45f;

// Next index of a rotation, back to 0 past its end.
int Advance(int index, size_t count) {
    // With 3 clips, index 1 gives 2 and index 2 gives 0. A saved index beyond a shortened list
    // also lands inside it: 7 gives 8 % 3 = 2. An empty list gives 0, which avoids a division by
    // zero.
    return count == 0 ? 0 : int((size_t(index) + 1) % count);
}

// An index outside the list yields a shared empty clip, so callers test the clip and not the
// index. The result is a reference into the list and must not outlive it.
const engine::ClipRef& At(const std::vector<engine::ClipRef>& clips, int index) {
    static const engine::ClipRef none;
    return index >= 0 && size_t(index) < clips.size() ? clips[size_t(index)] : none;
}

// A missing name makes at() throw; LoadMusic catches that and adds the file's path to the message.
std::vector<engine::ClipRef> ClipList(const nlohmann::json& json, const char* name) {
    std::vector<engine::ClipRef> clips;
    for (const auto& address : json.at(name)) clips.push_back(engine::LoadClip(address.get<std::string>()));
    return clips;
}

}  // namespace

void AudioController::Awake() {
    SingletonBaseClass::Awake();
    if (IsInstance()) {
        LoadMusic();
        // The kit's press sounds play on the hub's UI channel, under the player's sound switch.
        engine::SetUiSoundRoute([this](const engine::ClipRef& clip) { PlayUISFX(clip, false); });
        // Remembered so that OnDestroy clears the route only for the hub that set it. Another
        // AudioController being destroyed must not silence the press sounds of the real one.
        routesUiSound = true;
    }
    GameAudioInit();
}

// The route's lambda captures this hub, so it has to go before the hub does.
void AudioController::OnDestroy() {
    StopFollowUps();
    if (routesUiSound) engine::SetUiSoundRoute({});
}

void AudioController::StopFollowUps() {
    for (const engine::RoutineHandle& routine : followUps) routine.Stop();
    followUps.clear();
}

// The music of the hub, as data/sounds.json names it; a missing clip stops the start with its address.
void AudioController::LoadMusic() {
    const QString path = engine::DataFile("sounds.json");
    const auto json = ReadShippedJson(path);
    constexpr std::array<std::string_view, 4> kMusicNames = {"JIGSAW", "STORY", "PLANNED_TOLVANE", "RANDOM"};
    try {
        for (const auto& [name, address] : json.at("musicClips").items())
            musicClips.push_back({FromName(kMusicNames, name, MusicEnum::RANDOM),
                                  engine::LoadClip(address.get<std::string>())});
        BgmClips = ClipList(json, "BgmClips");
        secondBgmClips = ClipList(json, "secondBgmClips");
        jigSawBgmClips = ClipList(json, "jigSawBgmClips");
        storyBgmClips = ClipList(json, "storyBgmClips");
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", path.toStdString(), error.what()));
    }
}

// The list behind the sound switch: every source but the music and the hero voices. A new effect
// source must be added here, or muting will not reach it.
std::vector<engine::AudioSource*> AudioController::EffectSources() {
    return {&uiAudioSource,
            &sfxAudioSource,
            &sfxAudioSource1,
            &backupAudioSource,
            &backupAudioSource1,
            &ScreamAudioSource,
            &WeaponAudioSource,
            &AnimalAudioSource,
            &TurnTextAudioSource,
            &PowerHelperTextAudioSource,
            &EnemyTurnTextAudioSource,
            &PromptHelperTextAudioSource,
            &CellObstaclesAudioSource,
            &CellObstaclesAudioSource2,
            &ftueAudioSource,
            &warriorAudioSource,
            &CellAudioSource,
            &reRollSource,
            &RocketLaunch,
            &FirecrackerSource1,
            &FirecrackerSource2,
            &FirecrackerSource3,
            &FirecrackerSource4,
            &ShimmerSource};
}

std::vector<engine::AudioSource*> AudioController::HeroSources() {
    std::vector<engine::AudioSource*> sources;
    for (const auto* list : {&arjunSources, &duryoudhanSources, &draupadiSources, &gandhariSources})
        sources.insert(sources.end(), list->begin(), list->end());
    return sources;
}

// Without a clip the source is left untouched, so a sound already playing there goes on.
void AudioController::Play(engine::AudioSource& source, const Clip& clip, bool isLoop) {
    if (!clip) return;
    source.SetClip(clip);
    source.SetLoop(isLoop);
    source.Play();
}

// Plays at a temporary volume; the source goes back to 1 (not to its earlier volume) after resetAfter
// seconds of real time, even when vol was 1.
void AudioController::PlayAtVolume(engine::AudioSource& source, const Clip& clip, bool isLoop, float vol,
                                   float resetAfter) {
    // Checked here as well as in Play, since otherwise a missing clip would still change the
    // volume and start the timer.
    if (!clip) return;
    if (vol != 1.0f) source.SetVolume(vol);
    Play(source, clip, isLoop);
    engine::Delay(resetAfter, [&source] { source.SetVolume(1.0f); }, {.owner = watch()});
}

void AudioController::PlayUISFX(const Clip& clip, bool isLoop) {
    Play(uiAudioSource, clip, isLoop);
}

void AudioController::PlayGameSFX(const Clip& clip, bool isLoop, bool doPitchChange) {
    // The pitch stays on the source between plays, so it is set back to 1 whenever no variation is
    // asked for.
    sfxAudioSource.SetPitch(doPitchChange ? engine::looks().Range(minCellPitch, maxCellPitch) : 1.0f);
    Play(sfxAudioSource, clip, isLoop);
}

void AudioController::PlayGameSFX1(const Clip& clip, bool isLoop) {
    Play(sfxAudioSource1, clip, isLoop);
}

void AudioController::PlayFtueGameSFX(const Clip& clip, bool isLoop, float vol) {
    // The clip is tested before its length is read. The half second is a margin after the end: a 3
    // s clip gets its volume reset after 3.5 s.
    if (clip) PlayAtVolume(ftueAudioSource, clip, isLoop, vol, float(clip->Length()) + 0.5f);
}

void AudioController::PlayClipOnExtraSource(const Clip& clip, bool isLoop, float vol) {
    // The volume returns to 1 two seconds after the start, whatever the clip's length.
    PlayAtVolume(backupAudioSource, clip, isLoop, vol, 2.0f);
}

void AudioController::PlayClipOnExtraSource1(const Clip& clip, bool isLoop, float vol) {
    PlayAtVolume(backupAudioSource1, clip, isLoop, vol, 2.0f);
}

void AudioController::PlayClipOnTurnTextSource(const Clip& clip, bool isLoop, float vol) {
    if (clip) PlayAtVolume(TurnTextAudioSource, clip, isLoop, vol, float(clip->Length()));
}

void AudioController::PlayClipOnWeaponSource(const Clip& clip, bool isLoop) {
    Play(WeaponAudioSource, clip, isLoop);
}
void AudioController::PlayClipOnAnimalSource(const Clip& clip, bool isLoop) {
    Play(AnimalAudioSource, clip, isLoop);
}

void AudioController::PlayClipOnPowerHelperTextSource(const Clip& clip, bool isLoop) {
    // Unlike the other channels, this one lets a running clip finish and drops the new request.
    if (!PowerHelperTextAudioSource.IsPlaying()) Play(PowerHelperTextAudioSource, clip, isLoop);
}

void AudioController::PlayClipOnPromptHelperTextSource(const Clip& clip, bool isLoop) {
    Play(PromptHelperTextAudioSource, clip, isLoop);
}
void AudioController::PlayClipOnCellAudioSource(const Clip& clip, bool isLoop) {
    Play(CellAudioSource, clip, isLoop);
}
void AudioController::PlayClipCellObstaclesAudioSource(const Clip& clip, bool isLoop) {
    Play(CellObstaclesAudioSource, clip, isLoop);
}
void AudioController::PlayClipCellObstaclesAudioSource2(const Clip& clip, bool isLoop) {
    Play(CellObstaclesAudioSource2, clip, isLoop);
}

// The first extra channel is among these sources, so the turn timer's ticking stops too.
void AudioController::StopSFX() {
    for (engine::AudioSource* source :
         {&uiAudioSource, &sfxAudioSource, &sfxAudioSource1, &backupAudioSource, &backupAudioSource1,
          &WeaponAudioSource, &AnimalAudioSource, &TurnTextAudioSource, &PowerHelperTextAudioSource,
          &EnemyTurnTextAudioSource, &PromptHelperTextAudioSource, &CellObstaclesAudioSource,
          &CellObstaclesAudioSource2})
        source->Stop();
}

// The turn timer ticks on the first extra channel.
void AudioController::PauseTickTockSound() {
    backupAudioSource.Pause();
}
void AudioController::ResumeTickTockSound() {
    backupAudioSource.UnPause();
}
void AudioController::StopTickTockSound() {
    if (backupAudioSource.IsPlaying()) backupAudioSource.Stop();
}

// RANDOM takes a track from BgmClips and schedules its follow-up; any other value looks up a
// looping clip in musicClips. The source is stopped first, so the old track ends even when no clip
// is found.
void AudioController::PlayMusic(MusicEnum music) {
    musicAudioSource.Stop();
    musicAudioSource.SetLoop(true);
    Clip clip;
    if (music == MusicEnum::RANDOM) {
        // The match music: one track of the first rotation, once, then the follow-up.
        CorePlayerSettings settings = PlayerLink::Read();
        // Despite its name, previousMusic1 is the index to play now; the one for next time is
        // saved right away. With 3 tracks and a saved 2, the third track plays and 0 is stored.
        clip = At(BgmClips, settings.previousMusic1);
        settings.previousMusic1 = Advance(settings.previousMusic1, BgmClips.size());
        PlayerLink::Write(settings);
        SetMusicVolume(kFirstMatchTrackVolume);
        musicAudioSource.SetLoop(false);
        // Set before the routine starts, because its first wait is computed from this length.
        currentClipLength = clip ? float(clip->Length()) : 0;
        // Finished routines are dropped here so that the list does not grow with each match track.
        std::erase_if(followUps, [](const engine::RoutineHandle& routine) { return !routine.Running(); });
        followUps.push_back(StartRoutine(PlayNextAudioClip()));
    } else {
        for (const MusicClipData& entry : musicClips)
            if (entry._name == music) {
                entry._clip->LoadData();
                clip = entry._clip;
                // A second match track still waiting would otherwise replace this music later.
                StopFollowUps();
                SetMusicVolume(musicVol);
                break;
            }
    }
    musicAudioSource.SetClip(clip);
    musicAudioSource.Play();
}

// Waits out the first match track, then loops one from the second rotation. The waits count game
// time: at speed 1.4 a 60 s track gives 1 + 60 * 1.4 = 85 game seconds, about 61 real ones, and
// one more game second follows before the music starts.
engine::Routine AudioController::PlayNextAudioClip() {
    // As the match runs at the default speed, this is the track's real length plus the pause.
    co_await engine::GameTime(delayToPlay + currentClipLength * ConstantVars::DEFAULT_SPEED());
    CorePlayerSettings settings = PlayerLink::Read();
    const Clip next = At(secondBgmClips, settings.previousMusic2);
    settings.previousMusic2 = Advance(settings.previousMusic2, secondBgmClips.size());
    // Saved before the last wait, so the rotation has moved on even if the routine is stopped
    // during that second.
    PlayerLink::Write(settings);
    co_await engine::GameTime(1);
    musicAudioSource.SetClip(next);
    musicAudioSource.SetLoop(true);
    SetMusicVolume(kSecondMatchTrackVolume);
    musicAudioSource.Play();
}

// The argument is ignored; both values start the same music.
void AudioController::RefreshMusic(bool) {
    PlayMusic(MusicEnum::PLANNED_TOLVANE);
}

// Picks at random without touching the saved rotations. The empty check comes first because there
// would be nothing to pick from.
void AudioController::PlaySecondSetOfMusic() {
    if (jigSawBgmClips.empty()) return;
    SetMusicVolume(musicVol);
    Play(musicAudioSource, engine::looks().Pick(jigSawBgmClips), true);
}

void AudioController::PlayThirdOfMusic() {
    if (storyBgmClips.empty()) return;
    SetMusicVolume(musicVol);
    Play(musicAudioSource, engine::looks().Pick(storyBgmClips), true);
}

// The follow-ups are stopped even when the source is silent, since the second track may be waiting
// in the gap after the first.
void AudioController::StopMusic() {
    if (musicAudioSource.IsPlaying()) musicAudioSource.Stop();
    StopFollowUps();
}

// Fades carry the hub as their id, so a new fade replaces a running one.
void AudioController::FadeInOutMusic(float startVal, float endVAl, float fadeDuration) {
    engine::KillTweens(this);
    // Each step goes through SetMusicVolume, so during a hold the fade changes only the volume
    // that the release will restore. Real time keeps it running while the game is frozen.
    engine::Value<float>(watch(), startVal, endVAl, fadeDuration,
                         [this](const float& volume) { SetMusicVolume(volume); })
        .Id(this)
        .RealTime();
}

void AudioController::SetMusicVolume(float volume) {
    askedMusicVolume = volume;
    musicAudioSource.SetVolume(MusicVolumeHeld() ? heldMusicVolume : volume);
}

void AudioController::HoldMusicVolume(float volume) {
    // Only the first hold saves the current volume; a second one would save the held volume as if
    // a track had asked for it.
    if (!MusicVolumeHeld()) askedMusicVolume = musicAudioSource.Volume();
    // Negative means no hold, so a negative request is raised to 0 and still counts as held.
    heldMusicVolume = std::max(volume, 0.0f);
    musicAudioSource.SetVolume(heldMusicVolume);
}

void AudioController::ReleaseMusicVolume() {
    if (!MusicVolumeHeld()) return;
    // The hold is cleared before the asked volume returns, so later requests reach the source
    // again.
    heldMusicVolume = -1;
    musicAudioSource.SetVolume(askedMusicVolume);
}

// Passing false does nothing: the menu clips are not unloaded here.
void AudioController::LoadUnloadMenuAudioData(bool doLoad) {
    if (!doLoad) return;
    for (const MusicClipData& entry : musicClips) entry._clip->LoadData();
}

// Keeps just the next track of each rotation loaded. Unloading comes first, as the reverse order
// would drop the two clips just loaded.
void AudioController::LoadUnloadAudioDataForGame() {
    for (const auto* list : {&secondBgmClips, &BgmClips})
        for (const Clip& clip : *list) clip->UnloadData();
    const CorePlayerSettings settings = PlayerLink::Read();
    for (const Clip& next :
         {At(secondBgmClips, settings.previousMusic2), At(BgmClips, settings.previousMusic1)})
        if (next) next->LoadData();
}

// The settings are a local copy, so the flip lasts only through the Write at the end.
void AudioController::MusicToggle() {
    CorePlayerSettings settings = PlayerLink::Read();
    settings.musicMuted = !settings.musicMuted;
    musicAudioSource.SetMute(settings.musicMuted);
    PlayerLink::Write(settings);
}

void AudioController::SFXToggle() {
    CorePlayerSettings settings = PlayerLink::Read();
    settings.sfxMuted = !settings.sfxMuted;
    for (engine::AudioSource* source : EffectSources()) source->SetMute(settings.sfxMuted);
    for (engine::AudioSource* source : HeroSources()) source->SetMute(settings.sfxMuted);
    PlayerLink::Write(settings);
}

// Nothing else to update: VibrateDevice reads the saved flag at each call.
void AudioController::ToggleVibration() {
    CorePlayerSettings settings = PlayerLink::Read();
    settings.isVibrationActive = !settings.isVibrationActive;
    PlayerLink::Write(settings);
}

// Can be called again at any time, as it sets states and does not flip them. Hero voices get the
// mute but keep their own volume.
void AudioController::GameAudioInit() {
    const CorePlayerSettings settings = PlayerLink::Read();
    musicAudioSource.SetMute(settings.musicMuted);
    for (engine::AudioSource* source : EffectSources()) source->SetMute(settings.sfxMuted);
    for (engine::AudioSource* source :
         {&sfxAudioSource1, &sfxAudioSource, &uiAudioSource, &backupAudioSource1, &ScreamAudioSource,
          &WeaponAudioSource, &TurnTextAudioSource, &AnimalAudioSource, &PowerHelperTextAudioSource,
          &EnemyTurnTextAudioSource, &PromptHelperTextAudioSource, &CellObstaclesAudioSource,
          &backupAudioSource})
        source->SetVolume(sfxVol);
    for (engine::AudioSource* source : HeroSources()) source->SetMute(settings.sfxMuted);
}

// The flag limits resuming to a pause made here. Return and focus may come in either order: the
// first lifts the pause, the second finds the flag cleared.
void AppSoundManager::OnApplicationPause(bool pausedNow) {
    if (pausedNow) {
        engine::SetListenerPaused(true);
        isGamePaused = true;
    } else if (isGamePaused) {
        engine::SetListenerPaused(false);
        isGamePaused = false;
    }
}

void AppSoundManager::OnApplicationFocus(bool focused) {
    if (focused && isGamePaused) {
        engine::SetListenerPaused(false);
        isGamePaused = false;
    }
}
