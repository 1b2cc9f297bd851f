/*
 * Converts between float audio and 16-bit integer PCM WAV, in memory and on disk. EncodeWav and
 * DecodeWav do the byte work without logging and signal failure by an empty vector or nullopt;
 * WriteWav and ReadWav wrap them with file access and log the reason. The Put and Get helpers
 * shift and mask, so the files come out little-endian whatever the machine's own byte order.
 */
#include "platform/wav.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "platform/log.h"

namespace sprout {

namespace {

// WAV is little-endian throughout: a RIFF header, then chunks of (four-letter id, 32-bit size,
// data padded to an even length), among them "fmt " (the format) and "data" (the samples).
void Put16(std::vector<std::uint8_t>& b, std::uint32_t v) {
  b.push_back(static_cast<std::uint8_t>(v & 0xff));
  b.push_back(static_cast<std::uint8_t>((v >> 8) & 0xff));
}
void Put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
  Put16(b, v & 0xffff);
  Put16(b, v >> 16);
}
void PutId(std::vector<std::uint8_t>& b, const char (&id)[5]) {
  b.insert(b.end(), id, id + 4);
}

// No bounds check: the caller makes sure that at + 1 lies inside `b`.
std::uint32_t Get16(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at] | (b[at + 1] << 8));
}
std::uint32_t Get32(std::span<const std::uint8_t> b, std::size_t at) {
  return Get16(b, at) | (Get16(b, at + 2) << 16);
}
bool IsId(std::span<const std::uint8_t> b, std::size_t at, const char (&id)[5]) {
  return std::equal(id, id + 4, b.begin() + static_cast<std::ptrdiff_t>(at));
}

// Used in both directions, so 1 and -1 become 32767 and -32767 and come back exactly.
constexpr float kFullScale = 32767.0f;

}  // namespace

std::vector<std::uint8_t> EncodeWav(const AudioBuffer& audio) {
  if (audio.sampleRate <= 0 || audio.channels < 1) return {};
  const std::uint64_t wanted = std::uint64_t{2} * static_cast<std::uint64_t>(audio.frames()) *
                               static_cast<std::uint64_t>(audio.channels);
  // The 36 is what the RIFF size counts besides the samples: 4 bytes for WAVE, 24 for the fmt
  // chunk and 8 for the head of the data chunk. The 64-bit product shows a too great length before
  // it is narrowed below.
  if (wanted > 0xffffffffu - 36) return {};  // beyond what a RIFF size can say
  const auto channels = static_cast<std::uint32_t>(audio.channels);
  const auto rate = static_cast<std::uint32_t>(audio.sampleRate);
  const auto frames = static_cast<std::uint32_t>(audio.frames());
  const std::uint32_t dataBytes = frames * channels * 2;
  std::vector<std::uint8_t> b;
  b.reserve(44 + dataBytes);
  PutId(b, "RIFF");
  Put32(b, 36 + dataBytes);
  PutId(b, "WAVE");
  PutId(b, "fmt ");
  Put32(b, 16);
  Put16(b, 1);  // integer PCM
  Put16(b, channels);
  Put32(b, rate);
  Put32(b, rate * channels * 2);  // bytes a second
  Put16(b, channels * 2);         // bytes a frame
  Put16(b, 16);                   // bits a sample
  PutId(b, "data");
  Put32(b, dataBytes);
  for (std::size_t i = 0, n = std::size_t{frames} * channels; i < n; ++i) {
    // NaN becomes silence, since clamp would let it through and lround has no defined result for
    // it. A sample of 0.5 gives 16383.5, rounded to 16384.
    const float s = std::isnan(audio.samples[i]) ? 0.0f : std::clamp(audio.samples[i], -1.0f, 1.0f);
    const auto v = static_cast<std::int16_t>(std::lround(s * kFullScale));
    Put16(b, static_cast<std::uint16_t>(v));
  }
  return b;
}

std::optional<AudioBuffer> DecodeWav(std::span<const std::uint8_t> b) {
  if (b.size() < 12 || !IsId(b, 0, "RIFF") || !IsId(b, 8, "WAVE")) return std::nullopt;
  std::uint32_t format = 0, channels = 0, rate = 0, bits = 0;
  std::span<const std::uint8_t> data;
  bool haveData = false;
  // Each round moves on by at least 8 bytes, so an empty chunk cannot stall the walk; chunks with
  // other ids are skipped.
  for (std::size_t at = 12; at + 8 <= b.size();) {
    const std::uint32_t size = Get32(b, at + 4);
    const std::size_t body = at + 8;
    // A streamed file may claim more data than it holds: take what is there.
    const std::size_t held = std::min<std::size_t>(size, b.size() - body);
    if (IsId(b, at, "fmt ") && held >= 16) {
      format = Get16(b, body);
      channels = Get16(b, body + 2);
      rate = Get32(b, body + 4);
      bits = Get16(b, body + 14);
    } else if (IsId(b, at, "data")) {
      data = b.subspan(body, held);
      haveData = true;
    }
    // An odd chunk is followed by a pad byte: 5 bytes of data move on by 8 + 5 + 1 = 14.
    at = body + held + (held & 1);
  }
  // Tested after the walk, so the fmt chunk may come before or after the data.
  if (format != 1 || bits != 16 || channels < 1 || rate < 1 || rate > 1'000'000 || !haveData)
    return std::nullopt;
  AudioBuffer out;
  out.sampleRate = static_cast<int>(rate);
  out.channels = static_cast<int>(channels);
  // Whole frames only: 10 bytes of stereo give 2 frames, and the last 2 bytes are dropped.
  const std::size_t frames = data.size() / (2 * std::size_t{channels});
  out.samples.resize(frames * channels);
  for (std::size_t i = 0; i < out.samples.size(); ++i) {
    const auto v = static_cast<std::int16_t>(Get16(data, 2 * i));
    // The lowest value, -32768, would land just below -1, so it is raised to -1.
    out.samples[i] = std::max(-1.0f, static_cast<float>(v) / kFullScale);
  }
  return out;
}

bool WriteWav(const std::string& path, const AudioBuffer& audio) {
  const std::vector<std::uint8_t> bytes = EncodeWav(audio);
  // Empty means refused: a buffer with no frames still encodes to a 44-byte header.
  if (bytes.empty()) {
    Log::Error("Sound file '" + path + "' couldn't be written: " + std::to_string(audio.channels) +
               " channels at " + std::to_string(audio.sampleRate) +
               " Hz (or this length) is no WAV format");
    return false;
  }
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes what is buffered, so the test below also catches a failure of the last write,
  // as well as a failed open.
  f.close();
  if (!f) {
    Log::Error("Sound file '" + path + "' couldn't be written");
    return false;
  }
  return true;
}

std::optional<AudioBuffer> ReadWav(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  if (!f) {
    Log::Error("Sound file '" + path + "' couldn't be read: it cannot be opened");
    return std::nullopt;
  }
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(f),
                                        std::istreambuf_iterator<char>()};
  std::optional<AudioBuffer> audio = DecodeWav(bytes);
  if (!audio) Log::Error("Sound file '" + path + "' couldn't be read: it is not 16-bit PCM WAV");
  return audio;
}

}  // namespace sprout
