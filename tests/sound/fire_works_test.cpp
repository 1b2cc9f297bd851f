// The fireworks: particles and the trail-then-crackle sound, the automatic stop and clearing.
#include "sound/fire_works.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/audio_clip.h"
#include "platform/audio_source.h"
#include "platform/engine_fixture.h"
#include "platform/game_object.h"
#include "platform/particle_system.h"
#include "shell/game_settings.h"

namespace sprout::testing {
namespace {

// Puts the particles, the sound source and the fireworks on one object, as the component works
// with both. Time moves only through Frames, so the delays below are exact to a frame.
class FireWorksTest : public EngineTest {
 protected:
  FireWorks* fireworks = nullptr;
  ParticleSystem* particles = nullptr;
  AudioSource* source = nullptr;
  float savedVolume_ = 0;

  void SetUp() override {
    // The record of played sounds is shared between tests; without a reset, the exact lists
    // compared below would include earlier plays.
    Audio().Reset();
    // The volume is static, so it is put back in TearDown for the tests that follow.
    savedVolume_ = GameSettings::EffectsVolume;
    GameSettings::EffectsVolume = 0.7f;
    GameObject* o = engine.CreateObject("FireWorks");
    particles = o->AddComponent<ParticleSystem>();
    particles->rateOverTime = 40;
    particles->startLifetime = 30;  // particles outlive every test unless cleared
    source = o->AddComponent<AudioSource>();
    fireworks = o->AddComponent<FireWorks>();
    fireworks->TrailSounds = Clip("trail");
    fireworks->Explosions = Clip("crackle");
    Frames(1);
  }
  void TearDown() override { GameSettings::EffectsVolume = savedVolume_; }

  static std::shared_ptr<AudioClip> Clip(const std::string& name) {
    // At 48000 samples a second, 4800 last 0.1 s. A source still playing seconds later must
    // therefore be looping.
    return AudioClip::FromSamples(name, 48000, 1, std::vector<float>(4800, 0.1f));
  }
  // Adding a half rounds to the nearest frame, so a quotient just under a whole number does not
  // lose one.
  void Seconds(double s) { Frames(static_cast<int>(s / kFrame + 0.5)); }
  std::vector<std::string> Played() const {
    std::vector<std::string> names;
    for (const PlayRecord& p : Audio().plays()) names.push_back(p.clip);
    return names;
  }
};

TEST_F(FireWorksTest, PlayForTenSecondsThenEverythingStopsAndClears) {
  const double start = engine.time();
  fireworks->Play(10);
  EXPECT_FALSE(fireworks->Stopped);
  EXPECT_TRUE(particles->isPlaying());
  ASSERT_EQ(Played(), std::vector<std::string>{"trail"});
  EXPECT_FALSE(Audio().plays()[0].loop);
  EXPECT_FLOAT_EQ(Audio().plays()[0].volume, 0.7f);
  Seconds(1);
  ASSERT_EQ(Played(), (std::vector<std::string>{"trail", "crackle"}));
  const PlayRecord& crackle = Audio().plays()[1];
  EXPECT_TRUE(crackle.loop);
  EXPECT_FLOAT_EQ(crackle.volume, 0.7f);
  // The crackle follows the start by 0.8 s, and may come up to a frame off because delays end on
  // frame boundaries.
  EXPECT_NEAR(crackle.time - start, 0.8, kFrame + 1e-6);
  // This reaches 9.8 s, just short of the automatic stop at 10 s; the 0.4 s further on goes just
  // past it.
  Seconds(8.8);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_GT(particles->particleCount(), 0);
  Seconds(0.4);
  EXPECT_TRUE(fireworks->Stopped);
  EXPECT_FALSE(particles->isEmitting());
  EXPECT_EQ(particles->particleCount(), 0);
  EXPECT_FALSE(source->isPlaying());
}

// The first stop was due at 10 s and the second is due at 15 s. The checks at 11 s and 15.2 s tell
// them apart: a leftover first stop would already have ended the second show.
TEST_F(FireWorksTest, ASecondPlayReplacesTheFirstAutomaticStop) {
  fireworks->Play(10);
  Seconds(2);
  fireworks->Stop(true);
  Seconds(3);
  fireworks->Play(10);  // 5 s after the first call
  Seconds(6);           // the first automatic stop would have come by now
  EXPECT_FALSE(fireworks->Stopped);
  EXPECT_TRUE(particles->isEmitting());
  Seconds(4.2);  // 15 s after the first call
  EXPECT_TRUE(fireworks->Stopped);
  EXPECT_EQ(particles->particleCount(), 0);
}

// At 0.5 s the crackle, due at 0.8 s, is still waiting. Stop has to cancel it as well as silence
// the trail, or it would start after the end.
TEST_F(FireWorksTest, StopSoonAfterPlayCutsTheTrailAndTheCrackleNeverStarts) {
  fireworks->Play(10);
  Seconds(0.5);
  fireworks->Stop(true);
  EXPECT_FALSE(source->isPlaying());
  Seconds(2);
  EXPECT_EQ(Played(), std::vector<std::string>{"trail"});
}

TEST_F(FireWorksTest, StopWithoutClearLetsTheParticlesLiveOn) {
  fireworks->Play(0);
  Seconds(1);
  const int live = particles->particleCount();
  ASSERT_GT(live, 0);
  fireworks->Stop(false);
  EXPECT_TRUE(fireworks->Stopped);
  EXPECT_FALSE(particles->isEmitting());
  // With a lifetime of 30 s no particle dies during this test, so the count changes only by
  // emission or clearing.
  EXPECT_EQ(particles->particleCount(), live);
  Seconds(1);
  EXPECT_EQ(particles->particleCount(), live);  // no new ones
  fireworks->Stop(true);
  EXPECT_EQ(particles->particleCount(), 0);
}

// A time of 0 means no automatic stop, not an immediate one.
TEST_F(FireWorksTest, PlayWithoutATimeRunsUntilStopped) {
  fireworks->Play(0);
  Seconds(30);
  EXPECT_FALSE(fireworks->Stopped);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_TRUE(particles->isEmitting());
}

TEST_F(FireWorksTest, OwnVolumeScalesTheSounds) {
  fireworks->SoundVolume = 0.5f;
  GameSettings::EffectsVolume = 0.4f;
  fireworks->Play(10);
  Seconds(1);
  ASSERT_EQ(Audio().plays().size(), 2u);
  // Both the trail and the crackle play at the product of the two volumes, 0.5 x 0.4 = 0.2.
  for (const PlayRecord& p : Audio().plays()) EXPECT_FLOAT_EQ(p.volume, 0.2f);
}

}  // namespace
}  // namespace sprout::testing
