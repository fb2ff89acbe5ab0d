/*
 * Drives the audio hub through whole frames on a loopback output and reads back its channels:
 * clip, volume, pitch, mute and loop. The fixture writes short tones and a sound list into a
 * temporary content folder, then attaches the hub, so track lengths and switching times are known
 * exactly. Rotation positions and mute switches are kept in the player settings behind PlayerLink,
 * which the tests read next to the channels. A last test leaves the temporary folder out and looks
 * at the shipped music.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "../engine/audio/audio_fixture.h"
#include "core/audio_controller.h"
#include "core/player_link.h"
#include "engine/audio/ui_sound.h"
#include "engine/core/clock.h"
#include "engine/core/content.h"
#include "manager_fixture.h"
#include "presentation/banners/match_music.h"

namespace {

using audio_test::kFrame;

// The hub on a loopback output, with a music list of short tones written into a temporary content folder.
class AudioHub : public core_test::ManagerTest {
protected:
    // The order matters: the content folder, the tones and the list must be in place before the
    // hub is attached, because the hub has its track lists from then on. Installing empty
    // PlayerLink functions drops whatever link an earlier test had set.
    void SetUp() override {
        engine::SetContentDir(content.path());
        ASSERT_EQ(engine::OpenAudioOutput(engine::AudioOutput::Loopback), engine::AudioOutput::Loopback);
        engine::SetListenerPaused(false);
        PlayerLink::Install({}, {});
        for (const char* track :
             {"theme", "battle_a", "battle_b", "battle_c", "battle_d", "loop_a", "loop_b", "jigsaw", "story"})
            audio_test::WriteTone(content.path(), std::string("sound/music/") + track, 1.0, 220, 0.3);
        WriteSoundList(R"({
            "musicClips": {"PLANNED_TOLVANE": "sound/music/theme"},
            "BgmClips": ["sound/music/battle_a", "sound/music/battle_b", "sound/music/battle_c", "sound/music/battle_d"],
            "secondBgmClips": ["sound/music/loop_a", "sound/music/loop_b"],
            "jigSawBgmClips": ["sound/music/jigsaw"],
            "storyBgmClips": ["sound/music/story"]
        })");
        hub = Attach<AudioController>();
        // With tracks of 1 s this puts the pause's end at 1.5 s, which the timing of the tests
        // below is built on.
        hub->delayToPlay = 0.5f;
        ASSERT_EQ(AudioController::con(), hub);
    }
    // Time scale, output, content folder and player link are global, so each goes back to its
    // neutral state here, or the next test would start paused or look into a deleted folder.
    void TearDown() override {
        engine::clock().SetTimeScale(1);
        engine::OpenAudioOutput(engine::AudioOutput::Silent);
        engine::SetContentDir({});
        PlayerLink::Install({}, {});
    }
    void WriteSoundList(const char* json) {
        QDir().mkpath(content.filePath("data"));
        QFile file(content.filePath("data/sounds.json"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(json);
    }
    // The file is written before the clip is loaded from the same address. The length matters to
    // callers, since volume resets and the check for a line still playing depend on it.
    engine::ClipRef Tone(const std::string& address, double seconds) {
        audio_test::WriteTone(content.path(), address, seconds, 440, 0.5);
        return engine::LoadClip(address);
    }
    void Step(double seconds) {
        // Rounding to the nearest frame keeps a quotient that falls just under a whole number from
        // losing a frame. The count is worked out once, before the first frame.
        for (int i = 0, n = int(std::lround(seconds / kFrame)); i < n; ++i) StepFrame();
    }
    std::string Music() const {
        const auto& clip = hub->musicAudioSource.Clip();
        // No clip reads as an empty address, so a silent channel can be compared like any other.
        return clip ? clip->Address() : "";
    }

    QTemporaryDir content;
    AudioController* hub = nullptr;
};

// The match's overlays start in the frame that sets the match up; its saves land two frames later. The
// match music starts five frames after the overlays, so that its start adds to none of those frames.
TEST_F(AudioHub, TheMatchMusicStartsFiveFramesAfterTheMatchsOverlays) {
    hub->PlayMusic(MusicEnum::PLANNED_TOLVANE);
    Attach<MatchMusic>();
    std::vector<std::string> heard;
    for (int frame = 0; frame < 7; ++frame) {
        // The address is read after each frame, so entry 0 is the state after the first one. Five
        // entries of the theme and then the battle track put the change in the sixth frame.
        StepFrame();
        heard.push_back(Music());
    }
    const std::string theme = "sound/music/theme", battle = "sound/music/battle_a";
    const std::vector<std::string> expected{theme, theme, theme, theme, theme, battle, battle};
    EXPECT_EQ(heard, expected);
}

TEST_F(AudioHub, ATemporaryVolumeReturnsToOneOnRealTimeOnItsOwnChannelOnly) {
    const auto clip = Tone("sound/test/blip", 0.4);
    engine::clock().SetTimeScale(0);  // a paused match: the resets still come
    // This channel plays nothing and serves as the control: a reset that reached every channel
    // would lift its 0.8 to 1.
    hub->backupAudioSource.SetVolume(0.8f);
    hub->PlayClipOnExtraSource1(clip, false, 0.5f);
    hub->PlayClipOnTurnTextSource(clip, false, 0.7f);
    EXPECT_FLOAT_EQ(hub->backupAudioSource1.Volume(), 0.5f);
    EXPECT_FLOAT_EQ(hub->TurnTextAudioSource.Volume(), 0.7f);
    Step(0.5);  // past the clip's length
    EXPECT_FLOAT_EQ(hub->TurnTextAudioSource.Volume(), 1.0f);
    // The two channels reset at different times. After 0.5 s the turn text channel is back at 1
    // while this one still holds 0.5, and it returns somewhere before 2.1 s.
    EXPECT_FLOAT_EQ(hub->backupAudioSource1.Volume(), 0.5f);
    Step(1.6);
    EXPECT_FLOAT_EQ(hub->backupAudioSource1.Volume(), 1.0f);
    EXPECT_FLOAT_EQ(hub->backupAudioSource.Volume(), 0.8f);
}

TEST_F(AudioHub, TheMatchMusicRotatesAcrossMatchesAndLoopsTheSecondTrack) {
    std::vector<std::string> played;
    for (int match = 0; match < 5; ++match) {
        hub->PlayMusic(MusicEnum::RANDOM);
        played.push_back(Music());
    }
    EXPECT_EQ(played, (std::vector<std::string>{"sound/music/battle_a", "sound/music/battle_b",
                                                "sound/music/battle_c", "sound/music/battle_d",
                                                "sound/music/battle_a"}));
    // The stored number is the position of the track to play next. Five plays over four tracks
    // wrap round to battle_a, which leaves 1, so the next match gets battle_b.
    EXPECT_EQ(PlayerLink::Read().previousMusic1, 1);
    EXPECT_FLOAT_EQ(hub->musicAudioSource.Volume(), 0.3f);
    EXPECT_FALSE(hub->musicAudioSource.Loop());

    hub->StopMusic();  // stops every pending follow-up
    hub->PlayMusic(MusicEnum::RANDOM);
    // The track (1 s at the match speed of 1 here) and the pause, then one more second.
    Step(1.6);
    // At 1.6 s the track and the 0.5 s pause are over, yet the clip stays until a further second
    // has gone by. The switch is due at about 2.5 s, so the check at 2.6 s finds the second track.
    EXPECT_EQ(Music(), "sound/music/battle_b");
    Step(1.0);
    EXPECT_EQ(Music(), "sound/music/loop_a");
    EXPECT_TRUE(hub->musicAudioSource.Loop());
    EXPECT_FLOAT_EQ(hub->musicAudioSource.Volume(), 0.45f);
    // The second list keeps a position of its own: loop_a was at 0, so 1 is stored.
    EXPECT_EQ(PlayerLink::Read().previousMusic2, 1);
}

TEST_F(AudioHub, ANamedTrackStopsTheFollowUpAndBothRefreshesPlayTheTheme) {
    hub->PlayMusic(MusicEnum::RANDOM);
    hub->RefreshMusic(true);
    EXPECT_EQ(Music(), "sound/music/theme");
    EXPECT_FLOAT_EQ(hub->musicAudioSource.Volume(), hub->musicVol);
    // Three seconds go past the 2.5 s at which the random track's follow-up would have put on
    // loop_a, so the theme still playing shows that the follow-up was cancelled.
    Step(3);
    EXPECT_EQ(Music(), "sound/music/theme");
    hub->RefreshMusic(false);
    EXPECT_EQ(Music(), "sound/music/theme");
    // A named track is looked up in musicClips, where this name is absent. The story list is not
    // used in its place, and the earlier clip is taken off rather than left playing.
    hub->PlayMusic(MusicEnum::STORY);  // no entry: no clip
    EXPECT_EQ(Music(), "");
}

TEST_F(AudioHub, TheSoundSwitchMutesEveryEffectAndHeroSourceButNotTheMusic) {
    engine::AudioSource heroVoice;
    // The hub stores a bare pointer to this local source, so the list has to be emptied before the
    // test returns and the source is destroyed.
    hub->arjunSources.push_back(&heroVoice);
    hub->SFXToggle();
    EXPECT_TRUE(PlayerLink::Read().sfxMuted);
    for (engine::AudioSource* source : {&hub->uiAudioSource, &hub->ShimmerSource, &hub->ftueAudioSource,
                                        &hub->FirecrackerSource4, &heroVoice})
        EXPECT_TRUE(source->Mute());
    EXPECT_FALSE(hub->musicAudioSource.Mute());
    hub->SFXToggle();
    EXPECT_FALSE(hub->uiAudioSource.Mute());
    EXPECT_FALSE(heroVoice.Mute());

    hub->MusicToggle();
    EXPECT_TRUE(hub->musicAudioSource.Mute());
    EXPECT_TRUE(PlayerLink::Read().musicMuted);
    hub->arjunSources.clear();
}

TEST_F(AudioHub, ACardLineIsNotCutByTheNextAndTheUiSoundIsHeard) {
    const auto first = Tone("sound/test/line_a", 1.0), second = Tone("sound/test/line_b", 1.0);
    hub->PlayClipOnPowerHelperTextSource(first, false);
    hub->PlayClipOnPowerHelperTextSource(second, false);
    // The second line came while the first, 1 s long, was still playing, so it was dropped and not
    // queued.
    EXPECT_EQ(hub->PowerHelperTextAudioSource.Clip(), first);

    hub->PlayUISFX(Tone("sound/test/tap", 0.3), false);
    // What was rendered up to here is taken and thrown away, so the level measured next covers
    // just the 0.2 s stepped after it.
    engine::TakeRenderedAudio();
    Step(0.2);
    EXPECT_GT(audio_test::Measure(engine::TakeRenderedAudio()).rms, 0.01);
    hub->PlayUISFX(nullptr, false);  // a missing clip does nothing
    // The tap lasts 0.3 s and 0.2 s have passed, so it is still sounding, which shows that the
    // null clip did not stop it.
    EXPECT_TRUE(hub->uiAudioSource.IsPlaying());

    // The kit's press sounds come to the hub's interface channel.
    Tone("sound/ui/press", 0.3);
    engine::PlayUiSound("sound/ui/press");
    EXPECT_EQ(hub->uiAudioSource.Clip()->Address(), "sound/ui/press");
}

TEST_F(AudioHub, AllSoundHoldsWhileTheGameIsInTheBackground) {
    Attach<AppSoundManager>();
    engine::SendApplicationFocus(false);  // losing focus alone changes nothing
    EXPECT_FALSE(engine::ListenerPaused());
    engine::SendApplicationPause(true);
    EXPECT_TRUE(engine::ListenerPaused());
    // Sound is released by whichever signal comes first: regained focus is enough here, without
    // the end of the pause, and the end of the pause is enough below.
    engine::SendApplicationFocus(true);
    EXPECT_FALSE(engine::ListenerPaused());
    engine::SendApplicationPause(true);
    engine::SendApplicationPause(false);
    EXPECT_FALSE(engine::ListenerPaused());
}

TEST_F(AudioHub, PitchVariesOnlyWhenAsked) {
    hub->PlayGameSFX(nullptr, false, true);  // the pitch is set even without a clip
    const float varied = hub->sfxAudioSource.Pitch();
    // The variation is random, so the test can only hold it to a tenth either side of the normal
    // pitch.
    EXPECT_GE(varied, 0.9f);
    EXPECT_LE(varied, 1.1f);
    hub->PlayGameSFX(nullptr, false, false);
    EXPECT_FLOAT_EQ(hub->sfxAudioSource.Pitch(), 1.0f);
}

}  // namespace

namespace {

using core_test::ManagerTest;

// This uses the plain manager fixture, with no temporary folder or written list, so the counts of
// two and two belong to the shipped sound list and change with it. The length check tells a real
// piece of music from a short placeholder tone.
TEST_F(ManagerTest, TheHubFindsTheShippedMusic) {
    engine::OpenAudioOutput(engine::AudioOutput::Silent);
    AudioController* hub = Attach<AudioController>();
    EXPECT_EQ(hub->BgmClips.size(), 2u);
    EXPECT_EQ(hub->secondBgmClips.size(), 2u);
    hub->RefreshMusic(false);
    ASSERT_TRUE(hub->musicAudioSource.Clip());
    EXPECT_EQ(hub->musicAudioSource.Clip()->Address(), "sound/music/theme");
    EXPECT_GT(hub->musicAudioSource.Clip()->Length(), 10.0);
}

}  // namespace
