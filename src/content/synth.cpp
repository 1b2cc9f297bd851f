#include "content/synth.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "content/kept_sounds.h"
#include "platform/math.h"

namespace sprout {

namespace {

constexpr float kTwoPi = 2.0f * kPi;

// One step of a xorshift generator mapped to [-1, 1).
float NextNoise(std::uint32_t& state) {
  // Zero maps to zero under these shifts, so the state has to start nonzero; RenderTone sees to
  // that.
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  return static_cast<float>(state) / 2147483648.0f - 1.0f;
}

// The oscillator's value at `phase` (in cycles, 0..1).
float Oscillate(const Tone& tone, float phase, std::uint32_t& noise) {
  switch (tone.wave) {
    case Wave::kSine:
      return std::sin(kTwoPi * phase);
    case Wave::kTriangle: {
      // Rises from 0 like the sine: 0 at 0, 1 at a quarter, -1 at three quarters.
      const float p = phase + 0.25f;
      // The floor wraps the shifted phase into one cycle: at phase 0.75, p is 1, its fraction 0,
      // and 1 - 4 * 0.5 = -1.
      return 1.0f - 4.0f * std::abs(p - std::floor(p) - 0.5f);
    }
    case Wave::kSquare: {
      // A sine pushed through tanh: flat tops, rounded edges, fewer harsh harmonics.
      const float k = std::max(tone.edge, 0.1f);
      return std::tanh(k * std::sin(kTwoPi * phase)) / std::tanh(k);
    }
    case Wave::kNoise:
      // The phase is ignored, so frequency and glide do not change noise.
      return NextNoise(noise);
  }
  return 0;
}

// Eases from 1 to 0 with a flat end, so that a fall to silence has no corner.
float FallCurve(float u) {
  // Past the end u is clamped and the result stays 0; halfway it is already 0.25.
  const float r = 1.0f - Clamp01(u);
  return r * r;
}

}  // namespace

float EnvelopeLevel(const Envelope& e, float hold, float t) {
  auto before = [&e](float at) {
    if (at <= 0) return 0.0f;
    // An attack of 0 fails this test, so it never divides.
    if (at < e.attack) return at / e.attack;
    at -= e.attack;
    if (e.decay > 0 && at < e.decay)
      return e.sustain + (1.0f - e.sustain) * FallCurve(at / e.decay);
    return e.sustain;
  };
  if (t < hold) return before(t);
  if (e.release <= 0) return 0;
  // The release scales the level reached at `hold`, so a tone let go early does not jump: attack
  // 0.1 and hold 0.05 release from 0.5.
  return before(hold) * FallCurve((t - hold) / e.release);
}

float ToneLength(const Tone& tone) {
  // Negative times count as 0, which keeps RenderTone's sample count from going below one.
  return std::max(tone.hold, 0.0f) + std::max(tone.envelope.release, 0.0f);
}

std::vector<float> RenderTone(const Tone& tone, int rate) {
  if (rate <= 0) return {};
  const float length = ToneLength(tone);
  const float dt = 1.0f / static_cast<float>(rate);
  // One sample more than the length holds, so that the last one lands on the silence.
  const auto count = static_cast<std::size_t>(std::ceil(length * static_cast<float>(rate))) + 1;
  std::vector<float> out(count);

  // One sample period as the minimum keeps t / glideTime defined for a tone without a hold.
  const float glideTime = tone.glideTime > 0 ? tone.glideTime : std::max(tone.hold, dt);
  const bool glides = tone.glideTo > 0 && tone.frequency > 0;
  const float ratio = glides ? tone.glideTo / tone.frequency : 1.0f;
  // The one-pole low-pass: y += a (x - y), a from the cutoff.
  const float a = tone.lowPass > 0 ? 1.0f - std::exp(-kTwoPi * tone.lowPass * dt) : 1.0f;

  std::uint32_t noise = tone.seed ? tone.seed : 1;
  float phase = 0, filtered = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) * dt;
    const float x = Oscillate(tone, phase, noise);
    filtered += a * (x - filtered);
    out[i] = tone.gain * filtered * EnvelopeLevel(tone.envelope, tone.hold, t);
    // An exponential glide: equal musical steps in equal times.
    const float f =
        glides ? tone.frequency * std::pow(ratio, Clamp01(t / glideTime)) : tone.frequency;
    // Summing the phase step by step keeps the wave continuous while f changes; computing it as f
    // * t would make it jump during a glide.
    phase += f * dt;
    phase -= std::floor(phase);
  }
  return out;
}

