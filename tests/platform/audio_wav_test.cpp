/*
 * Checks 16-bit WAV encoding and decoding: in memory, through a temporary file and on a mix
 * rendered by AudioSystem. Most tests build samples with Buffer, encode them, sometimes damage the
 * bytes, and judge what the decoder returns. The tests that patch, cut or insert bytes count on
 * the 44-byte header that the header test pins down, with the data chunk starting at offset 36 and
 * samples at 44. A change to that layout has to be carried into their offsets.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/audio_test_clips.h"
#include "platform/log.h"
#include "platform/wav.h"

namespace sprout {
namespace {

constexpr float kStep = 1.0f / 32767.0f;  // one 16-bit step

AudioBuffer Buffer(int rate, int channels, std::vector<float> samples) {
  AudioBuffer b;
  b.sampleRate = rate;
  b.channels = channels;
  b.samples = std::move(samples);
  return b;
}

// The process id in the name keeps test processes that run at the same time from overwriting each
// other's files.
std::string TempPath(const std::string& name) {
  return (std::filesystem::temp_directory_path() /
          ("sprout_" + std::to_string(getpid()) + "_" + name))
      .string();
}

struct RoundTripCase {
  int rate;
  int channels;
  std::vector<float> samples;
};

class WavRoundTripTest : public ::testing::TestWithParam<RoundTripCase> {};

// Rounding to the nearest step can be off by at most half a step, hence kStep / 2. The size check
// is the 44-byte header plus two bytes a sample, and the sample counts are asserted equal before
// the loop indexes both vectors.
TEST_P(WavRoundTripTest, SamplesComeBackWithinOneStep) {
  const RoundTripCase& c = GetParam();
  std::vector<std::uint8_t> bytes = EncodeWav(Buffer(c.rate, c.channels, c.samples));
  EXPECT_EQ(bytes.size(), 44 + 2 * c.samples.size());
  std::optional<AudioBuffer> back = DecodeWav(bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->sampleRate, c.rate);
  EXPECT_EQ(back->channels, c.channels);
  ASSERT_EQ(back->samples.size(), c.samples.size());
  for (std::size_t i = 0; i < c.samples.size(); ++i)
    EXPECT_NEAR(back->samples[i], c.samples[i], kStep / 2) << i;
}

// The cases cover both ends of the range, mono and stereo, values only about 33 steps from zero,
// and a clip without samples, which must still give a 44-byte file that decodes.
INSTANTIATE_TEST_SUITE_P(
    Cases, WavRoundTripTest,
    ::testing::Values(RoundTripCase{48000, 2, {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 0.123f}},
                      RoundTripCase{44100, 1, {0.25f, -0.25f, 0.999f}}, RoundTripCase{22050, 1, {}},
                      RoundTripCase{8000, 2, {0.001f, -0.001f}}));

TEST(WavTest, TheHeaderSaysSixteenBitPcm) {
  std::vector<std::uint8_t> b = EncodeWav(Buffer(44100, 2, {0.5f, -0.5f}));
  ASSERT_EQ(b.size(), 48u);
  // WAV numbers are little-endian, so the low byte comes first; u32 joins two such halves.
  auto u16 = [&](std::size_t at) { return b[at] | (b[at + 1] << 8); };
  auto u32 = [&](std::size_t at) { return u16(at) | (u16(at + 2) << 16); };
  EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
  // The RIFF size leaves out the first eight bytes: 48 - 8 = 40.
  EXPECT_EQ(u32(4), 40);
  EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ");
  EXPECT_EQ(u32(16), 16);
  EXPECT_EQ(u16(20), 1);          // PCM
  EXPECT_EQ(u16(22), 2);          // channels
  EXPECT_EQ(u32(24), 44100);      // rate
  EXPECT_EQ(u32(28), 44100 * 4);  // bytes a second
  EXPECT_EQ(u16(32), 4);          // bytes a frame
  EXPECT_EQ(u16(34), 16);         // bits
  EXPECT_EQ(std::string(b.begin() + 36, b.begin() + 40), "data");
  EXPECT_EQ(u32(40), 4);
  EXPECT_EQ(u16(44), 16384);          // 0.5 × 32767, rounded
  EXPECT_EQ(u16(46), 65536 - 16384);  // -0.5
}

TEST(WavTest, SamplesOutsideTheRangeAreClamped) {
  // NAN has no nearest bound to clamp to, so it is expected as silence. The exact comparison works
  // because full scale is stored as 32767 and comes back as exactly 1.
  std::optional<AudioBuffer> back = DecodeWav(EncodeWav(Buffer(8000, 1, {3.0f, -3.0f, NAN})));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->samples, (std::vector<float>{1.0f, -1.0f, 0.0f}));
}

TEST(WavTest, BytesThatAreNotSixteenBitPcmAreRefused) {
  std::vector<std::uint8_t> good = EncodeWav(Buffer(8000, 1, {0.5f, 0.25f}));
  // Each case changes one byte of a copy, so a refusal can only come from that field.
  auto with = [&](std::size_t at, std::uint8_t v) {
    std::vector<std::uint8_t> b = good;
    b[at] = v;
    return b;
  };
  EXPECT_FALSE(DecodeWav(std::vector<std::uint8_t>{}));
  EXPECT_FALSE(DecodeWav(std::vector<std::uint8_t>(good.begin(), good.begin() + 20)));
  EXPECT_FALSE(DecodeWav(with(0, 'X')));   // not RIFF
  EXPECT_FALSE(DecodeWav(with(8, 'X')));   // not WAVE
  EXPECT_FALSE(DecodeWav(with(20, 3)));    // float samples
  EXPECT_FALSE(DecodeWav(with(34, 8)));    // 8-bit samples
  EXPECT_FALSE(DecodeWav(with(22, 0)));    // no channels
  EXPECT_FALSE(DecodeWav(with(36, 'X')));  // no data chunk
}

TEST(WavTest, ATruncatedFileYieldsTheFramesItHolds) {
  std::vector<std::uint8_t> b = EncodeWav(Buffer(8000, 2, {0.5f, 0.5f, 0.25f, 0.25f}));
  // Eight data bytes become five: one whole four-byte frame and one stray byte, while the data
  // chunk's header still announces eight.
  b.erase(b.end() - 3, b.end());  // the second frame is cut
  std::optional<AudioBuffer> back = DecodeWav(b);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->frames(), 1);
}

TEST(WavTest, OtherChunksAreSkipped) {
  std::vector<std::uint8_t> b = EncodeWav(Buffer(8000, 1, {0.5f}));
  // A three-byte "LIST" chunk (padded to four) between the format and the data.
  const std::vector<std::uint8_t> list{'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
  // Offset 36 is just past the 12-byte RIFF header and the 24-byte format chunk. A reader that
  // ignored the padding byte would look for the next chunk one byte early and miss "data".
  b.insert(b.begin() + 36, list.begin(), list.end());
  std::optional<AudioBuffer> back = DecodeWav(b);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->samples.size(), 1u);
  EXPECT_NEAR(back->samples[0], 0.5f, kStep);
}

TEST(WavTest, AFileWrittenIsReadBack) {
  const std::string path = TempPath("round.wav");
  AudioBuffer b = Buffer(48000, 2, {0.1f, -0.2f, 0.3f, -0.4f});
  ASSERT_TRUE(WriteWav(path, b));
  std::optional<AudioBuffer> back = ReadWav(path);
  // Removed before the assertion, so that a failed read leaves no file behind.
  std::remove(path.c_str());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->frames(), 2);
  for (std::size_t i = 0; i < b.samples.size(); ++i)
    EXPECT_NEAR(back->samples[i], b.samples[i], kStep);
}

TEST(WavTest, FailuresAreLoggedAndReported) {
  // Earlier messages are dropped because the last check counts exactly one entry for each of the
  // four failures.
  Log::Clear();
  EXPECT_FALSE(WriteWav("/nonexistent-folder/x.wav", Buffer(48000, 1, {0})));
  EXPECT_FALSE(WriteWav(TempPath("bad.wav"), Buffer(0, 1, {0})));
  EXPECT_FALSE(ReadWav("/nonexistent-folder/x.wav"));
  const std::string text = TempPath("text.wav");
  // The temporary stream closes at the end of this statement, so the text is on disk before
  // ReadWav opens it.
  std::ofstream(text) << "not a sound";
  EXPECT_FALSE(ReadWav(text));
  std::remove(text.c_str());
  EXPECT_EQ(Log::TakeRecent().size(), 4u);
}

// What the headless system plays can be written out and heard (or measured) again.
TEST(WavTest, ARenderedMixSurvivesAWavFile) {
  AudioSystem audio;
  // The factor 2.0f doubles the pitch, so 440 Hz is measured as 880. The one-second clip then
  // lasts half a second, still longer than the 0.25 s rendered.
  audio.Play(testing::Sine(440, 1.0), 1, 2.0f);
  AudioBuffer mix = audio.Render(0.25);
  std::optional<AudioBuffer> back = DecodeWav(EncodeWav(mix));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->sampleRate, mix.sampleRate);
  EXPECT_EQ(back->channels, 2);
  EXPECT_NEAR(testing::Frequency(testing::Channel(back->samples, 2), back->sampleRate), 880, 2.0);
}

}  // namespace
}  // namespace sprout
