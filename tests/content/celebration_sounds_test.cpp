// The sounds of a solved exercise and the theme music: present, gentle, and clean at their ends.
#include "content/celebration_sounds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/texel_stats.h"
#include "content/theme_music.h"
#include "platform/audio_source.h"
#include "platform/engine.h"
#include "platform/game_object.h"

namespace sprout {
namespace {

struct SoundCase {
  const char* name;
  float shortest, longest;  // seconds
  float loudest;            // peak
};

class CelebrationSounds : public ::testing::TestWithParam<SoundCase> {};

TEST_P(CelebrationSounds, AreGentleAndEndAtRest) {
  const SoundCase& c = GetParam();
  auto clip = CelebrationSound(c.name);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->name, c.name);
  EXPECT_GE(clip->length(), c.shortest);
  EXPECT_LE(clip->length(), c.longest);
  const std::vector<float>& s = clip->samples();
  EXPECT_GT(testing::Peak(s), 0.1f) << "audible";
  EXPECT_LE(testing::Peak(s), c.loudest) << "never loud";
  EXPECT_LT(std::abs(s.front()), 0.01f);
  EXPECT_LT(std::abs(s.back()), 0.01f);
  EXPECT_EQ(CelebrationSound(c.name), clip) << "made once";
}

// The trail is over before the crackle takes over the source 0.8 s in; the crackle loops.
INSTANTIATE_TEST_SUITE_P(All, CelebrationSounds,
                         ::testing::Values(SoundCase{"cheer", 0.5f, 2.0f, 0.65f},
                                           SoundCase{"firework_trail", 0.3f, 0.8f, 0.5f},
                                           SoundCase{"firework_pop", 0.8f, 2.0f, 0.5f}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(CelebrationSounds, AnUnknownNameGivesNoClip) {
  EXPECT_EQ(CelebrationSound("trumpet"), nullptr);
}

TEST(LoopedMix, RendersASliceAtATimeAndFoldsTheTailOntoTheStart) {
  // A tone that rings 0.25 s past the end of a 1 s loop, and one in the middle.
  const Tone ring{.start = 0.9f,
                  .hold = 0.3f,
                  .frequency = 220,
                  .envelope = {.attack = 0.01f, .decay = 0, .sustain = 1, .release = 0.05f}};
  Tone middle = ring;
  middle.start = 0.3f;
  middle.hold = 0.1f;
  const int rate = 8000;
  LoopedMix mix({ring, middle}, 1.0f, rate);
  EXPECT_FALSE(mix.Step(1));  // one whole tone per slice at the least
  EXPECT_FLOAT_EQ(mix.progress(), 0.5f);
  EXPECT_EQ(mix.Clip("x", 0.5f), nullptr) << "not before it is done";
  EXPECT_TRUE(mix.Step(1));
  auto clip = mix.Clip("x", 0.5f);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->frames(), rate);
  EXPECT_NEAR(testing::Peak(clip->samples()), 0.5f, 1e-6);
  const std::vector<float>& s = clip->samples();
  // The ringing tone's end sounds at the start of the loop; the gap after it is silent.
  EXPECT_GT(testing::Peak({s.begin(), s.begin() + rate / 10}), 0.3f);
  EXPECT_EQ(testing::Peak({s.begin() + rate * 3 / 10 - rate / 40, s.begin() + rate * 3 / 10}),
            0.0f);
  EXPECT_EQ(mix.Clip("x", 0.5f), clip);
}

TEST(ThemeMusic, IsALongGentleLoopWithoutASeam) {
  LoopedMix& mix = ThemeMusicMix();
  while (!mix.Step(1 << 20)) {
  }
  auto clip = ThemeMusicClip();
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->name, "theme_music");
  EXPECT_GE(clip->length(), 30.0f);
  const std::vector<float>& s = clip->samples();
  EXPECT_LE(testing::Peak(s), 0.55f);
  EXPECT_GT(testing::Peak(s), 0.2f);
  EXPECT_LT(std::abs(testing::Mean(s)), 0.005f);
  // Every second of it has music in it: no silent holes.
  for (int sec = 0; sec + 1 < static_cast<int>(clip->length()); ++sec) {
    auto from = s.begin() + sec * clip->sampleRate();
    EXPECT_GT(testing::Peak({from, from + clip->sampleRate()}), 0.05f) << "second " << sec;
  }
  // Across the seam the wave steps no further than it does anywhere else.
  float largestStep = 0;
  for (std::size_t i = 1; i < s.size(); ++i)
    largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
  EXPECT_LE(std::abs(s.front() - s.back()), largestStep);
  // Smooth and soft: far fewer zero crossings than a bright or noisy sound would have.
  EXPECT_LT(testing::CrossingRate(s, clip->sampleRate(), 0, s.size()), 2500.0f);
}

TEST(ThemeMusicLoader, PutsTheTuneOnItsSourceLoopedOnceRendered) {
  Engine engine;
  GameObject* o = engine.CreateObject("Music");
  auto* source = o->AddComponent<AudioSource>();
  auto* loader = o->AddComponent<ThemeMusicLoader>();
  const float before = ThemeMusicMix().progress();  // the mix is made once per process
  engine.Frame(1.0 / 30);
  EXPECT_EQ(ThemeMusicMix().progress(), before) << "nothing rendered in the first frame";
  for (int i = 0; i < 2000 && !loader->loaded; ++i) engine.Frame(1.0 / 30);
  ASSERT_TRUE(loader->loaded);
  EXPECT_EQ(source->clip, ThemeMusicClip());
  EXPECT_TRUE(source->loop);
  EXPECT_TRUE(source->isPlaying());
}

}  // namespace
}  // namespace sprout
