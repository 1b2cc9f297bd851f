#include "content/menu_sounds.h"

#include <map>
#include <string>
#include <vector>

#include "content/synth.h"
#include "platform/log.h"

namespace sprout {

namespace {

std::shared_ptr<AudioClip> Inflate() {
  // Air through a narrow neck: a gently rising triangle with a breath of filtered noise, the
  // pitch wavering a little as the rubber stretches.
  std::vector<Tone> tones;
  for (int i = 0; i < 5; ++i) {
    const float at = 0.1f * static_cast<float>(i);
    tones.push_back(
        {.wave = Wave::kTriangle,
         .start = at,
         .hold = 0.1f,
         .frequency = 300 + 70 * static_cast<float>(i),
         .glideTo = 340 + 70 * static_cast<float>(i),
         .gain = 0.5f,
         .lowPass = 1800,
         .envelope = {.attack = 0.02f, .decay = 0.04f, .sustain = 0.8f, .release = 0.03f}});
  }
  tones.push_back(
      {.wave = Wave::kNoise,
       .hold = 0.48f,
       .gain = 0.25f,
       .lowPass = 1200,
       .seed = 11,
       .envelope = {.attack = 0.08f, .decay = 0.1f, .sustain = 0.7f, .release = 0.05f}});
  return Synthesize("balloon_inflate", tones, 0.5f);
}

std::shared_ptr<AudioClip> Pop() {
  // A short burst of bright noise over a quick falling knock, then a tiny sparkle: a pop that
  // sounds like fun rather than a bang.
  const std::vector<Tone> tones = {
      {.wave = Wave::kNoise,
       .hold = 0.03f,
       .gain = 1.0f,
       .lowPass = 5000,
       .seed = 5,
       .envelope = {.attack = 0.001f, .decay = 0.03f, .sustain = 0.0f, .release = 0.02f}},
      {.hold = 0.06f,
       .frequency = 420,
       .glideTo = 120,
       .gain = 0.6f,
       .envelope = {.attack = 0.001f, .decay = 0.06f, .sustain = 0.0f, .release = 0.02f}},
      {.start = 0.04f,
       .hold = 0.12f,
       .frequency = 1568,
       .gain = 0.25f,
       .envelope = {.attack = 0.003f, .decay = 0.12f, .sustain = 0.0f, .release = 0.03f}},
  };
  return Synthesize("balloon_pop", tones, 0.7f);
}

}  // namespace

std::shared_ptr<AudioClip> MenuSound(std::string_view name) {
  static std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> cache;
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  std::shared_ptr<AudioClip> clip;
  if (name == "balloon_inflate")
    clip = Inflate();
  else if (name == "balloon_pop")
    clip = Pop();
  if (!clip) {
    Log::Once("menu-sound:" + std::string(name), "sound: no menu sound " + std::string(name));
    return nullptr;
  }
  cache.emplace(std::string(name), clip);
  return clip;
}

}  // namespace sprout
