// The picture of the fireworks: bursts in step with the crackle, over the whole sky, in colours
// a child sees on the paper, and nothing left once stopped.
#include "sound/firework_show.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "platform/audio.h"
#include "platform/audio_clip.h"
#include "platform/audio_source.h"
#include "platform/engine_fixture.h"
#include "platform/game_object.h"
#include "platform/particle_system.h"
#include "sound/fire_works.h"

namespace sprout::testing {
namespace {

// The rectangle runs from -2.5 to 2.5 across and from -1.7 to 1.7 up, centred on the origin. The
// bounds in the sky test are worked out from it.
constexpr Rect kSky{-2.5f, -1.7f, 5.0f, 3.4f};

// One object carries the particle system, the show, an audio source and the player of the
// fireworks. The tests give orders only to the player and read the outcome from the show, the
// particles and the log of plays.
class FireworkShowTest : public EngineTest {
 protected:
  FireWorks* fireworks = nullptr;
  FireworkShow* show = nullptr;
  ParticleSystem* particles = nullptr;

  void SetUp() override {
    // The log of plays outlives a single test, so it is emptied here; otherwise the crackle could
    // not be looked up by its index.
    Audio().Reset();
    GameObject* o = engine.CreateObject("FireWorks");
    particles = o->AddComponent<ParticleSystem>();
    particles->simulationSpace = ParticleSimulationSpace::World;
    // With no steady emission of its own, the system stays empty until the show puts particles in
    // it, which the tests for an empty sky rely on.
    particles->rateOverTime = 0;
    show = o->AddComponent<FireworkShow>();
    show->sky = kSky;
    o->AddComponent<AudioSource>();
    fireworks = o->AddComponent<FireWorks>();
    fireworks->TrailSounds = Clip("trail");
    fireworks->Explosions = Clip("crackle");
    Frames(1);
  }
  // 4800 samples at 48000 a second make a clip of 0.1 s.
  static std::shared_ptr<AudioClip> Clip(const std::string& name) {
    return AudioClip::FromSamples(name, 48000, 1, std::vector<float>(4800, 0.1f));
  }
  // Adding a half rounds to the nearest frame, so a quotient just under a whole number does not
  // lose one: 9.8 s gives 294 frames.
  void Seconds(double s) { Frames(static_cast<int>(s / kFrame + 0.5)); }
};

TEST_F(FireworkShowTest, TheFirstRocketBurstsWithTheCrackle) {
  const double start = engine.time();
  fireworks->Play(10);
  Frames(1);
  EXPECT_EQ(show->rocketCount(), 1) << "a rocket goes up at once";
  // A negative time means no burst yet. The loop ends at the first burst or after 40 frames, about
  // 1.3 s, which leaves room beyond the 0.8 s expected.
  double burstAt = -1;
  for (int i = 0; i < 40 && burstAt < 0; ++i) {
    Frames(1);
    if (show->burstCount() > 0) burstAt = engine.time();
  }
  ASSERT_GT(burstAt, 0);
  ASSERT_GE(Audio().plays().size(), 2u);
  const PlayRecord& crackle = Audio().plays()[1];
  ASSERT_EQ(crackle.clip, "crackle");
  // The burst is noticed only at the end of a frame, so both times are allowed two frames of
  // difference.
  EXPECT_NEAR(burstAt - start, 0.8, 2 * kFrame + 1e-6);
  EXPECT_NEAR(burstAt, crackle.time, 2 * kFrame + 1e-6);
  EXPECT_GE(show->sparkCount(), show->sparksPerBurst / 2);
}

TEST_F(FireworkShowTest, BurstsFillTheSkyInSeveralColours) {
  fireworks->Play(0);
  float left = INFINITY, right = -INFINITY, low = INFINITY, high = -INFINITY;
  std::set<unsigned> colours;
  std::vector<Particle> live;
  for (int f = 0; f < 300; ++f) {  // ten seconds
    Frames(1);
    particles->GetParticles(live);
    // The limit is checked in every frame, as a crowded moment could be over by the end of the
    // run.
    ASSERT_LE(particles->particleCount(), particles->maxParticles);
    for (const Particle& p : live) {
      left = std::min(left, p.position.x);
      right = std::max(right, p.position.x);
      low = std::min(low, p.position.y);
      high = std::max(high, p.position.y);
      // Each channel is cut to 0..15 and the three are packed into one number, so nearly equal
      // shades count once. For example (1, 0.5, 0) becomes 15, 7, 0, which is 0xF70.
      const Color& c = p.startColor;
      colours.insert(static_cast<unsigned>(c.r * 15) << 8 | static_cast<unsigned>(c.g * 15) << 4 |
                     static_cast<unsigned>(c.b * 15));
    }
  }
  EXPECT_GE(show->burstCount(), 12);
  EXPECT_GE(colours.size(), 5u);
  // From one side of the board to the other, and up into its top part.
  EXPECT_LT(left, kSky.x + 0.25f * kSky.width);
  // The right bound is -2.5 + 3.75 = 1.25, and the top one below is -1.7 + 2.55 = 0.85.
  EXPECT_GT(right, kSky.x + 0.75f * kSky.width);
  EXPECT_GT(high, kSky.y + 0.75f * kSky.height);
  EXPECT_GE(low, kSky.y - 0.5f) << "nothing falls far below the board";
}

// WCAG's relative luminance and contrast ratio.
float Luminance(Color c) {
  auto lin = [](float v) {
    return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
  };
  return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
}
// The order of the arguments does not matter, as the lighter one is always divided by the darker.
// Equal colours give 1, black on white gives 1.05 / 0.05 = 21.
float Contrast(Color a, Color b) {
  const float la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

TEST(FireworkColors, StandOutOnThePaperAndDifferFromEachOther) {
  const Color paper = Color::Rgb(0xf6efd9);
  const std::vector<Color> colours = FireworkColors();
  ASSERT_GE(colours.size(), 5u);
  for (const Color& c : colours) EXPECT_GE(Contrast(c, paper), 3.0f) << c.r << " " << c.g;
  // Starting j after i compares each pair once and never a colour with itself.
  for (std::size_t i = 0; i < colours.size(); ++i)
    for (std::size_t j = i + 1; j < colours.size(); ++j) {
      const Color &a = colours[i], &b = colours[j];
      EXPECT_GT(std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b), 0.3f) << i << j;
    }
}

TEST_F(FireworkShowTest, StopWithClearingLeavesAnEmptySkyAndLaunchesNoMore) {
  fireworks->Play(10);
  Seconds(2);
  ASSERT_GT(particles->particleCount(), 0);
  fireworks->Stop(true);
  // No frame runs between the stop and this check, so the clearing has to happen within the call.
  // The two seconds that follow would show a launch still to come.
  EXPECT_EQ(particles->particleCount(), 0);
  Seconds(2);
  EXPECT_EQ(particles->particleCount(), 0);
  EXPECT_EQ(show->rocketCount(), 0);
  EXPECT_EQ(show->sparkCount(), 0);
}

TEST_F(FireworkShowTest, StopWithoutClearingLetsTheGlowFadeAndStartsNothing) {
  fireworks->Play(10);
  Seconds(2);
  // The count is kept so that a rocket still climbing at the stop would be noticed if it burst
  // afterwards.
  const int bursts = show->burstCount();
  fireworks->Stop(false);
  EXPECT_GT(particles->particleCount(), 0) << "what glows goes on glowing";
  Seconds(2);
  EXPECT_EQ(particles->particleCount(), 0);
  EXPECT_EQ(show->burstCount(), bursts);
  // A new Play starts again with a rocket at once.
  fireworks->Play(10);
  Frames(1);
  EXPECT_EQ(show->rocketCount(), 1);
}

TEST_F(FireworkShowTest, TheAutomaticStopClearsTheShow) {
  fireworks->Play(10);
  // Play(10) has to end by itself between the two checks: 294 frames are 9.8 s, and 12 more make
  // 10.2 s.
  Seconds(9.8);
  EXPECT_GT(particles->particleCount(), 0);
  Seconds(0.4);
  EXPECT_EQ(particles->particleCount(), 0);
  // The particles must be gone already; the show's own counts are read one frame later.
  Frames(1);
  EXPECT_EQ(show->rocketCount() + show->sparkCount(), 0);
}

}  // namespace
}  // namespace sprout::testing
