/*
 * Checks sound synthesis from single tones to finished clips: rendering, envelopes, glides,
 * filtering, mixing, scaling to a peak and keeping the result on disk. Samples are judged by
 * measurement, mainly by their peak and by their zero crossings per second, which for a steady
 * wave are twice its frequency. Many tests start from the same held tone and change one setting,
 * so a difference in the result belongs to that setting. The last suite gives the sound cache a
 * folder of its own, where files can be counted, altered and cut short.
 */
#include "content/synth.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "content/kept_sounds.h"
#include "content/texel_stats.h"

namespace sprout {
namespace {

using testing::CrossingRate;
using testing::Peak;

constexpr int kRate = kSynthRate;

// The fraction is cut off, not rounded: at a rate of 1000, 0.0125 seconds would be sample 12.
std::size_t At(float seconds) {
  return static_cast<std::size_t>(seconds * kRate);
}

// A tone with a long flat middle to measure. It is at full level from 0.01 s, when the attack
// ends, to 0.5 s, because hold counts from the start of the tone, and it is silent from 0.55 s.
Tone Held(Wave wave, float frequency) {
  return {.wave = wave,
          .hold = 0.5f,
          .frequency = frequency,
          .envelope = {.attack = 0.01f, .decay = 0.0f, .sustain = 1.0f, .release = 0.05f}};
}

struct WaveCase {
  Wave wave;
  // Noise has no pitch, so its case passes 0 and is tested by a minimum crossing rate instead.
  float frequency;
  const char* label;
};

class Oscillators : public ::testing::TestWithParam<WaveCase> {};

TEST_P(Oscillators, ReachFullLevelAtTheirPitch) {
  const WaveCase& c = GetParam();
  std::vector<float> s = RenderTone(Held(c.wave, c.frequency));
  EXPECT_GT(Peak(s), 0.9f);
  EXPECT_LE(Peak(s), 1.0f + 1e-5f);
  // The window stays clear of the attack and the release. A 440 Hz sine should cross zero 880
  // times a second here, give or take 17.6.
  const float zcr = CrossingRate(s, kRate, At(0.05f), At(0.45f));
  if (c.wave == Wave::kNoise)
    EXPECT_GT(zcr, 10000.0f);
  else
    EXPECT_NEAR(zcr, 2.0f * c.frequency, 2.0f * c.frequency * 0.02f);
}

TEST_P(Oscillators, FallToSilenceWithoutAClick) {
  const WaveCase& c = GetParam();
  Tone t = Held(c.wave, c.frequency);
  std::vector<float> s = RenderTone(t);
  // The length is rounded up and one sample added, so the last sample falls at or after the tone's
  // end, where the envelope has reached zero.
  ASSERT_EQ(s.size(), static_cast<std::size_t>(std::ceil(ToneLength(t) * kRate)) + 1);
  EXPECT_EQ(s.front(), 0.0f);
  EXPECT_EQ(s.back(), 0.0f);
  // The last millisecond is already close to nothing, so the end is a fade, not a cut.
  for (std::size_t i = s.size() - At(0.001f); i < s.size(); ++i) ASSERT_LT(std::abs(s[i]), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Waves, Oscillators,
                         ::testing::Values(WaveCase{Wave::kSine, 440, "sine"},
                                           WaveCase{Wave::kTriangle, 300, "triangle"},
                                           WaveCase{Wave::kSquare, 220, "square"},
                                           WaveCase{Wave::kNoise, 0, "noise"}),
                         [](const auto& param_info) {
                           return std::string(param_info.param.label);
                         });

TEST(Envelope, PassesThroughItsStages) {
  const Envelope e{.attack = 0.01f, .decay = 0.1f, .sustain = 0.5f, .release = 0.2f};
  const float hold = 0.3f;
  struct Case {
    float t, level;
  };
  // Decay and release fall along a square curve, not a straight line. At 0.06 s half the decay is
  // left, giving 0.5 + 0.5 * 0.25 = 0.625. At 0.4 s half the release is left, giving 0.5 * 0.25 =
  // 0.125.
  for (const Case& c : {Case{0.0f, 0.0f}, Case{0.005f, 0.5f}, Case{0.01f, 1.0f},
                        Case{0.06f, 0.625f}, Case{0.11f, 0.5f}, Case{0.29f, 0.5f},
                        Case{0.4f, 0.125f}, Case{0.5f, 0.0f}, Case{0.7f, 0.0f}})
    EXPECT_NEAR(EnvelopeLevel(e, hold, c.t), c.level, 1e-3f) << c.t;
  // Released during the attack: the fall starts from where the rise had got to.
  EXPECT_NEAR(EnvelopeLevel(e, 0.005f, 0.005f), 0.5f, 1e-3f);
  // The release began at 0.005 s from level 0.5; 0.1 s later half of it is left, so the level is
  // 0.5 * 0.25 = 0.125.
  EXPECT_NEAR(EnvelopeLevel(e, 0.005f, 0.105f), 0.125f, 1e-3f);
}

TEST(Synth, GlideMovesThePitchAndHoldsTheTarget) {
  Tone t = Held(Wave::kSine, 200);
  t.glideTo = 800;
  // The pitch follows 200 * 4^(t / 0.25): about 211 to 236 Hz in the first window measured below,
  // 400 Hz at 0.125 s, and 800 Hz from 0.25 s on.
  t.glideTime = 0.25f;
  std::vector<float> s = RenderTone(t);
  EXPECT_NEAR(CrossingRate(s, kRate, At(0.01f), At(0.03f)), 2 * 210.0f, 40.0f);
  EXPECT_NEAR(CrossingRate(s, kRate, At(0.3f), At(0.45f)), 2 * 800.0f, 30.0f);
  // Halfway through an exponential glide the pitch is the geometric mean.
  EXPECT_NEAR(CrossingRate(s, kRate, At(0.115f), At(0.135f)), 2 * 400.0f, 60.0f);
}

TEST(Synth, LowPassTakesTheHighsOut) {
  Tone open = Held(Wave::kNoise, 0);
  Tone dark = open;
  // The copy differs from the open tone only in its filter, so any drop in crossings or loudness
  // comes from that.
  dark.lowPass = 500;
  std::vector<float> a = RenderTone(open), b = RenderTone(dark);
  EXPECT_LT(CrossingRate(b, kRate, 0, b.size()), CrossingRate(a, kRate, 0, a.size()) * 0.3f);
  EXPECT_LT(testing::Rms(b), testing::Rms(a) * 0.5f);
}

TEST(Synth, MixPlacesTonesAtTheirStartAndLastsUntilTheLastEnds) {
  Tone first = Held(Wave::kSine, 300);
  Tone second = Held(Wave::kTriangle, 500);
  second.start = 0.1f;
  const Tone both[] = {first, second};
  std::vector<float> mix = MixTones(both);
  std::vector<float> alone = RenderTone(first);
  // Both tones last equally long, so the second, which starts 0.1 s later, ends last and sets the
  // length.
  EXPECT_EQ(mix.size(), At(0.1f) + RenderTone(second).size());
  for (std::size_t i = 0; i < At(0.1f); ++i) ASSERT_FLOAT_EQ(mix[i], alone[i]) << i;
  // Mixing adds the tones without scaling them down, so the sum may pass 1 although neither tone
  // does so alone by more than rounding.
  EXPECT_GT(Peak(mix), 1.2f);
}

TEST(Synth, NormalisesToThePeakAndLeavesSilenceAlone) {
  std::vector<float> s{0.1f, -0.4f, 0.2f};
  NormalizePeak(s, 0.8f);
  // The largest magnitude sets the factor, whatever its sign: 0.8 / 0.4 = 2, so -0.4 becomes -0.8
  // and 0.1 becomes 0.2.
  EXPECT_FLOAT_EQ(s[1], -0.8f);
  EXPECT_FLOAT_EQ(s[0], 0.2f);
  std::vector<float> quiet(10, 0.0f);
  // The peak here is 0, so there is no factor to scale by and the samples have to stay as they
  // are.
  NormalizePeak(quiet, 0.8f);
  EXPECT_EQ(Peak(quiet), 0.0f);

  const Tone tones[] = {Held(Wave::kSquare, 330), Held(Wave::kSine, 440)};
  auto clip = Synthesize("chord", tones, 0.7f);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->name, "chord");
  EXPECT_EQ(clip->channels(), 1);
  EXPECT_EQ(clip->sampleRate(), kRate);
  EXPECT_NEAR(Peak(clip->samples()), 0.7f, 1e-5f);
}

// A cache folder of its own.
class KeptSounds : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("sprout-sounds-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    ::setenv("XDG_CACHE_HOME", dir_.c_str(), 1);
  }
  void TearDown() override {
    ::unsetenv("XDG_CACHE_HOME");
    std::filesystem::remove_all(dir_);
  }
  std::vector<std::filesystem::path> Kept() const {
    std::vector<std::filesystem::path> files;
    // With an error code, opening a folder that does not exist yet gives an empty list instead of
    // an exception.
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(dir_ / "sprout" / "sounds", ec))
      files.push_back(e.path());
    return files;
  }
  std::filesystem::path dir_;
};

