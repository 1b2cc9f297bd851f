#include "content/board_sounds.h"

#include <array>
#include <map>
#include <string>
#include <vector>

#include "content/synth.h"
#include "platform/log.h"

namespace sprout {

namespace {

constexpr std::array<std::string_view, 6> kNames{"pick_up",      "release",    "slot_open",
                                                 "slot_correct", "slot_error", "rail_tick"};

struct Recipe {
  std::vector<Tone> tones;
  float peak = 0.7f;
  float length = 0;  // seconds the clip lasts at least (silence after the tones); 0: the tones'
};

Envelope Blip() {
  return {.attack = 0.004f, .decay = 0.05f, .sustain = 0.5f, .release = 0.05f};
}

// A struck, bell-like partial: quick attack, decays to nothing over `ring` seconds.
Tone Bell(float start, float frequency, float gain, float ring) {
  return {.wave = Wave::kSine,
          .start = start,
          .hold = ring,
          .frequency = frequency,
          .gain = gain,
          .envelope = {.attack = 0.003f, .decay = ring, .sustain = 0.0f, .release = 0.03f}};
}

// One note of the "correct" ding: a sine with a rounded triangle and an octave for brightness.
void Ding(std::vector<Tone>& tones, float start, float frequency, float ring) {
  tones.push_back(Bell(start, frequency, 1.0f, ring));
  tones.push_back(Bell(start, frequency * 2.0f, 0.22f, ring * 0.5f));
  Tone body = Bell(start, frequency, 0.3f, ring * 0.7f);
  body.wave = Wave::kTriangle;
  body.lowPass = 3500;
  tones.push_back(body);
}

Recipe Make(std::string_view name) {
  Recipe r;
  if (name == "pick_up") {
    r.tones = {{.hold = 0.07f, .frequency = 520, .glideTo = 900, .envelope = Blip()},
               {.wave = Wave::kTriangle,
                .hold = 0.07f,
                .frequency = 1040,
                .glideTo = 1800,
                .gain = 0.25f,
                .lowPass = 3000,
                .envelope = Blip()}};
    r.peak = 0.6f;
  } else if (name == "release") {
    r.tones = {{.hold = 0.08f, .frequency = 820, .glideTo = 430, .envelope = Blip()},
               {.wave = Wave::kTriangle,
                .hold = 0.08f,
                .frequency = 410,
                .glideTo = 215,
                .gain = 0.3f,
                .lowPass = 1500,
                .envelope = Blip()}};
    r.peak = 0.55f;
  } else if (name == "slot_open") {
    // E5 with a soft octave and a faint inharmonic partial, as a small bell has: lower and
    // shorter than the "correct" ding, so the two are never confused.
    r.tones = {Bell(0, 659.3f, 1.0f, 0.26f), Bell(0, 1318.5f, 0.22f, 0.14f),
               Bell(0, 659.3f * 2.76f, 0.06f, 0.06f)};
    r.peak = 0.55f;
  } else if (name == "slot_correct") {
    // G5 then D6, a rising fifth; still sweet when pitched up by half.
    Ding(r.tones, 0.0f, 784.0f, 0.12f);
    Ding(r.tones, 0.08f, 1174.7f, 0.26f);
    r.peak = 0.75f;
  } else if (name == "slot_error") {
    // A falling low sine with a felt thump under it: round, no buzz.
    r.tones = {
        {.hold = 0.15f,
         .frequency = 240,
         .glideTo = 150,
         .glideTime = 0.12f,
         .envelope = {.attack = 0.003f, .decay = 0.14f, .sustain = 0.0f, .release = 0.05f}},
        {.wave = Wave::kTriangle,
         .hold = 0.12f,
         .frequency = 120,
         .glideTo = 90,
         .gain = 0.35f,
         .lowPass = 600,
         .envelope = {.attack = 0.003f, .decay = 0.11f, .sustain = 0.0f, .release = 0.04f}},
        {.wave = Wave::kNoise,
         .hold = 0.02f,
         .gain = 0.5f,
         .lowPass = 400,
         .seed = 7,
         .envelope = {.attack = 0.002f, .decay = 0.018f, .sustain = 0.0f, .release = 0.01f}}};
    r.peak = 0.6f;
  } else if (name == "rail_tick") {
    // A click of filtered noise over a short knock; silence fills the rest of one tick's period
    // so that the clip loops as an even ticking.
    r.tones = {
        {.wave = Wave::kNoise,
         .hold = 0.012f,
         .gain = 0.6f,
         .lowPass = 2500,
         .seed = 3,
         .envelope = {.attack = 0.0005f, .decay = 0.011f, .sustain = 0.0f, .release = 0.004f}},
        {.hold = 0.016f,
         .frequency = 1700,
         .gain = 0.7f,
         .envelope = {.attack = 0.0005f, .decay = 0.015f, .sustain = 0.0f, .release = 0.004f}},
        {.hold = 0.02f,
         .frequency = 620,
         .gain = 0.4f,
         .envelope = {.attack = 0.001f, .decay = 0.019f, .sustain = 0.0f, .release = 0.005f}}};
    r.peak = 0.45f;
    r.length = 0.075f;
  }
  return r;
}

std::shared_ptr<AudioClip> Build(std::string_view name) {
  Recipe r = Make(name);
  std::vector<float> samples = MixTones(r.tones);
  NormalizePeak(samples, r.peak);
  const auto least = static_cast<std::size_t>(r.length * static_cast<float>(kSynthRate));
  if (samples.size() < least) samples.resize(least, 0.0f);
  return AudioClip::FromSamples(std::string(name), kSynthRate, 1, std::move(samples));
}

}  // namespace

std::shared_ptr<AudioClip> BoardSound(std::string_view name) {
  static std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> cache;
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  bool known = false;
  for (std::string_view n : kNames) known = known || n == name;
  if (!known) {
    Log::Once("board-sound:" + std::string(name), "sound: no board sound " + std::string(name));
    return nullptr;
  }
  auto clip = Build(name);
  cache.emplace(std::string(name), clip);
  return clip;
}

std::span<const std::string_view> BoardSoundNames() {
  return kNames;
}

}  // namespace sprout
