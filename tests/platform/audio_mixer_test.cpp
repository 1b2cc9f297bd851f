/*
 * Checks how clips are built and how the mixer turns voices into interleaved device samples. A
 * voice carries its clip, volume, pitch, loop flag, position and ended flag; each Mix call reads
 * the settings, writes the buffer and moves the voice on in place. Positions count clip frames and
 * may be fractional, advancing per device frame by pitch x clip rate / device rate. Most tests use
 * constant or sine clips, so that a sample value, peak or frequency can be worked out by hand.
 * Since mixing changes the voices, a case that needs a fresh start builds new ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/audio_clip.h"
#include "platform/audio_test_clips.h"
#include "platform/mixer.h"

namespace sprout {
namespace {

using testing::Channel;
using testing::Constant;
using testing::Frequency;
using testing::Peak;
using testing::Sine;

// Mixes `frames` device frames of `voices` into a fresh buffer.
std::vector<float> MixFrames(const Mixer& m, int frames, int channels, std::vector<Voice>& voices) {
  // Filled with 99, far outside the sample range, so a sample that Mix failed to write, or added
  // to instead of overwriting, shows up in the expectations.
  std::vector<float> out(static_cast<std::size_t>(frames * channels), 99.0f);
  m.Mix(out.data(), frames, channels, voices);
  return out;
}

// Position and ended keep their defaults, so the voice starts at the beginning of its clip.
Voice VoiceOf(std::shared_ptr<const AudioClip> clip, float volume = 1, float pitch = 1,
              bool loop = false) {
  Voice v;
  v.clip = std::move(clip);
  v.volume = volume;
  v.pitch = pitch;
  v.loop = loop;
  return v;
}

// --- Clips ---------------------------------------------------------------------------------

TEST(AudioClipTest, FramesAndLengthFollowRateAndChannels) {
  auto mono = AudioClip::FromSamples("m", 48000, 1, std::vector<float>(24000));
  // 2 x 22050 x 3 samples are 66150 stereo frames, which at 22050 per second last 3 s.
  auto stereo = AudioClip::FromSamples("s", 22050, 2, std::vector<float>(2 * 22050 * 3));
  // FromSamples returns null for a format it refuses, so the pointers are checked before they are
  // followed.
  ASSERT_TRUE(mono && stereo);
  EXPECT_EQ(mono->name, "m");
  EXPECT_EQ(mono->frames(), 24000);
  EXPECT_FLOAT_EQ(mono->length(), 0.5f);
  EXPECT_EQ(stereo->channels(), 2);
  EXPECT_EQ(stereo->frames(), 3 * 22050);
  EXPECT_FLOAT_EQ(stereo->length(), 3.0f);
}

TEST(AudioClipTest, SamplesAreClampedAndAPartialFrameDropped) {
  // Five samples in two channels make two whole frames; the fifth sample has no partner and goes.
  // 2 becomes 1 and -3 becomes -1, while values already in range stay as they are.
  auto c = AudioClip::FromSamples("c", 8000, 2, {2.0f, -3.0f, 0.25f, 0.5f, 0.75f});
  ASSERT_TRUE(c);
  EXPECT_EQ(c->frames(), 2);
  EXPECT_EQ(c->samples(), (std::vector<float>{1.0f, -1.0f, 0.25f, 0.5f}));
}

TEST(AudioClipTest, RefusesFormatsItCannotPlay) {
  // In turn: too many channels, no channels, and a rate of zero, which would leave the clip
  // without a length.
  EXPECT_EQ(AudioClip::FromSamples("a", 48000, 3, {0, 0, 0}), nullptr);
  EXPECT_EQ(AudioClip::FromSamples("b", 48000, 0, {}), nullptr);
  EXPECT_EQ(AudioClip::FromSamples("c", 0, 1, {0}), nullptr);
}

// --- Pitch and rate ------------------------------------------------------------------------

struct PitchCase {
  int clipRate;
  int deviceRate;
  float pitch;
  // Always 440 x pitch, whatever the two rates are, because the step makes up for their
  // difference.
  double expectedHz;
};

class MixerPitchTest : public ::testing::TestWithParam<PitchCase> {};

// A 440 Hz sine read at step = pitch × clip rate / device rate sounds at 440 × pitch.
TEST_P(MixerPitchTest, SineSoundsAtPitchTimesItsFrequency) {
  const PitchCase c = GetParam();
  Mixer mixer(c.deviceRate);
  std::vector<Voice> voices{VoiceOf(Sine(440, 2.0, c.clipRate), 1, c.pitch)};
  // The clip lasts 2 s, and even pitch 2 uses up only one second of it in this time, so no voice
  // ends.
  const int frames = c.deviceRate / 2;  // half a second, well inside the clip at every pitch
  std::vector<float> out = MixFrames(mixer, frames, 2, voices);
  EXPECT_NEAR(Frequency(Channel(out, 2, 0), c.deviceRate), c.expectedHz, 2.0);
  EXPECT_NEAR(Frequency(Channel(out, 2, 1), c.deviceRate), c.expectedHz, 2.0);
  EXPECT_FALSE(voices[0].ended);
  // Half a second covers pitch x clipRate / 2 clip frames: 1.5 x 22050 / 2 = 16537.5. The fraction
  // has to be kept, or the pitch would drift from one Mix call to the next.
  EXPECT_NEAR(voices[0].position, static_cast<double>(c.pitch) * c.clipRate / 2, 1e-6);
}

// The cases cover equal rates, a clip slower than the device and a clip faster than it. For 48000
// on 44100 at pitch 1.25 the step is about 1.36 and the tone 550 Hz.
INSTANTIATE_TEST_SUITE_P(
    Cases, MixerPitchTest,
    ::testing::Values(PitchCase{48000, 48000, 1.0f, 440}, PitchCase{48000, 48000, 2.0f, 880},
                      PitchCase{48000, 48000, 0.5f, 220}, PitchCase{44100, 48000, 1.0f, 440},
                      PitchCase{22050, 48000, 1.5f, 660}, PitchCase{48000, 44100, 1.25f, 550}));

TEST(MixerTest, PitchChangesBetweenMixCalls) {
  Mixer mixer(48000);
  std::vector<Voice> voices{VoiceOf(Sine(440, 2.0), 1, 1.0f)};
  std::vector<float> first = MixFrames(mixer, 12000, 1, voices);
  voices[0].pitch = 2.0f;
  std::vector<float> second = MixFrames(mixer, 12000, 1, voices);
  EXPECT_NEAR(Frequency(first, 48000), 440, 2.0);
  EXPECT_NEAR(Frequency(second, 48000), 880, 2.0);
  // The first call moves 12000 frames at step 1 and the second 24000 at step 2. The new pitch
  // applies from where the voice stands, without a jump.
  EXPECT_NEAR(voices[0].position, 12000 + 24000, 1e-6);
}

// --- Volume, sums, channels ----------------------------------------------------------------

class MixerVolumeTest : public ::testing::TestWithParam<float> {};

// The sine has a peak of 0.5, so a volume of 0.25 should give 0.125. The 4800 frames hold 44 whole
// periods, enough to reach the peak.
TEST_P(MixerVolumeTest, VolumeScalesAmplitude) {
  const float volume = GetParam();
  Mixer mixer(48000);
  std::vector<Voice> voices{VoiceOf(Sine(440, 1.0, 48000, 0.5f), volume)};
  std::vector<float> out = MixFrames(mixer, 4800, 2, voices);
  EXPECT_NEAR(Peak(out), 0.5f * volume, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Cases, MixerVolumeTest, ::testing::Values(0.0f, 0.25f, 0.5f, 1.0f));

TEST(MixerTest, OverlappingVoicesAddAndTheSumIsClamped) {
  struct Case {
    std::vector<float> values;  // one constant voice each
    float expected;
  };
  // With no voices the buffer must still be cleared to 0. Three voices at 0.5 add up to 1.5 and
  // are cut to 1; two at -0.75 reach -1.5 and are cut to -1.
  const Case cases[] = {{{}, 0.0f},
                        {{0.25f}, 0.25f},
                        {{0.25f, 0.25f}, 0.5f},
                        {{0.5f, -0.25f}, 0.25f},
                        {{0.5f, 0.5f, 0.5f}, 1.0f},
                        {{-0.75f, -0.75f}, -1.0f}};
  Mixer mixer(48000);
  for (const Case& c : cases) {
    std::vector<Voice> voices;
    for (float v : c.values) voices.push_back(VoiceOf(Constant(v, 1000)));
    std::vector<float> out = MixFrames(mixer, 100, 2, voices);
    for (float s : out) ASSERT_FLOAT_EQ(s, c.expected) << c.values.size() << " voices";
  }
}

TEST(MixerTest, ChannelsMapBetweenClipAndDevice) {
  auto mono = Constant(0.5f, 100);
  // The sides differ in size and sign, so swapped or doubled channels would show. Their average is
  // (0.2 - 0.6) / 2 = -0.2.
  auto stereo = AudioClip::FromSamples("lr", 48000, 2, {0.2f, -0.6f, 0.2f, -0.6f, 0.2f, -0.6f});
  Mixer mixer(48000);
  {  // a mono clip goes to both channels
    std::vector<Voice> v{VoiceOf(mono)};
    EXPECT_EQ(MixFrames(mixer, 2, 2, v), (std::vector<float>{0.5f, 0.5f, 0.5f, 0.5f}));
  }
  {  // a stereo clip keeps its sides
    std::vector<Voice> v{VoiceOf(stereo)};
    EXPECT_EQ(MixFrames(mixer, 2, 2, v), (std::vector<float>{0.2f, -0.6f, 0.2f, -0.6f}));
  }
  {  // a mono device hears the average of the sides
    std::vector<Voice> v{VoiceOf(stereo)};
    std::vector<float> out = MixFrames(mixer, 2, 1, v);
    EXPECT_FLOAT_EQ(out[0], -0.2f);
    EXPECT_FLOAT_EQ(out[1], -0.2f);
  }
  {  // channels beyond the first two stay silent
    std::vector<Voice> v{VoiceOf(mono)};
    EXPECT_EQ(MixFrames(mixer, 1, 4, v), (std::vector<float>{0.5f, 0.5f, 0.0f, 0.0f}));
  }
}

// --- Interpolation, ends and loops ---------------------------------------------------------

// At half speed every other output frame lies halfway between two clip frames; past the last
// frame a one-shot fades to silence and a loop fades towards its first frame.
TEST(MixerTest, InterpolatesLinearlyBetweenNeighbouringFrames) {
  auto clip = AudioClip::FromSamples("ramp", 24000, 1, {0.0f, 1.0f, 0.0f, -1.0f});
  Mixer mixer(48000);
  {
    // The step is 0.5, so the ten frames read positions 0 to 4.5. Position 3.5 lies between the
    // last frame, -1, and silence, giving -0.5; from 4 on there is nothing left.
    std::vector<Voice> v{VoiceOf(clip)};
    std::vector<float> out = MixFrames(mixer, 10, 1, v);
    EXPECT_EQ(out, (std::vector<float>{0, 0.5f, 1, 0.5f, 0, -0.5f, -1, -0.5f, 0, 0}));
    EXPECT_TRUE(v[0].ended);
  }
  {
    // Position 3.5 now lies between -1 and the first frame, 0, and so gives -0.5 too. Position 4
    // wraps to 0, and after ten steps the voice stands at 5 - 4 = 1.
    std::vector<Voice> v{VoiceOf(clip, 1, 1, true)};
    std::vector<float> out = MixFrames(mixer, 10, 1, v);
    EXPECT_EQ(out, (std::vector<float>{0, 0.5f, 1, 0.5f, 0, -0.5f, -1, -0.5f, 0, 0.5f}));
    EXPECT_FALSE(v[0].ended);
    EXPECT_DOUBLE_EQ(v[0].position, 1.0);
  }
}

TEST(MixerTest, ANonLoopingVoiceEndsAtTheClipEndAndALoopingOneWraps) {
  struct Case {
    bool loop;
    int mixedFrames;
    bool ended;
    double position;
  };
  // A 1000-frame clip at step 1.
  const Case cases[] = {{false, 999, false, 999},
                        {false, 1000, true, 1000},
                        {false, 2500, true, 1000},
                        {true, 1000, false, 0},
                        {true, 2500, false, 500}};
  Mixer mixer(48000);
  for (const Case& c : cases) {
    std::vector<Voice> v{VoiceOf(Constant(0.5f, 1000), 1, 1, c.loop)};
    std::vector<float> out = MixFrames(mixer, c.mixedFrames, 1, v);
    EXPECT_EQ(v[0].ended, c.ended) << c.loop << " " << c.mixedFrames;
    EXPECT_DOUBLE_EQ(v[0].position, c.position) << c.loop << " " << c.mixedFrames;
    // Output past the end of a one-shot must be written as silence; a loop sounds throughout.
    const int sounding = c.loop ? c.mixedFrames : std::min(c.mixedFrames, 1000);
    for (int i = 0; i < c.mixedFrames; ++i)
      ASSERT_FLOAT_EQ(out[static_cast<std::size_t>(i)], i < sounding ? 0.5f : 0.0f) << i;
  }
}

TEST(MixerTest, AnEndedVoiceStaysSilent) {
  Mixer mixer(48000);
  std::vector<Voice> v{VoiceOf(Constant(0.5f, 10))};
  MixFrames(mixer, 20, 2, v);
  ASSERT_TRUE(v[0].ended);
  std::vector<float> out = MixFrames(mixer, 20, 2, v);
  EXPECT_FLOAT_EQ(Peak(out), 0.0f);
}

TEST(MixerTest, OddVoicesAreSafe) {
  Mixer mixer(48000);
  // In turn: no clip, an empty clip, negative and NaN volume, negative and NaN pitch.
  std::vector<Voice> v{VoiceOf(nullptr),
                       VoiceOf(Constant(0.5f, 0)),
                       VoiceOf(Constant(0.5f, 10), -1.0f),
                       VoiceOf(Constant(0.5f, 10), NAN),
                       VoiceOf(Constant(0.5f, 10), 1, -2.0f),
                       VoiceOf(Constant(0.5f, 10), 1, NAN)};
  // Twenty frames are twice the clip length, so a voice that moved at all at normal speed would
  // have ended.
  std::vector<float> out = MixFrames(mixer, 20, 2, v);
  EXPECT_TRUE(v[0].ended);
  EXPECT_TRUE(v[1].ended);
  // Negative and NaN pitch hold the voice at its first frame; negative and NaN volume are mute.
  EXPECT_FALSE(v[4].ended);
  EXPECT_DOUBLE_EQ(v[4].position, 0.0);
  for (float s : out) ASSERT_FLOAT_EQ(s, 1.0f);  // the two held voices at full volume
}

// Skip has to agree with Mix on both position and end. The step is 1.3 x 48000 / 44100, about
// 1.415: 30000 frames reach 42449 of the clip's 48000, while 100000 run past the end or wrap
// twice.
TEST(MixerTest, SkipMovesVoicesOnAsMixDoes) {
  Mixer mixer(44100);
  for (bool loop : {false, true})
    for (int frames : {1, 1000, 30000, 100000}) {
      std::vector<Voice> mixed{VoiceOf(Sine(440, 1.0), 1, 1.3f, loop)};
      // Copied before mixing, so both voices start from the same state.
      std::vector<Voice> skipped = mixed;
      MixFrames(mixer, frames, 2, mixed);
      mixer.Skip(frames, skipped);
      EXPECT_EQ(skipped[0].ended, mixed[0].ended) << loop << " " << frames;
      // Once a voice has ended only the flag has to match; its position is not compared.
      if (!mixed[0].ended) {
        EXPECT_NEAR(skipped[0].position, mixed[0].position, 1e-4);
      }
    }
}

TEST(MixerTest, MixingNothingTouchesNothing) {
  Mixer mixer(48000);
  std::vector<Voice> v{VoiceOf(Constant(0.5f, 10))};
  // A single float stands in for the buffer, so writing even one sample would change it.
  float sentinel = 7;
  mixer.Mix(&sentinel, 0, 2, v);
  EXPECT_FLOAT_EQ(sentinel, 7);
  EXPECT_DOUBLE_EQ(v[0].position, 0);
}

}  // namespace
}  // namespace sprout
