#include "content/theme_music.h"

#include <cmath>

#include "platform/audio_source.h"
#include "platform/game_object.h"

namespace sprout {

namespace {

constexpr float kBeat = 60.0f / 96.0f;  // seconds
constexpr float kBar = 4 * kBeat;
constexpr float kPeak = 0.5f;  // the music sits well below the effects

// A note: when (in beats from the start), how long (beats) and which (a MIDI number, 60 = C4).
struct Note {
  float beat, beats;
  int key;
};

float Hz(int key) {
  return 440.0f * std::pow(2.0f, static_cast<float>(key - 69) / 12.0f);
}

// The melody, a bar a line: four beats each, rests where the beats do not add up.
constexpr Note kMelody[] = {
    // A: C  Am  F  G  C  Am  Dm  G
    {0, 1, 79},
    {1, 1, 76},
    {2, 1, 72},
    {3, 1, 76},
    {4, 1.5f, 81},
    {5.5f, 0.5f, 79},
    {6, 2, 76},
    {8, 1, 77},
    {9, 1, 81},
    {10, 1, 84},
    {11, 1, 81},
    {12, 3, 79},
    {16, 1, 79},
    {17, 1, 76},
    {18, 1, 72},
    {19, 1, 76},
    {20, 1, 81},
    {21, 1, 84},
    {22, 1, 83},
    {23, 1, 81},
    {24, 1, 77},
    {25, 1, 81},
    {26, 1, 79},
    {27, 1, 77},
    {28, 2, 76},
    {30, 2, 74},
    // B: F  G  Em  Am  F  G  C  G7
    {32, 1.5f, 84},
    {33.5f, 0.5f, 81},
    {34, 2, 77},
    {36, 1.5f, 86},
    {37.5f, 0.5f, 83},
    {38, 2, 79},
    {40, 1, 76},
    {41, 1, 79},
    {42, 1, 83},
    {43, 1, 79},
    {44, 2, 81},
    {46, 2, 84},
    {48, 1, 81},
    {49, 1, 79},
    {50, 1, 77},
    {51, 1, 81},
    {52, 1, 79},
    {53, 1, 77},
    {54, 1, 76},
    {55, 1, 74},
    {56, 2, 72},
    {58, 1, 76},
    {59, 1, 79},
    {60, 1, 77},
    {61, 1, 76},
    {62, 2, 74},
};

// The chord of each bar: its root (bass) and three notes for the broken chord.
struct Chord {
  int root;
  int notes[3];
};
constexpr Chord kChords[16] = {
    {48, {60, 64, 67}}, {45, {57, 60, 64}}, {41, {57, 60, 65}}, {43, {55, 59, 62}},
    {48, {60, 64, 67}}, {45, {57, 60, 64}}, {50, {57, 62, 65}}, {43, {55, 59, 62}},
    {41, {57, 60, 65}}, {43, {55, 59, 62}}, {40, {55, 59, 64}}, {45, {57, 60, 64}},
    {41, {57, 60, 65}}, {43, {55, 59, 62}}, {48, {60, 64, 67}}, {43, {55, 59, 65}},
};

// A music-box bell: a sine with a little of its octave and twelfth, dying away.
void Bell(std::vector<Tone>& out, float at, float length, float frequency, float gain) {
  const float ring = std::max(length * 1.3f, 0.5f);
  const Envelope fall{.attack = 0.006f, .decay = ring, .sustain = 0.0f, .release = 0.12f};
  out.push_back(
      {.start = at, .hold = ring, .frequency = frequency, .gain = gain, .envelope = fall});
  Envelope shorter = fall;
  shorter.decay = ring * 0.4f;
  out.push_back({.start = at,
                 .hold = ring * 0.4f,
                 .frequency = 2 * frequency,
                 .gain = 0.22f * gain,
                 .envelope = shorter});
  shorter.decay = ring * 0.2f;
  out.push_back({.start = at,
                 .hold = ring * 0.2f,
                 .frequency = 3 * frequency,
                 .gain = 0.06f * gain,
                 .envelope = shorter});
}

}  // namespace

std::vector<Tone> ThemeMusicScore() {
  std::vector<Tone> t;
  for (const Note& n : kMelody) Bell(t, n.beat * kBeat, n.beats * kBeat, Hz(n.key), 1.0f);
  for (int bar = 0; bar < 16; ++bar) {
    const Chord& c = kChords[bar];
    const float at = static_cast<float>(bar) * kBar;
    // A soft, round bass on the first and third beats: the root, then its fifth.
    for (int half = 0; half < 2; ++half) {
      t.push_back({.wave = Wave::kTriangle,
                   .start = at + static_cast<float>(half) * 2 * kBeat,
                   .hold = 1.6f * kBeat,
                   .frequency = Hz(c.root + (half ? 7 : 0)),
                   .gain = 0.45f,
                   .lowPass = 500,
                   .envelope = {.attack = 0.02f, .decay = 0.4f, .sustain = 0.5f, .release = 0.3f}});
    }
    // The broken chord in eighths, low, high, middle, high: a harp under the bells.
    const int order[8] = {0, 1, 2, 1, 0, 1, 2, 1};
    for (int i = 0; i < 8; ++i)
      t.push_back(
          {.wave = Wave::kTriangle,
           .start = at + static_cast<float>(i) * kBeat / 2,
           .hold = kBeat * 0.9f,
           .frequency = Hz(c.notes[order[i]]),
           .gain = i % 4 == 0 ? 0.2f : 0.14f,
           .lowPass = 1400,
           .envelope = {.attack = 0.005f, .decay = 0.5f, .sustain = 0.0f, .release = 0.2f}});
  }
  return t;
}

LoopedMix& ThemeMusicMix() {
  static LoopedMix mix(ThemeMusicScore(), kThemeMusicLength, kThemeMusicRate);
  return mix;
}

std::shared_ptr<AudioClip> ThemeMusicClip() {
  return ThemeMusicMix().Clip("theme_music", kPeak);
}

void ThemeMusicLoader::Update() {
  if (loaded) return;
  if (!pastFirstFrame_) {
    pastFirstFrame_ = true;  // the first frame shows the game as soon as it can
    return;
  }
  LoopedMix& mix = ThemeMusicMix();
  if (!mix.Step(static_cast<std::size_t>(std::max(samplesPerFrame, 1)))) return;
  loaded = true;
  auto* source = GetComponent<AudioSource>();
  if (!source || !source->isActiveAndEnabled()) return;  // a second player, on its way out
  source->clip = ThemeMusicClip();
  source->SetLoop(true);
  source->Play();
}

void ThemeMusicLoader::Inspect(Inspector& in) {
  Field(in, "samplesPerFrame", samplesPerFrame);
  Field(in, "loaded", loaded);
}

}  // namespace sprout