// A sound is mixed once: a later start reads the kept samples back, and other tones, another
// peak or a file that is not whole are mixed afresh.
TEST_F(KeptSounds, AreReadBackSampleForSample) {
  const Tone tones[] = {Held(Wave::kTriangle, 330), Held(Wave::kNoise, 0)};
  const auto first = Synthesize("a", tones, 0.5f);
  ASSERT_TRUE(first);
  ASSERT_EQ(Kept().size(), 1u);
  const std::filesystem::path file = Kept()[0];
  EXPECT_EQ(file, KeptSound(tones, 0.5f, kRate));
  // The clip's name plays no part in finding the file: "b" gets the samples kept for "a".
  EXPECT_EQ(Synthesize("b", tones, 0.5f)->samples(), first->samples());

  // What is read is the file: kept samples made quieter come back quieter.
  std::vector<float> quieter = first->samples();
  for (float& v : quieter) v *= 0.5f;
  // Overwriting the file with other samples tells reading from mixing, since a fresh mix would
  // return the original level.
  ASSERT_TRUE(KeepSound(file, quieter, kRate));
  EXPECT_EQ(Synthesize("c", tones, 0.5f)->samples(), quieter);

  EXPECT_NE(KeptSound(tones, 0.4f, kRate), file);
  Tone changed[] = {tones[0], tones[1]};
  changed[1].seed = 2;
  EXPECT_NE(KeptSound(changed, 0.5f, kRate), file);
  EXPECT_NE(Synthesize("d", changed, 0.5f)->samples(), first->samples());
  // The quieter samples went into the first file, so only the changed seed has added a second one.
  EXPECT_EQ(Kept().size(), 2u);

  // A file cut short is not read: the sound is mixed again and kept whole.
  std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
  // Getting the original level back, not the quieter one, proves a fresh mix. The next check shows
  // that the shortened file was replaced, with samples that are exactly equal.
  EXPECT_EQ(Synthesize("e", tones, 0.5f)->samples(), first->samples());
  EXPECT_EQ(ReadKeptSound(file, kRate), first->samples());
}

}  // namespace
}  // namespace sprout