std::vector<float> MixTones(std::span<const Tone> tones, int rate) {
  std::vector<float> mix;
  for (const Tone& tone : tones) {
    const auto offset = static_cast<std::size_t>(
        std::lround(std::max(tone.start, 0.0f) * static_cast<float>(rate)));
    std::vector<float> part = RenderTone(tone, rate);
    // Grows only when needed, since an early long tone can outlast a later one.
    if (mix.size() < offset + part.size()) mix.resize(offset + part.size(), 0.0f);
    for (std::size_t i = 0; i < part.size(); ++i) mix[offset + i] += part[i];
  }
  return mix;
}

void NormalizePeak(std::vector<float>& samples, float peak) {
  float largest = 0;
  for (float s : samples) largest = std::max(largest, std::abs(s));
  // An empty or silent buffer has no peak to divide by.
  if (largest <= 0) return;
  const float k = peak / largest;
  for (float& s : samples) s *= k;
}

// Without a positive rate and loop length mix_ stays empty: Step still works through the tones,
// but Clip returns null.
LoopedMix::LoopedMix(std::vector<Tone> tones, float loopLength, int rate)
    : tones_(std::move(tones)), rate_(rate) {
  if (rate_ > 0 && loopLength > 0)
    mix_.assign(static_cast<std::size_t>(std::lround(loopLength * static_cast<float>(rate_))),
                0.0f);
}

bool LoopedMix::Step(std::size_t budget) {
  std::size_t made = 0;
  // The budget is checked between tones, so a call can exceed it by part of the last tone.
  while (!done() && made < budget) {
    const Tone& tone = tones_[next_++];
    std::vector<float> part = RenderTone(tone, rate_);
    made += part.size();
    auto at = static_cast<std::size_t>(
        std::lround(std::max(tone.start, 0.0f) * static_cast<float>(rate_)));
    if (mix_.empty()) continue;
    // A start beyond the loop wraps as well: second 41 of a 40 second loop lands on second 1.
    at %= mix_.size();
    for (float s : part) {
      mix_[at] += s;
      if (++at == mix_.size()) at = 0;
    }
  }
  return done();
}

float LoopedMix::progress() const {
  // No tones count as complete, in line with done(), and 0 / 0 is avoided.
  return tones_.empty() ? 1.0f : static_cast<float>(next_) / static_cast<float>(tones_.size());
}

std::shared_ptr<AudioClip> LoopedMix::Clip(std::string name, float peak) {
  // The first successful call fixes the name and peak; later calls return that same clip.
  if (clip_ || !done() || mix_.empty()) return clip_;
  NormalizePeak(mix_, peak);
  clip_ = AudioClip::FromSamples(std::move(name), rate_, 1, std::move(mix_));
  mix_.clear();
  return clip_;
}

std::shared_ptr<AudioClip> Synthesize(std::string name, std::span<const Tone> tones, float peak,
                                      int rate) {
  // A mix takes long next to reading it back: it is kept in the cache folder for later starts
  // (or made again by them when it cannot be: nothing is logged, as sounds are also made on the
  // thread that prepares the menu).
  const std::filesystem::path kept = KeptSound(tones, peak, rate);
  if (auto samples = ReadKeptSound(kept, rate))
    return AudioClip::FromSamples(std::move(name), rate, 1, std::move(*samples));
  std::vector<float> samples = MixTones(tones, rate);
  NormalizePeak(samples, peak);
  KeepSound(kept, samples, rate);
  return AudioClip::FromSamples(std::move(name), rate, 1, std::move(samples));
}

}  // namespace sprout
