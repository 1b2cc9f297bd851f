// The effect player: delayed one-off plays at the effects volume, and their cancelling.
#include "sound/sound_effects.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/audio_clip.h"
#include "platform/audio_source.h"
#include "platform/engine_fixture.h"
#include "platform/game_object.h"
#include "shell/game_settings.h"

namespace sprout::testing {
namespace {

// The effects component and its source share one object. The tests queue plays through the
// component and read the results from the log and the source.
class SoundEffectsTest : public EngineTest {
 protected:
  SoundEffects* effects = nullptr;
  AudioSource* source = nullptr;
  std::shared_ptr<AudioClip> cheer = Clip("cheer"), correct = Clip("correct");
  // Kept for TearDown, because the volume is a global setting that the tests change.
  float savedVolume_ = 0;

  void SetUp() override {
    Audio().Reset();
    savedVolume_ = GameSettings::EffectsVolume;
    GameSettings::EffectsVolume = 0.7f;
    GameObject* o = engine.CreateObject("Effects");
    source = o->AddComponent<AudioSource>();
    effects = o->AddComponent<SoundEffects>();
    effects->CompleteCheering = cheer;
    effects->Correct = correct;
    Frames(1);
  }
  void TearDown() override { GameSettings::EffectsVolume = savedVolume_; }

  // Each clip lasts a full second, so it is still sounding when a test stops it or lets another
  // cut in.
  static std::shared_ptr<AudioClip> Clip(const std::string& name) {
    return AudioClip::FromSamples(name, 48000, 1, std::vector<float>(48000, 0.1f));
  }
};

// The volume of the call and the setting are multiplied: 0.3 at a setting of 0.7 must be logged as
// 0.21.
struct OnceCase {
  float volume, delay, effectsVolume;
};

class PlayOnceTest : public SoundEffectsTest, public ::testing::WithParamInterface<OnceCase> {};

TEST_P(PlayOnceTest, PlaysOnceAfterTheDelayAtTheScaledVolume) {
  const OnceCase& c = GetParam();
  // Replaces the 0.7 from SetUp before the play is requested.
  GameSettings::EffectsVolume = c.effectsVolume;
  const double calledAt = engine.time();
  effects->PlayOnce(cheer, c.volume, c.delay);
  // Whole frames within the delay: 0.1 s gives 3, so silence is checked after 2 frames and the
  // play after 5. A delay of 0 gives 0 and has no early check.
  const int frames = static_cast<int>(static_cast<double>(c.delay) / kFrame);
  if (frames > 1) {
    Frames(frames - 1);
    EXPECT_TRUE(Audio().plays().empty()) << "too early";
  }
  Frames(3);
  ASSERT_EQ(Audio().plays().size(), 1u);
  const PlayRecord& p = Audio().plays()[0];
  EXPECT_EQ(p.clip, "cheer");
  EXPECT_FLOAT_EQ(p.volume, c.volume * c.effectsVolume);
  EXPECT_FALSE(p.loop);
  EXPECT_NEAR(p.time - calledAt, static_cast<double>(c.delay), kFrame + 1e-6);
  // A further second would show a request that was not removed after it had played.
  Frames(30);
  EXPECT_EQ(Audio().plays().size(), 1u);  // once
}

INSTANTIATE_TEST_SUITE_P(Plays, PlayOnceTest,
                         ::testing::Values(OnceCase{1, 0.1f, 0.7f}, OnceCase{0.3f, 0.1f, 0.7f},
                                           OnceCase{1, 1.0f, 0.5f}, OnceCase{1, 0, 1}));

TEST_F(SoundEffectsTest, StopWithinTheDelayCancelsThePlay) {
  effects->PlayOnce(cheer, 1, 0.1f);
  effects->PlayOnce(correct, 0.3f, 0.5f);
  // One frame is shorter than either delay, so both requests must still be waiting.
  Frames(1);
  EXPECT_EQ(effects->pendingCount(), 2);
  effects->Stop();
  EXPECT_EQ(effects->pendingCount(), 0);
  // A second is longer than both delays, so a request that survived the stop would have played by
  // now.
  Frames(30);
  EXPECT_TRUE(Audio().plays().empty());
}

TEST_F(SoundEffectsTest, StopSilencesTheClipThatSounds) {
  effects->PlayOnce(cheer, 1, 0);
  // Even with no delay the play is given two frames to start before it is stopped.
  Frames(2);
  ASSERT_TRUE(source->isPlaying());
  effects->Stop();
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(SoundEffectsTest, PendingPlaysShareTheSourceAndTheLaterOneCutsIn) {
  effects->PlayOnce(cheer, 1, 0.1f);
  effects->PlayOnce(correct, 0.3f, 0.2f);
  // Ten frames are 0.33 s, past both delays. "cheer" is still sounding at 0.2 s, when "correct"
  // takes over the source.
  Frames(10);
  ASSERT_EQ(Audio().plays().size(), 2u);
  EXPECT_EQ(Audio().plays()[0].clip, "cheer");
  EXPECT_EQ(Audio().plays()[1].clip, "correct");
  // The source keeps the clip and the volume of the later request, 0.3 * 0.7 = 0.21.
  EXPECT_EQ(source->clip, correct);
  EXPECT_FLOAT_EQ(source->volume, 0.3f * 0.7f);
}

TEST_F(SoundEffectsTest, WithoutASourceNothingPlays) {
  // This object has no source of its own. The one from SetUp is still there, so an empty log also
  // shows that it was not borrowed.
  GameObject* o = engine.CreateObject("Bare");
  auto* bare = o->AddComponent<SoundEffects>();
  Frames(1);
  bare->PlayOnce(cheer, 1, 0);
  Frames(3);
  bare->Stop();
  EXPECT_TRUE(Audio().plays().empty());
}

}  // namespace
}  // namespace sprout::testing
