#pragma once
// The one audio hub, reached as AudioController::con. It owns the music source and 24 effect sources, each a
// channel with a fixed role and one play operation; it chooses and rotates the music, applies the player's
// music, sound and vibration switches, and restores temporary volume changes on real-time timers.
#include <QString>
#include <vector>

#include "core/shared_enums.h"
#include "core/singleton.h"
#include "engine/audio/audio.h"
#include "engine/time/routine.h"

class AudioController : public SingletonBaseClass<AudioController> {
public:
    using Clip = engine::ClipRef;
    struct MusicClipData {
        MusicEnum _name = MusicEnum::RANDOM;
        Clip _clip;
    };

    // The hub, or none before it wakes.
    static AudioController* con() { return instance(); }

    // The sources, in declaration order: music and the 24 effect channels.
    engine::AudioSource uiAudioSource, musicAudioSource, sfxAudioSource, sfxAudioSource1, backupAudioSource,
        backupAudioSource1, ScreamAudioSource, WeaponAudioSource, AnimalAudioSource, TurnTextAudioSource,
        PowerHelperTextAudioSource, EnemyTurnTextAudioSource, PromptHelperTextAudioSource,
        CellObstaclesAudioSource, CellObstaclesAudioSource2, ftueAudioSource, warriorAudioSource,
        CellAudioSource, reRollSource, RocketLaunch, FirecrackerSource1, FirecrackerSource2,
        FirecrackerSource3, FirecrackerSource4, ShimmerSource;
    // The voices of four heroes, which only follow the sound switch.
    std::vector<engine::AudioSource*> arjunSources, duryoudhanSources, draupadiSources, gandhariSources;

    bool paused = false;  // the match has paused the music while the game is in the background
    std::vector<MusicClipData> musicClips;
    std::vector<Clip> BgmClips, secondBgmClips, jigSawBgmClips, storyBgmClips;
    float musicVol = 0.6f;
    float sfxVol = 0.6f;
    float delayToPlay = 1.0f;  // pause before the second match track
    float currentClipLength = 0;
    float minCellPitch = 0.9f, maxCellPitch = 1.1f;

    // One play operation per channel; each does nothing without a clip, and a new clip replaces the one
    // playing on its channel (the scream channels overlap instead).
    void PlayUISFX(const Clip& clip, bool isLoop);
    void PlayGameSFX(const Clip& clip, bool isLoop, bool doPitchChange);
    void PlayGameSFX1(const Clip& clip, bool isLoop);
    void PlayFtueGameSFX(const Clip& clip, bool isLoop, float vol);
    void PlayClipOnExtraSource(const Clip& clip, bool isLoop, float vol);
    void PlayClipOnExtraSource1(const Clip& clip, bool isLoop, float vol);
    void PlayClipOnTurnTextSource(const Clip& clip, bool isLoop, float vol);
    void PlayClipOnWeaponSource(const Clip& clip, bool isLoop);
    void PlayClipOnAnimalSource(const Clip& clip, bool isLoop);
    void PlayClipOnPowerHelperTextSource(const Clip& clip, bool isLoop);
    void PlayClipOnPromptHelperTextSource(const Clip& clip, bool isLoop);
    void PlayClipOnCellAudioSource(const Clip& clip, bool isLoop);
    void PlayClipCellObstaclesAudioSource(const Clip& clip, bool isLoop);
    void PlayClipCellObstaclesAudioSource2(const Clip& clip, bool isLoop);

    // Stops the 17 effect channels; music, cell, tutorial, re-roll and celebration sources play on.
    void StopSFX();
    void PauseTickTockSound();
    void ResumeTickTockSound();
    void StopTickTockSound();

    void PlayMusic(MusicEnum music);
    void RefreshMusic(bool gameMusic);
    void PlaySecondSetOfMusic();
    void PlayThirdOfMusic();
    void StopMusic();
    void FadeInOutMusic(float startVal, float endVAl, float fadeDuration);
    // Keeps the music at `volume` whatever the tracks ask for, until released; the release brings back the
    // volume the playing track asked for last.
    void HoldMusicVolume(float volume);
    void ReleaseMusicVolume();
    bool MusicVolumeHeld() const { return heldMusicVolume >= 0; }
    void LoadUnloadMenuAudioData(bool doLoad);
    void LoadUnloadAudioDataForGame();

    // The player's switches, each saved at once.
    void MusicToggle();
    void SFXToggle();
    void ToggleVibration();
    // Applies the saved switches and the effect volume.
    void GameAudioInit();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<engine::AudioSource*> EffectSources();
    std::vector<engine::AudioSource*> HeroSources();
    void Play(engine::AudioSource& source, const Clip& clip, bool isLoop);
    void PlayAtVolume(engine::AudioSource& source, const Clip& clip, bool isLoop, float vol,
                      float resetAfter);
    void LoadMusic();
    engine::Routine PlayNextAudioClip();

    // The routines that start the second match track; each match track starts one.
    std::vector<engine::RoutineHandle> followUps;
    bool routesUiSound = false;                        // this hub receives the kit's press sounds
    float heldMusicVolume = -1, askedMusicVolume = 1;  // a negative hold holds nothing
    void SetMusicVolume(float volume);
    void StopFollowUps();
};

// Pauses all sound while the game is in the background.
class AppSoundManager : public engine::Behaviour {
public:
    bool isGamePaused = false;
    void OnApplicationPause(bool pausedNow) override;
    void OnApplicationFocus(bool focused) override;
};
