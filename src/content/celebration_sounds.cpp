/*
 * Builds short clips out of lists of tones and keeps each finished clip for the life of the
 * process. A request looks in the cache first; on a miss the name selects a tone list, which is
 * mixed to a peak level chosen by the same name and stored. An empty tone list is the sign of an
 * unknown name. The cache has no lock, so calls must not overlap on different threads.
 */
#include "content/celebration_sounds.h"

#include <map>
#include <string>
#include <vector>

#include "content/synth.h"
#include "platform/log.h"

namespace sprout {

namespace {

// Sustain is zero and the decay lasts as long as the hold, so the tone fades out by itself instead
// of being cut off.
Tone Bell(float start, float frequency, float gain, float ring) {
  return {.start = start,
          .hold = ring,
          .frequency = frequency,
          .gain = gain,
          .envelope = {.attack = 0.004f, .decay = ring, .sustain = 0.0f, .release = 0.05f}};
}

std::vector<Tone> Make(std::string_view name) {
  std::vector<Tone> t;
  if (name == "cheer") {
    // C5 E5 G5 C6, then the chord rings: a little fanfare without brass.
    const float notes[] = {523.3f, 659.3f, 784.0f, 1046.5f};
    // Notes start at 0, 0.11, 0.22 and 0.33 s. The first three ring for 0.35 s, so the first is
    // still fading when the last begins, and the overlap makes the chord.
    for (int i = 0; i < 4; ++i) {
      float at = 0.11f * static_cast<float>(i);
      float ring = i == 3 ? 0.7f : 0.35f;
      t.push_back(Bell(at, notes[i], 1.0f, ring));
      t.push_back(Bell(at, notes[i] * 2, 0.2f, ring * 0.5f));
      Tone body = Bell(at, notes[i], 0.35f, ring * 0.8f);
      body.wave = Wave::kTriangle;
      body.lowPass = 3000;
      t.push_back(body);
    }
  } else if (name == "firework_trail") {
    // The long attack lets the noise swell in instead of striking, while the triangle below glides
    // up from 300 to 900 under it.
    t.push_back({.wave = Wave::kNoise,
                 .hold = 0.45f,
                 .gain = 0.5f,
                 .lowPass = 1800,
                 .seed = 11,
                 .envelope = {.attack = 0.25f, .decay = 0.1f, .sustain = 0.6f, .release = 0.1f}});
    t.push_back({.wave = Wave::kTriangle,
                 .hold = 0.45f,
                 .frequency = 300,
                 .glideTo = 900,
                 .gain = 0.15f,
                 .envelope = {.attack = 0.2f, .decay = 0.1f, .sustain = 0.5f, .release = 0.1f}});
  } else if (name == "firework_pop") {
    // Three soft pops, each with a sprinkle of high bells, spread over a second.
    const float at[] = {0.0f, 0.37f, 0.71f};
    const float sparkle[] = {1568.0f, 1975.5f, 2349.3f};
    for (int i = 0; i < 3; ++i) {
      t.push_back(
          {.wave = Wave::kNoise,
           .start = at[i],
           .hold = 0.03f,
           .gain = 0.6f,
           .lowPass = 700,
           .seed = static_cast<std::uint32_t>(20 + i),
           .envelope = {.attack = 0.002f, .decay = 0.05f, .sustain = 0.0f, .release = 0.04f}});
      // Each bell follows its pop by 0.05 s, so they start at 0.05, 0.42 and 0.76 s.
      t.push_back(Bell(at[i] + 0.05f, sparkle[i], 0.25f, 0.18f));
    }
  }
  return t;
}

}  // namespace

std::shared_ptr<AudioClip> CelebrationSound(std::string_view name) {
  static std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> cache;
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  std::vector<Tone> tones = Make(name);
  // Nothing is cached for an unknown name: a repeated request comes through here again and returns
  // null, though the message is logged once.
  if (tones.empty()) {
    Log::Once("celebration:" + std::string(name),
              "no celebration sound called " + std::string(name));
    return nullptr;
  }
  // Well under full scale: the cheer a little above the board's sounds, the fireworks behind.
  const float peak = name == "cheer" ? 0.6f : name == "firework_trail" ? 0.4f : 0.45f;
  auto clip = Synthesize(std::string(name), tones, peak);
  cache.emplace(std::string(name), clip);
  return clip;
}

}  // namespace sprout
