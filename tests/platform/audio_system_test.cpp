/*
 * Checks the audio system that keeps the voices, records plays and feeds the mixer. Without an
 * output, voices move on with engine frame time; with one, they move only as the device pulls
 * samples, and changes to them happen under its lock. Play hands out an id that later calls use to
 * reach the voice, and ids of voices that are gone are ignored. Recorded plays are kept apart from
 * the voices, so they stay after the sound is over, until Reset. The tests work in frames of 1/30
 * s and clips of known length.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/audio.h"
#include "platform/audio_test_clips.h"
#include "platform/engine_fixture.h"

namespace sprout {
namespace {

using testing::Channel;
using testing::Constant;
using testing::Frequency;
using testing::Peak;
using testing::Sine;

// A device that never runs on its own: the test pulls samples, and the output checks that the
// voices are only ever changed under its lock.
class FakeOutput : public AudioOutput {
 public:
  FakeOutput(int rate, int channels) : rate_(rate), channels_(channels) {}
  int sampleRate() const override { return rate_; }
  int channels() const override { return channels_; }
  // Only a flag and a counter, not a real lock: the test runs in one thread, and what matters is
  // that calls come in pairs and do not nest.
  void Lock() override {
    EXPECT_FALSE(locked_) << "locked twice";
    locked_ = true;
    ++locks;
  }
  void Unlock() override {
    EXPECT_TRUE(locked_);
    locked_ = false;
  }
  // Plays the part of the device callback. The buffer holds frames x channels samples, and pulling
  // is what moves the voices on while this output is set.
  std::vector<float> Pull(AudioSystem& system, int frames) {
    std::vector<float> out(static_cast<std::size_t>(frames * channels_));
    system.MixOutput(out.data(), frames);
    return out;
  }
  bool locked() const { return locked_; }
  int locks = 0;

 private:
  int rate_, channels_;
  bool locked_ = false;
};

// A private system per test, with an engine for its clock.
class AudioSystemTest : public testing::EngineTest {
 protected:
  // Separate from the process-wide system, so no reset is needed between tests. As a member of the
  // derived fixture it is destroyed before the engine in the base.
  AudioSystem audio;
};

// Id 0 stands for no voice: real plays do not return it, a null clip does, and stopping it or
// asking about it does nothing.
TEST_F(AudioSystemTest, PlayGivesDistinctIdsThatStopAndGoStale) {
  auto clip = Constant(0.1f, 48000);
  VoiceId a = audio.Play(clip);
  VoiceId b = audio.Play(clip, 0.5f, 2.0f, true);
  EXPECT_NE(a, 0u);
  EXPECT_NE(a, b);
  EXPECT_TRUE(audio.IsPlaying(a));
  EXPECT_TRUE(audio.IsPlaying(b));
  EXPECT_EQ(audio.playingCount(), 2);
  audio.Stop(a);
  EXPECT_FALSE(audio.IsPlaying(a));
  EXPECT_TRUE(audio.IsPlaying(b));
  audio.Stop(a);  // stale: harmless
  audio.Stop(0);
  audio.SetVolume(a, 1);
  audio.SetPitch(a, 1);
  EXPECT_FALSE(audio.IsPlaying(0));
  EXPECT_EQ(audio.Play(nullptr), 0u);
  audio.StopAll();
  EXPECT_EQ(audio.playingCount(), 0);
}

TEST_F(AudioSystemTest, EveryPlayIsRecordedWithTheEngineTime) {
  auto pop = Constant(0.1f, 100, 48000, "pop");
  auto music = Constant(0.1f, 100, 48000, "music");
  audio.Play(pop);
  Frames(3);
  audio.Play(music, 0.7f, 0.9f, true);
  audio.Play(pop, -1.0f, 1.5f);  // a volume below 0 counts as 0
  audio.Play(nullptr);           // nothing played, nothing recorded

  const std::vector<PlayRecord>& plays = audio.plays();
  // Three records for four calls, as the null clip leaves none.
  ASSERT_EQ(plays.size(), 3u);
  EXPECT_EQ(plays[0].clip, "pop");
  EXPECT_FLOAT_EQ(plays[0].volume, 1);
  EXPECT_FLOAT_EQ(plays[0].pitch, 1);
  EXPECT_FALSE(plays[0].loop);
  EXPECT_DOUBLE_EQ(plays[0].time, 0);
  EXPECT_EQ(plays[1].clip, "music");
  EXPECT_FLOAT_EQ(plays[1].volume, 0.7f);
  EXPECT_FLOAT_EQ(plays[1].pitch, 0.9f);
  EXPECT_TRUE(plays[1].loop);
  // Three frames of 1/30 s had passed when the music started.
  EXPECT_NEAR(plays[1].time, 0.1, 1e-9);
  EXPECT_FLOAT_EQ(plays[2].volume, 0);
  EXPECT_FLOAT_EQ(plays[2].pitch, 1.5f);
}

TEST_F(AudioSystemTest, TakePlaysReturnsThoseSinceTheLastTake) {
  auto clip = Constant(0.1f, 100, 48000, "a");
  audio.Play(clip);
  audio.Play(clip);
  // Taking moves a mark forward but removes nothing, which is why plays() still has all three
  // records further down.
  EXPECT_EQ(audio.TakePlays().size(), 2u);
  EXPECT_TRUE(audio.TakePlays().empty());
  audio.Play(clip);
  EXPECT_EQ(audio.TakePlays().size(), 1u);
  EXPECT_EQ(audio.plays().size(), 3u);
  // Reset clears the history and the mark together, so nothing old is left to take.
  audio.Reset();
  EXPECT_TRUE(audio.plays().empty());
  EXPECT_TRUE(audio.TakePlays().empty());
}

// A record lists its fields under the names the console prints.
TEST_F(AudioSystemTest, PlayRecordsListTheirFields) {
  struct Names : NullInspector {
    using NullInspector::Value;
    std::vector<std::string> seen;
    void Value(std::string_view n, bool&) override { seen.emplace_back(n); }
    void Value(std::string_view n, float&) override { seen.emplace_back(n); }
    void Value(std::string_view n, double&) override { seen.emplace_back(n); }
    void Value(std::string_view n, std::string&) override { seen.emplace_back(n); }
  } names;
  PlayRecord r;
  r.Inspect(names);
  EXPECT_EQ(names.seen, (std::vector<std::string>{"clip", "volume", "pitch", "loop", "time"}));
}

// Without an output the voices move on with the engine's frame time.
TEST_F(AudioSystemTest, HeadlessVoicesFollowFrameTime) {
  auto clip = Constant(0.1f, 24000);  // half a second
  VoiceId once = audio.Play(clip);
  VoiceId looped = audio.Play(clip, 1, 1, true);
  // At double speed the half-second clip lasts 0.25 s, between the 7th and 8th frame.
  VoiceId fast = audio.Play(clip, 1, 2);
  Frames(7);  // 0.233 s
  EXPECT_TRUE(audio.IsPlaying(once));
  EXPECT_TRUE(audio.IsPlaying(fast));
  Frames(1);  // 0.267 s: the double-speed voice is past its end
  EXPECT_TRUE(audio.IsPlaying(once));
  EXPECT_FALSE(audio.IsPlaying(fast));
  Frames(6);  // 0.467 s
  EXPECT_TRUE(audio.IsPlaying(once));
  // Fifteen frames are exactly the clip's length, and reaching the end already counts as over.
  Frames(1);  // 0.5 s
  EXPECT_FALSE(audio.IsPlaying(once));
  Frames(60);
  EXPECT_TRUE(audio.IsPlaying(looped));
  EXPECT_EQ(audio.playingCount(), 1);
}

TEST_F(AudioSystemTest, AVoiceStartsWhenPlayIsCalled) {
  auto clip = Constant(0.1f, 24000);
  Frames(30);  // time that passed before the play does not count
  VoiceId v = audio.Play(clip);
  Frames(14);
  EXPECT_TRUE(audio.IsPlaying(v));
  // The 15th frame since Play, though the 45th of the engine: the voice's age counts from its own
  // start.
  Frames(1);
  EXPECT_FALSE(audio.IsPlaying(v));
}

TEST_F(AudioSystemTest, ANewEngineStartsTheClockAfresh) {
  auto clip = Constant(0.1f, 24000);
  Frames(90);
  // Started at 3 s on the first engine's clock, while the next engine counts from 0. The voice has
  // to age by the new engine's steps, 0.25 + 0.2 = 0.45 s and then 0.55 s, not by the difference
  // between the clocks.
  VoiceId v = audio.Play(clip);
  {
    Engine later;  // its time starts at 0 again
    later.Frame(0.25);
    EXPECT_TRUE(audio.IsPlaying(v));
    later.Frame(0.2);
    EXPECT_TRUE(audio.IsPlaying(v));
    later.Frame(0.1);
    EXPECT_FALSE(audio.IsPlaying(v));
  }
}

TEST_F(AudioSystemTest, RenderPreviewsTheMixWithoutMovingVoicesOn) {
  auto clip = Constant(0.25f, 4800);  // 0.1 s
  VoiceId v = audio.Play(clip);
  audio.Play(clip, 0.5f);
  AudioBuffer first = audio.Render(0.2);
  AudioBuffer second = audio.Render(0.2);
  EXPECT_EQ(first.sampleRate, AudioSystem::kDefaultRate);
  EXPECT_EQ(first.channels, AudioSystem::kDefaultChannels);
  // 0.2 s at the default rate, twice the length of the clip, so the preview contains both sound
  // and silence.
  ASSERT_EQ(first.frames(), 9600);
  EXPECT_EQ(first.samples, second.samples);
  EXPECT_FLOAT_EQ(first.samples[0], 0.375f);             // the two voices add
  // Samples are interleaved: this is the right side of the last sounding frame, and the next line
  // checks the left side of the first silent one.
  EXPECT_FLOAT_EQ(first.samples[2 * 4799 + 1], 0.375f);  // up to the clip's end
  EXPECT_FLOAT_EQ(first.samples[2 * 4800], 0.0f);        // then silence
  // The preview ran past the clip's end, yet the voice itself has not moved.
  EXPECT_TRUE(audio.IsPlaying(v));
  EXPECT_TRUE(audio.Render(0).samples.empty());
  EXPECT_TRUE(audio.Render(-1).samples.empty());
}

TEST_F(AudioSystemTest, ChangesReachAVoiceThatIsPlaying) {
  VoiceId v = audio.Play(Sine(440, 2.0), 1.0f, 1.0f);
  audio.SetPitch(v, 0.5f);
  audio.SetVolume(v, 0.5f);
  AudioBuffer out = audio.Render(0.5);
  std::vector<float> left = Channel(out.samples, out.channels);
  // Pitch 0.5 turns 440 Hz into 220, and volume 0.5 turns the sine's peak of 0.5 into 0.25.
  EXPECT_NEAR(Frequency(left, out.sampleRate), 220, 2.0);
  EXPECT_NEAR(Peak(left), 0.25f, 1e-3f);

  auto shortClip = Constant(0.1f, 4800);
  VoiceId once = audio.Play(shortClip);
  // Looping is switched on after the start. The 30 frames that follow are one second, ten times
  // the clip's length.
  audio.SetLoop(once, true);
  Frames(30);
  EXPECT_TRUE(audio.IsPlaying(once));
}

TEST_F(AudioSystemTest, AnOutputGetsItsOwnFormatAndEveryChangeHappensUnderItsLock) {
  // Rate and channel count both differ from the defaults, so the checks below show that the system
  // takes over the output's format.
  FakeOutput device(24000, 1);
  audio.SetOutput(&device);
  EXPECT_EQ(audio.sampleRate(), 24000);
  EXPECT_EQ(audio.channels(), 1);

  VoiceId v = audio.Play(Sine(440, 1.0), 1, 2.0f);
  audio.SetVolume(v, 0.8f);
  audio.SetPitch(v, 1.0f);
  audio.SetLoop(v, false);
  EXPECT_TRUE(audio.IsPlaying(v));
  // Play, SetVolume, SetPitch, SetLoop and IsPlaying each have to take the lock, so even reading a
  // voice counts.
  EXPECT_GE(device.locks, 5);
  EXPECT_FALSE(device.locked());

  // The device's clock, not the engine's, moves the voices on.
  Frames(60);
  EXPECT_TRUE(audio.IsPlaying(v));
  // Half a second at 24000 per second, half of the clip. The peak is the sine's 0.5 x 0.8 = 0.4.
  std::vector<float> out = device.Pull(audio, 12000);
  EXPECT_NEAR(Frequency(out, 24000), 440, 2.0);
  EXPECT_NEAR(Peak(out), 0.4f, 1e-3f);
  device.Pull(audio, 48000);  // past the clip's end
  EXPECT_FALSE(audio.IsPlaying(v));

  // The voice is already gone, but a call that finds nothing must release the lock as well.
  audio.Stop(v);
  audio.StopAll();
  EXPECT_FALSE(device.locked());
  // The device is a local and dies before the audio system does, so it is detached here, and the
  // defaults return.
  audio.SetOutput(nullptr);
  EXPECT_EQ(audio.sampleRate(), AudioSystem::kDefaultRate);
  EXPECT_EQ(audio.channels(), AudioSystem::kDefaultChannels);
}

TEST_F(AudioSystemTest, VoicesCarryOnAcrossAChangeOfOutput) {
  FakeOutput device(48000, 2);
  VoiceId v = audio.Play(Constant(0.1f, 48000));  // one second
  Frames(15);                                     // half of it headless
  audio.SetOutput(&device);
  device.Pull(audio, 12000);  // a quarter on the device
  audio.SetOutput(nullptr);
  // 0.5 s headless, 0.25 s on the device and 7 frames make 0.983 s, just short of the clip's one
  // second. The 8th frame brings it to 1.017 s, so no time may be lost or counted twice at either
  // switch.
  Frames(7);
  EXPECT_TRUE(audio.IsPlaying(v));
  Frames(1);  // the last quarter headless again
  EXPECT_FALSE(audio.IsPlaying(v));
}

TEST_F(AudioSystemTest, ManyVoicesAtOnce) {
  // Quiet enough that 200 voices add up to 0.2, well below the clamp, so a dropped voice would
  // lower the sum. The tolerance allows for rounding over that many additions.
  auto clip = Constant(0.001f, 48000);
  std::vector<VoiceId> ids;
  for (int i = 0; i < 200; ++i) ids.push_back(audio.Play(clip));
  EXPECT_EQ(audio.playingCount(), 200);
  AudioBuffer out = audio.Render(0.01);
  EXPECT_NEAR(out.samples[0], 0.2f, 1e-4f);
  for (VoiceId id : ids) audio.Stop(id);
  EXPECT_EQ(audio.playingCount(), 0);
}

TEST(AudioTest, OneSystemServesTheProcess) {
  // Compares addresses, so a second instance would fail even if it behaved the same.
  EXPECT_EQ(&Audio(), &Audio());
}

}  // namespace
}  // namespace sprout
