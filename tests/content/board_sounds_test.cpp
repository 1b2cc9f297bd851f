/*
 * Checks the board's sound clips by measuring their samples: length, peak, mean, and how often the
 * wave crosses zero, which stands in for pitch and brightness. One test runs for each listed name,
 * and the others compare clips with one another.
 */
#include "content/board_sounds.h"

#include <gtest/gtest.h>

#include <string>

#include "content/texel_stats.h"
#include "platform/log.h"

namespace sprout {
namespace {

using testing::CrossingRate;

class BoardSounds : public ::testing::TestWithParam<std::string_view> {};

TEST_P(BoardSounds, IsShortFriendlyAndClean) {
  const std::string name(GetParam());
  auto clip = BoardSound(name);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->name, name);
  EXPECT_EQ(clip->channels(), 1);
  EXPECT_GE(clip->length(), 0.05f);
  EXPECT_LE(clip->length(), 0.4f);
  const std::vector<float>& s = clip->samples();
  const float peak = testing::Peak(s);
  EXPECT_GT(peak, 0.2f);
  EXPECT_LE(peak, 1.0f);
  // A mean away from zero would be a constant offset under the sound.
  EXPECT_LT(std::abs(testing::Mean(s)), 0.005f);
  // Starts and ends at rest: no click when played, none at the seam when looped.
  EXPECT_LT(std::abs(s.front()), 0.01f);
  EXPECT_LT(std::abs(s.back()), 0.01f);
  EXPECT_EQ(BoardSound(name), clip);
}

INSTANTIATE_TEST_SUITE_P(All, BoardSounds, ::testing::ValuesIn(BoardSoundNames()),
                         [](const auto& param_info) { return std::string(param_info.param); });

// Length and brightness early and late: enough to tell every pair apart.
struct Features {
  float length, early, late;
};
// Takes the crossing rate of the first and the middle third; the last third is left out.
Features Measure(const AudioClip& c) {
  const std::size_t n = c.samples().size();
  return {c.length(), CrossingRate(c.samples(), c.sampleRate(), 0, n / 3),
          CrossingRate(c.samples(), c.sampleRate(), n / 3, 2 * n / 3)};
}
bool Differ(float a, float b) {
  // The gap is measured against the larger value: 100 and 116 count as alike (16 is under 17.4),
  // 100 and 120 as different (20 is over 18). Two zeros are alike.
  return std::abs(a - b) > 0.15f * std::max(a, b);
}

TEST(BoardSoundSet, EverySoundIsDistinct) {
  auto names = BoardSoundNames();
  ASSERT_EQ(names.size(), 6u);
  for (std::size_t i = 0; i < names.size(); ++i)
    for (std::size_t j = i + 1; j < names.size(); ++j) {
      Features a = Measure(*BoardSound(names[i])), b = Measure(*BoardSound(names[j]));
      // One differing feature is enough for each of the 15 pairs.
      EXPECT_TRUE(Differ(a.length, b.length) || Differ(a.early, b.early) || Differ(a.late, b.late))
          << names[i] << " and " << names[j];
    }
}

TEST(BoardSoundSet, PickUpRisesAndReleaseFalls) {
  auto rate = [](std::string_view name, float from, float to) {
    auto c = BoardSound(name);
    const auto r = static_cast<float>(c->sampleRate());
    // Turns seconds into sample indices, so the windows cover the same time at any sample rate.
    return CrossingRate(c->samples(), c->sampleRate(), static_cast<std::size_t>(from * r),
                        static_cast<std::size_t>(to * r));
  };
  EXPECT_GT(rate("pick_up", 0.04f, 0.07f), rate("pick_up", 0.0f, 0.03f) * 1.3f);
  EXPECT_LT(rate("release", 0.05f, 0.08f), rate("release", 0.0f, 0.03f) / 1.3f);
}

TEST(BoardSoundSet, ErrorIsLowerThanTheHappySounds) {
  const auto low = Measure(*BoardSound("slot_error")).early;
  // Twice the crossing rate is roughly an octave, so the error must lie more than that below both.
  for (std::string_view happy : {"slot_correct", "slot_open"})
    EXPECT_LT(low * 2, Measure(*BoardSound(happy)).early) << happy;
}

TEST(BoardSoundSet, UnknownNamesLogOnceAndGiveNull) {
  Log::TakeRecent();
  EXPECT_FALSE(BoardSound("kazoo"));
  EXPECT_FALSE(BoardSound("kazoo"));
  EXPECT_EQ(Log::TakeRecent().size(), 1u);
}

}  // namespace
}  // namespace sprout
