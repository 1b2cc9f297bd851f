/*
 * Checks the audio source component against the process's audio system, with engine frames as the
 * clock. A source holds settings and starts voices: one main voice through Play, and any number of
 * one-shots beside it. Tests look at the result through isPlaying, the count of playing voices,
 * the list of recorded plays and rendered samples. Rendering does not move the voices on, only
 * frames do, so several renders in a row hear the same stretch of sound. Frames last 1/30 s.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/audio_source.h"
#include "platform/audio_test_clips.h"
#include "platform/engine_fixture.h"
#include "platform/game_object.h"
#include "platform/log.h"

namespace sprout {
namespace {

using testing::Channel;
using testing::Constant;
using testing::Frequency;
using testing::Peak;
using testing::Sine;

// Sources play on the process's audio system, headless and clocked by the test's engine.
class AudioSourceTest : public testing::EngineTest {
 protected:
  // The system outlives each test, so voices and play records are cleared on both sides; otherwise
  // counts would include those of another test.
  void SetUp() override { Audio().Reset(); }
  void TearDown() override { Audio().Reset(); }

  // The engine owns the source, and the pointer is good only until the source or its object is
  // destroyed.
  AudioSource* Source(std::shared_ptr<AudioClip> clip = nullptr) {
    auto* s = engine.CreateObject("speaker")->AddComponent<AudioSource>();
    s->clip = std::move(clip);
    return s;
  }
  // Returns the first channel of a preview starting at the voices' current positions.
  static std::vector<float> Left(double seconds) {
    AudioBuffer b = Audio().Render(seconds);
    return Channel(b.samples, b.channels);
  }

  // 24000 frames at 48000 per second, so it runs out between the 14th and 16th frame at pitch 1.
  std::shared_ptr<AudioClip> halfSecond = Constant(0.25f, 24000, 48000, "half");
};

TEST_F(AudioSourceTest, APlayEndsAfterTheClipsLengthUnlessItLoops) {
  AudioSource* once = Source(halfSecond);
  AudioSource* looped = Source(halfSecond);
  looped->loop = true;
  EXPECT_FALSE(once->isPlaying());
  once->Play();
  looped->Play();
  EXPECT_TRUE(once->isPlaying());
  Frames(14);  // 0.467 s
  EXPECT_TRUE(once->isPlaying());
  Frames(2);  // 0.533 s
  EXPECT_FALSE(once->isPlaying());
  Frames(90);
  EXPECT_TRUE(looped->isPlaying());
}

TEST_F(AudioSourceTest, PlayRecordsTheSourcesSettings) {
  AudioSource* s = Source(halfSecond);
  s->volume = 0.4f;
  s->pitch = 1.3f;
  s->loop = true;
  // Six frames are 0.2 s, the time the record must carry.
  Frames(6);
  s->Play();
  ASSERT_EQ(Audio().plays().size(), 1u);
  const PlayRecord& r = Audio().plays()[0];
  EXPECT_EQ(r.clip, "half");
  EXPECT_FLOAT_EQ(r.volume, 0.4f);
  EXPECT_FLOAT_EQ(r.pitch, 1.3f);
  EXPECT_TRUE(r.loop);
  EXPECT_NEAR(r.time, 0.2, 1e-9);
}

TEST_F(AudioSourceTest, PlayRestartsTheSourcesOwnVoice) {
  AudioSource* s = Source(halfSecond);
  s->Play();
  Frames(10);
  s->Play();  // from the beginning again, and only once
  EXPECT_EQ(Audio().playingCount(), 1);
  // 24 frames, or 0.8 s, after the first Play, but only 0.467 s after the second, so only a
  // restarted voice is still playing.
  Frames(14);
  EXPECT_TRUE(s->isPlaying());
  Frames(2);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(Audio().plays().size(), 2u);
}

TEST_F(AudioSourceTest, OneShotsOverlapAndAdd) {
  auto tick = Constant(0.25f, 4800, 48000, "tick");  // 0.1 s
  AudioSource* s = Source(halfSecond);
  s->volume = 0.8f;
  s->pitch = 1.1f;
  s->PlayOneShot(tick);
  s->PlayOneShot(tick, 0.5f);
  EXPECT_EQ(Audio().playingCount(), 2);
  EXPECT_FALSE(s->isPlaying());  // one-shots are not the main voice
  std::vector<float> left = Left(0.01);
  // The second one-shot is scaled twice, 0.8 x 0.5 = 0.4, so the sum is 0.2 + 0.1 = 0.3.
  EXPECT_NEAR(left[0], 0.25f * 0.8f + 0.25f * 0.4f, 1e-6f);

  const auto& plays = Audio().plays();
  ASSERT_EQ(plays.size(), 2u);
  EXPECT_EQ(plays[1].clip, "tick");
  EXPECT_FLOAT_EQ(plays[1].volume, 0.4f);  // source volume × volume scale
  EXPECT_FLOAT_EQ(plays[1].pitch, 1.1f);   // the source's pitch
  EXPECT_FALSE(plays[1].loop);

  s->Play();  // does not cut the one-shots
  EXPECT_EQ(Audio().playingCount(), 3);
  // Four frames are 0.133 s and a tick lasts 0.1 / 1.1 = 0.091 s. The main voice, 0.5 / 1.1 =
  // 0.455 s long, is the one left.
  Frames(4);  // the one-shots (0.1 s at pitch 1.1) are over
  EXPECT_EQ(Audio().playingCount(), 1);
  // A null clip starts nothing and adds no record: the three are two ticks and one Play.
  s->PlayOneShot(nullptr);
  EXPECT_EQ(Audio().plays().size(), 3u);
}

TEST_F(AudioSourceTest, OneShotsKeepTheirStartingPitchAndVolume) {
  AudioSource* s = Source();
  s->PlayOneShot(Sine(440, 2.0));
  s->SetPitch(2.0f);
  s->SetVolume(0.5f);
  std::vector<float> left = Left(0.5);
  // Had the setters reached the one-shot, it would sound at 880 Hz with a peak of 0.25.
  EXPECT_NEAR(Frequency(left, 48000), 440, 2.0);
  EXPECT_NEAR(Peak(left), 0.5f, 1e-3f);
}

TEST_F(AudioSourceTest, ChangesReachTheMainVoiceWhilePlaying) {
  AudioSource* s = Source(Sine(440, 4.0));
  s->Play();
  s->SetPitch(2.0f);  // a setter: at once
  EXPECT_NEAR(Frequency(Left(0.5), 48000), 880, 2.0);

  s->pitch = 0.5f;  // a field write: from this frame's LateUpdate on
  s->volume = 0.5f;
  EXPECT_NEAR(Frequency(Left(0.5), 48000), 880, 2.0);
  Frames(1);
  // 440 x 0.5 = 220 Hz, and the sine's peak of 0.5 is halved by the volume.
  std::vector<float> left = Left(0.5);
  EXPECT_NEAR(Frequency(left, 48000), 220, 2.0);
  EXPECT_NEAR(Peak(left), 0.25f, 1e-3f);

  // The new clip is taken up by the Play below. Pitch is still 0.5, so the half-second clip lasts
  // a full second.
  s->clip = halfSecond;
  s->loop = true;  // looping switched on while the clip plays keeps it going
  s->Play();
  s->SetLoop(false);
  s->SetLoop(true);
  // Two seconds, twice the length of a pass, so only a looping voice gets this far.
  Frames(60);
  EXPECT_TRUE(s->isPlaying());
  s->loop = false;
  // One second is a whole pass at this pitch, enough for whatever remained of the current one.
  Frames(30);
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, StopStopsTheMainVoiceAndTheOneShots) {
  AudioSource* s = Source(halfSecond);
  s->Play();
  s->PlayOneShot(halfSecond);
  s->Stop();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(Audio().playingCount(), 0);
  s->Stop();  // again: harmless
}

TEST_F(AudioSourceTest, DisablingDeactivatingOrDestroyingStopsTheSource) {
  enum class How { Disable, Deactivate, DestroyNow, DestroyAtFrameEnd, DestroyObject };
  for (How how : {How::Disable, How::Deactivate, How::DestroyNow, How::DestroyAtFrameEnd,
                  How::DestroyObject}) {
    // The count below covers the whole system, so the previous case must leave nothing behind.
    Audio().Reset();
    AudioSource* s = Source(halfSecond);
    // The looping voice cannot run out and the one-shot lasts longer than the single frame some
    // cases run, so a count of zero means they were stopped.
    s->loop = true;
    s->Play();
    s->PlayOneShot(halfSecond);
    ASSERT_EQ(Audio().playingCount(), 2);
    switch (how) {
      case How::Disable:
        s->SetEnabled(false);
        break;
      case How::Deactivate:
        s->gameObject().SetActive(false);
        break;
      case How::DestroyNow:
        engine.DestroyImmediate(s);
        break;
      case How::DestroyAtFrameEnd:
        // Destroy takes effect at the end of a frame, so one has to run first; DestroyImmediate
        // needs none. After either, s must not be used, and the check below asks only the audio
        // system.
        engine.Destroy(s);
        Frames(1);
        break;
      case How::DestroyObject:
        engine.Destroy(&s->gameObject());
        Frames(1);
        break;
    }
    EXPECT_EQ(Audio().playingCount(), 0) << static_cast<int>(how);
  }
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysWheneverTheSourceIsEnabled) {
  // playOnAwake is set after the component was added but before EndBuild, which is early enough
  // for the source to start playing.
  engine.BeginBuild();
  AudioSource* s = Source(halfSecond);
  s->playOnAwake = true;
  engine.EndBuild();
  EXPECT_TRUE(s->isPlaying());
  s->SetEnabled(false);
  EXPECT_FALSE(s->isPlaying());
  s->SetEnabled(true);
  EXPECT_TRUE(s->isPlaying());
  // One record from the build and one from enabling again: the flag counts for each enabling, not
  // just the first.
  EXPECT_EQ(Audio().plays().size(), 2u);

  AudioSource* quiet = Source(halfSecond);  // playOnAwake is off by default
  EXPECT_FALSE(quiet->isPlaying());
}

TEST_F(AudioSourceTest, AnInactiveSourceDoesNotPlay) {
  // Cleared so that the entry found below was logged by the refused plays.
  Log::Clear();
  AudioSource* s = Source(halfSecond);
  s->gameObject().SetActive(false);
  s->Play();
  s->PlayOneShot(halfSecond);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(Audio().playingCount(), 0);
  EXPECT_TRUE(Audio().plays().empty());
  EXPECT_FALSE(Log::TakeRecent().empty());

  AudioSource* noClip = Source();
  noClip->Play();
  EXPECT_FALSE(noClip->isPlaying());
}

TEST_F(AudioSourceTest, InspectListsTheFieldsByName) {
  // Overriding some Value overloads hides the others in C++; the using declaration keeps them
  // visible.
  struct Names : NullInspector {
    using NullInspector::Value;
    std::vector<std::string> seen;
    const Asset* clip = nullptr;
    void Value(std::string_view n, bool&) override { seen.emplace_back(n); }
    void Value(std::string_view n, float&) override { seen.emplace_back(n); }
    void AssetValue(std::string_view n, const Asset* a) override {
      seen.emplace_back(n);
      clip = a;
    }
  } names;
  AudioSource* s = Source(halfSecond);
  s->Inspect(names);
  EXPECT_EQ(names.seen,
            (std::vector<std::string>{"clip", "volume", "pitch", "loop", "playOnAwake"}));
  EXPECT_EQ(names.clip, halfSecond.get());
}

TEST_F(AudioSourceTest, ACopyHasTheFieldsButNotTheVoices) {
  AudioSource* s = Source(halfSecond);
  s->volume = 0.3f;
  s->pitch = 0.7f;
  s->loop = true;
  s->Play();
  GameObject* copy = engine.Instantiate(s->gameObject());
  auto* c = copy->GetComponent<AudioSource>();
  ASSERT_NE(c, nullptr);
  // The copy points to the same clip object, not to a duplicate of the samples.
  EXPECT_EQ(c->clip, halfSecond);
  EXPECT_FLOAT_EQ(c->volume, 0.3f);
  EXPECT_FLOAT_EQ(c->pitch, 0.7f);
  EXPECT_TRUE(c->loop);
  EXPECT_FALSE(c->isPlaying());
  // If the copy had taken over the original's voice, this would silence the original.
  c->Stop();  // stops nothing of the original
  EXPECT_TRUE(s->isPlaying());
}

}  // namespace
}  // namespace sprout
