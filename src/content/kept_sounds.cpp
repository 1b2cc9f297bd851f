#include "content/kept_sounds.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <string_view>

#include "content/kept_texels.h"
#include "platform/cache_folder.h"

namespace sprout {

namespace {

// Raised whenever the same tones come out differently (a change to the synthesiser).
constexpr int kSoundVersion = 1;
// The bound of the sounds kept in the cache folder, in bytes: every effect a few times over.
constexpr std::uintmax_t kSoundCacheBound = 16u << 20;
constexpr char kMagic[4] = {'S', 'S', 'N', '1'};

// Every field of a tone, in order: a tone holds only 32-bit values, so its bytes are its fields.
static_assert(sizeof(Tone) == 14 * 4 && sizeof(Envelope) == 4 * 4);

}  // namespace

std::filesystem::path KeptSound(std::span<const Tone> tones, float peak, int rate) {
  const std::filesystem::path folder = CacheFolder();
  if (folder.empty()) return {};
  std::string key = std::to_string(kSoundVersion) + ' ' + std::to_string(rate) + ' ';
  key.append(reinterpret_cast<const char*>(&peak), sizeof peak);
  key.append(reinterpret_cast<const char*>(tones.data()), tones.size_bytes());
  char name[40];
  std::snprintf(name, sizeof name, "%016llx.samples",
                static_cast<unsigned long long>(TextHash(key)));
  return folder / "sounds" / name;
}

std::optional<std::vector<float>> ReadKeptSound(const std::filesystem::path& file, int rate) {
  if (file.empty()) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  char magic[4];
  std::int32_t head[2];  // rate, samples
  if (!in || !in.read(magic, 4) || std::memcmp(magic, kMagic, 4) != 0 ||
      !in.read(reinterpret_cast<char*>(head), sizeof head) || head[0] != rate || head[1] < 0)
    return std::nullopt;
  std::vector<float> samples(static_cast<std::size_t>(head[1]));
  if (!in.read(reinterpret_cast<char*>(samples.data()),
               static_cast<std::streamsize>(samples.size() * sizeof(float))))
    return std::nullopt;
  return samples;
}

bool KeepSound(const std::filesystem::path& file, const std::vector<float>& samples, int rate) {
  if (file.empty()) return false;
  const std::int32_t head[2] = {rate, static_cast<std::int32_t>(samples.size())};
  const std::span<const char> parts[] = {
      {kMagic, 4},
      {reinterpret_cast<const char*>(head), sizeof head},
      {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)}};
  return KeepFile(file, parts, kSoundCacheBound);
}

}  // namespace sprout
