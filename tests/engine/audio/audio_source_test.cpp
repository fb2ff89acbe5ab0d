/*
 * These tests play short generated tones through the engine's AudioSource and judge the result by
 * what was heard. A tone is written and loaded, a source plays it, and Listen moves the sound on
 * by a number of seconds and hands back the samples, which Measure reduces to rms, peak and zero
 * crossings. Voices and listener state belong to the engine and are shared by the sources, so
 * several tests also check that voices are given back. The last two tests open other outputs,
 * where there may be no samples and the checks rest on Time and IsPlaying.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "audio_fixture.h"
#include "engine/core/content.h"
#include "engine/core/frame.h"

namespace audio_test {
namespace {

using engine::AudioSource;

TEST_F(AudioTest, APlayedClipReachesTheOutputAndItsVoiceReturnsWhenItEnds) {
    AudioSource source;
    source.SetClip(Tone("sound/test/tone", 0.5));
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    const Levels heard = Measure(Listen(0.25));
    EXPECT_GT(heard.rms, 0.1);
    EXPECT_LT(heard.peak, 1.0);
    // A sine crosses zero twice in each cycle, so 440 Hz over 0.25 s gives 220 crossings.
    EXPECT_NEAR(heard.zeroCrossings, 2 * 440 * 0.25, 20);  // the tone's own frequency
    // Playback has now run 0.75 s, past the 0.5 s clip, so the voice must be back.
    Listen(0.5);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(engine::VoicesInUse(), 0);
    EXPECT_LT(Measure(Listen(0.1)).peak, 1e-4);
}

// A clip that is still held is shared within one content folder, and read anew from another one.
TEST_F(AudioTest, AClipIsSharedWithinItsContentFolderOnly) {
    const engine::ClipRef first = Tone("sound/test/shared", 0.5);
    EXPECT_EQ(engine::LoadClip("sound/test/shared"), first);
    QTemporaryDir other;
    // Same address but a different length, so the length alone tells which folder the second clip
    // was read from.
    WriteTone(other.path(), "sound/test/shared", 1.5, 440, 0.5, 1);
    engine::SetContentDir(other.path());
    const engine::ClipRef second = engine::LoadClip("sound/test/shared");
    EXPECT_NE(second, first);
    EXPECT_NEAR(second->Length(), 1.5, 0.01);
}

TEST_F(AudioTest, VolumeMuteAndMasterVolumeScaleWhatIsHeard) {
    AudioSource source;
    source.SetClip(Tone("sound/test/hum", 1.0));
    // The four rounds of settling and measuring take 1.2 s, longer than the 1.0 s clip, so without
    // the loop the last checks would hear the end of it.
    source.SetLoop(true);
    source.Play();
    Listen(0.1);  // past OpenAL's smoothing of gain changes
    const double full = Measure(Listen(0.2)).rms;
    source.SetVolume(0.5);
    Listen(0.1);
    EXPECT_NEAR(Measure(Listen(0.2)).rms / full, 0.5, 0.03);
    engine::SetMasterVolume(0.5);
    Listen(0.1);
    // Source and master volume multiply: 0.5 * 0.5 = 0.25. Dividing by the full level keeps the
    // check independent of the tone's own loudness.
    EXPECT_NEAR(Measure(Listen(0.2)).rms / full, 0.25, 0.03);
    source.SetMute(true);
    Listen(0.1);
    EXPECT_LT(Measure(Listen(0.2)).peak, 1e-4);
    // Mute only silences the source; the clip keeps running underneath.
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioTest, PitchChangesSpeedAndFrequencyTogether) {
    AudioSource source;
    source.SetClip(Tone("sound/test/short", 0.6));
    source.SetPitch(2);
    source.Play();
    // At double pitch 440 Hz becomes 880 Hz, so 0.2 s holds about 352 crossings instead of 176.
    EXPECT_NEAR(Measure(Listen(0.2)).zeroCrossings, 2 * 880 * 0.2, 30);
    Listen(0.15);
    EXPECT_FALSE(source.IsPlaying());  // 0.6 s of clip in 0.3 s
}

TEST_F(AudioTest, PauseHoldsTheClipWhereItIsAndUnPauseCarriesOn) {
    AudioSource source;
    source.SetClip(Tone("sound/test/long", 2.0));
    source.Play();
    Listen(0.5);
    source.Pause();
    const double at = source.Time();
    EXPECT_NEAR(at, 0.5, 0.05);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_LT(Measure(Listen(0.5)).peak, 1e-4);
    // Compared exactly, because the position must not creep at all during the half second of
    // pause.
    EXPECT_DOUBLE_EQ(source.Time(), at);
    source.UnPause();
    EXPECT_GT(Measure(Listen(0.2)).rms, 0.1);
    EXPECT_NEAR(source.Time(), at + 0.2, 0.05);
}

TEST_F(AudioTest, ThePausedListenerHoldsEverySourceEvenOnesStartedMeanwhile) {
    AudioSource before, during, pausedByItself;
    before.SetClip(Tone("sound/test/a", 2.0));
    during.SetClip(Tone("sound/test/b", 2.0, 660));
    pausedByItself.SetClip(engine::LoadClip("sound/test/a"));
    before.Play();
    pausedByItself.Play();
    pausedByItself.Pause();
    engine::SetListenerPaused(true);
    during.Play();
    EXPECT_LT(Measure(Listen(0.5)).peak, 1e-4);
    // Being held by the listener does not count as stopped or paused: IsPlaying still answers for
    // the source itself.
    EXPECT_TRUE(before.IsPlaying());
    EXPECT_TRUE(during.IsPlaying());
    engine::SetListenerPaused(false);
    EXPECT_GT(Measure(Listen(0.2)).rms, 0.1);
    // Started under the pause, this source must begin at 0 on release. Had it run on meanwhile, it
    // would stand near 0.7 s.
    EXPECT_NEAR(during.Time(), 0.2, 0.05);
    EXPECT_FALSE(pausedByItself.IsPlaying());  // its own pause outlasts the listener's
}

TEST_F(AudioTest, ALoopedClipPlaysOnPastItsLengthAndStopsWhenAsked) {
    AudioSource source;
    source.SetClip(Tone("sound/test/loop", 0.25));
    source.SetLoop(true);
    source.Play();
    EXPECT_GT(Measure(Listen(1.0)).rms, 0.1);
    EXPECT_TRUE(source.IsPlaying());
    // One second covers four passes of the clip, and Time gives the place within the current pass,
    // not the total played.
    EXPECT_LT(source.Time(), 0.25);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0);
    EXPECT_LT(Measure(Listen(0.1)).peak, 1e-4);
}

TEST_F(AudioTest, OneShotsOverlapEndWithStopAndStayWithinTheVoiceCap) {
    const auto clip = Tone("sound/test/tick", 0.5);
    AudioSource source;
    source.PlayOneShot(clip);
    Listen(0.1);
    source.PlayOneShot(clip);
    EXPECT_EQ(engine::VoicesInUse(), 2);
    EXPECT_FALSE(source.IsPlaying());  // one-shots are not the source's clip
    // The first one-shot is now 0.55 s old and over, the second 0.45 s old and still sounding.
    Listen(0.45);
    EXPECT_EQ(engine::VoicesInUse(), 1);  // the first has ended and gone back
    // One voice is already taken, so these requests exceed the cap by six. The check is on the
    // number in use, not on which requests are kept.
    for (int i = 0; i < engine::kMaxVoices + 5; ++i) source.PlayOneShot(clip, 0.1f);
    EXPECT_EQ(engine::VoicesInUse(), engine::kMaxVoices);
    source.Stop();
    EXPECT_EQ(engine::VoicesInUse(), 0);
}

// Music is longer than the streaming threshold: it plays through refilled buffers.
TEST_F(AudioTest, AStreamedLoopWrapsWithoutAGapOrAClick) {
    // 441 Hz for 12 s is 5292 full cycles, so the end meets the start in phase and a click at the
    // wrap can only come from the streaming.
    const auto clip = Tone("sound/test/music", 12.0, 441);  // a whole number of cycles
    ASSERT_TRUE(clip->Streamed());
    AudioSource source;
    source.SetClip(clip);
    source.SetLoop(true);
    source.Play();
    Listen(11.5);
    // Playback goes from 11.5 s over the end at 12.0 s to 0.5 s of the next pass, which puts the
    // wrap in the middle of the captured sound.
    engine::RunFrame(1.0);  // one long frame across the wrap
    const std::vector<float> wrap = engine::TakeRenderedAudio();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.5, 0.05);
    float largestStep = 0, quietest = 1;
    // Samples are interleaved in stereo, so the previous sample of the same channel lies two
    // places back.
    for (size_t i = 2; i < wrap.size(); i += 2)
        largestStep = std::max(largestStep, std::abs(wrap[i] - wrap[i - 2]));
    // 882 values are 441 stereo frames, or 10 ms, a little over four cycles. A gap filling such a
    // block would pull its rms far below the whole.
    for (size_t i = 0; i + 882 <= wrap.size(); i += 882)
        quietest = std::min(
            quietest, float(Measure({wrap.begin() + ptrdiff_t(i), wrap.begin() + ptrdiff_t(i + 882)}).rms));
    const Levels whole = Measure(wrap);
    EXPECT_GT(quietest, 0.9 * whole.rms);  // no gap
    // A sine of peak A moves at most 2 * pi * f / rate * A per sample, here about 0.063 A; the
    // factor 1.1 leaves some room.
    EXPECT_LT(largestStep,
              1.1 * 2 * 3.1416 * 441 / 44100 * whole.peak);  // no click: a sine's own steepest step
}

TEST_F(AudioTest, AStreamedClipSeeksAndEnds) {
    AudioSource source;
    source.SetClip(Tone("sound/test/song", 12.0));
    source.Play();
    Listen(0.5);
    source.SetTime(11.0);
    Listen(0.5);
    EXPECT_NEAR(source.Time(), 11.5, 0.05);
    EXPECT_GT(Measure(Listen(0.3)).rms, 0.1);
    // The position was about 11.8 s, so this runs past the end at 12.0 s.
    Listen(0.5);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(engine::VoicesInUse(), 0);
}

TEST_F(AudioTest, AMovedSourceKeepsWhatPlaysWithIt) {
    const auto clip = Tone("sound/test/moved", 1.0);
    std::vector<AudioSource> sources(1);
    sources[0].SetClip(clip);
    sources[0].Play();
    sources[0].PlayOneShot(clip);
    sources.resize(8);  // moves the first source
    EXPECT_TRUE(sources[0].IsPlaying());
    EXPECT_GT(Measure(Listen(0.1)).rms, 0.1);
    // Stop on the element in its new place must still reach both voices, the clip's and the
    // one-shot's.
    sources[0].Stop();
    EXPECT_EQ(engine::VoicesInUse(), 0);
}

TEST_F(AudioTest, AClipChangedOrUnloadedStopsWhatPlaysItAndPlaysAgainLater) {
    const auto first = Tone("sound/test/first", 1.0), second = Tone("sound/test/second", 1.0);
    AudioSource source;
    source.SetClip(first);
    source.Play();
    source.SetClip(second);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    second->UnloadData();
    EXPECT_FALSE(second->DataLoaded());
    EXPECT_FALSE(source.IsPlaying());
    // Play loads the unloaded data again by itself, without a call to LoadClip.
    source.Play();
    EXPECT_TRUE(second->DataLoaded());
    EXPECT_GT(Measure(Listen(0.2)).rms, 0.1);
}

TEST_F(AudioTest, ClipsAreSharedByAddressAndStereoFilesKeepBothChannels) {
    const auto clip = Tone("sound/test/wide", 0.75, 440, 0.5, 2);
    EXPECT_EQ(engine::LoadClip("sound/test/wide"), clip);
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(clip->SampleRate(), 44100);
    // 0.75 s at 44100 Hz is exactly 33075 frames, so no rounding is involved.
    EXPECT_DOUBLE_EQ(clip->Length(), 0.75);
    EXPECT_EQ(clip->Address(), "sound/test/wide");
}

TEST_F(AudioTest, AMissingOrBrokenClipFailsWithItsAddress) {
    EXPECT_THAT([] { engine::LoadClip("sound/nowhere/gone"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("'sound/nowhere/gone'")));
    // QFile does not create folders, so the path has to exist before the file is opened for
    // writing.
    QDir().mkpath(content.filePath("assets/sound/test"));
    QFile broken(content.filePath("assets/sound/test/broken.ogg"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a sound at all");
    // Closing flushes the bytes to disk before the loader reads them.
    broken.close();
    EXPECT_THAT([] { engine::LoadClip("sound/test/broken"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("'sound/test/broken'")));
}

TEST_F(AudioTest, WithoutADeviceSourcesPlayOnInSilenceByTheClock) {
    const auto clip = Tone("sound/test/quiet", 0.5);
    ASSERT_EQ(engine::OpenAudioOutput(engine::AudioOutput::Silent), engine::AudioOutput::Silent);
    AudioSource source;
    source.SetClip(clip);
    source.SetPitch(0.5f);
    source.Play();
    Listen(0.5);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.25, 0.02);
    engine::SetListenerPaused(true);
    Listen(1.0);
    EXPECT_NEAR(source.Time(), 0.25, 0.02);
    engine::SetListenerPaused(false);
    source.PlayOneShot(clip);
    EXPECT_EQ(engine::VoicesInUse(), 2);
    // At half pitch the source's clip gets to 0.25 + 0.3 = 0.55 s and has ended. The voice left is
    // the one-shot's, which takes the source's pitch too and so lasts 1.0 s.
    Listen(0.6);
    EXPECT_EQ(engine::VoicesInUse(), 1);
    Listen(0.5);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(engine::VoicesInUse(), 0);
}

TEST_F(AudioTest, TheDefaultOutputFallsBackToSilenceOnAMachineWithoutSound) {
    const auto clip = Tone("sound/test/anywhere", 1.0);
    const engine::AudioOutput opened = engine::OpenAudioOutput(engine::AudioOutput::Default);
    ASSERT_NE(opened, engine::AudioOutput::Loopback);
    AudioSource source;
    source.SetClip(clip);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    // With a real device only the start of playback is checked; exact timing is asserted just for
    // the silent output.
    if (opened == engine::AudioOutput::Silent) {  // as on the build machines, which have no sound card
        Listen(0.5);
        EXPECT_NEAR(source.Time(), 0.5, 0.02);
    }
}

}  // namespace
}  // namespace audio_test
