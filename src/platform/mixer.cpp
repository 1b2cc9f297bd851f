#include "platform/mixer.h"

#include <algorithm>
#include <cmath>

namespace sprout {

namespace {

// Clip frames per device frame: pitch × clip rate / device rate (a stuck voice for a pitch
// that is negative or not finite).
double StepOf(const Voice& v, const AudioClip& clip, double deviceRate) {
  const double step = static_cast<double>(v.pitch) * clip.sampleRate() / deviceRate;
  return std::isfinite(step) && step > 0 ? step : 0.0;
}

double StartOf(const Voice& v) {
  return std::isfinite(v.position) && v.position > 0 ? v.position : 0.0;
}

// Ends a non-looping voice past its clip's end, wraps a looping one.
void Settle(Voice& v, double pos, double length) {
  if (pos >= length) {
    if (v.loop)
      pos = std::fmod(pos, length);
    else
      v.ended = true;
  }
  v.position = pos;
}

// Adds one voice to `out` and moves it on. The clip is read at fractional frame positions:
// position p lies between frames i = floor(p) and i + 1, weighted by t = p - i. Past the last
// frame a looping voice reads frame 0 again, a non-looping one reads silence, so a clip's end
// fades over its final frame instead of holding its last value.
void MixVoice(float* out, int frames, int channels, double deviceRate, Voice& v) {
  const AudioClip* clip = v.clip.get();
  if (!clip || clip->frames() == 0) {
    v.ended = true;
    return;
  }
  const int n = clip->frames();
  const auto length = static_cast<double>(n);
  const int cc = clip->channels();
  const float* s = clip->samples().data();
  const double step = StepOf(v, *clip, deviceRate);
  const float gain = std::isfinite(v.volume) && v.volume > 0 ? v.volume : 0.0f;
  double pos = StartOf(v);

  for (int f = 0; f < frames; ++f) {
    if (pos >= length) {
      if (!v.loop) {
        v.ended = true;
        break;
      }
      pos = std::fmod(pos, length);
    }
    const int i = static_cast<int>(pos);
    const auto t = static_cast<float>(pos - i);
    const float* a = s + static_cast<std::ptrdiff_t>(i) * cc;
    const float* b = i + 1 < n ? a + cc : (v.loop ? s : nullptr);
    const float left = a[0] + ((b ? b[0] : 0.0f) - a[0]) * t;
    const float right = cc == 2 ? a[1] + ((b ? b[1] : 0.0f) - a[1]) * t : left;
    float* o = out + static_cast<std::ptrdiff_t>(f) * channels;
    if (channels == 1) {
      o[0] += 0.5f * (left + right) * gain;
    } else {  // mono clips go to both front channels; further device channels stay silent
      o[0] += left * gain;
      o[1] += right * gain;
    }
    pos += step;
  }
  Settle(v, pos, length);
}

}  // namespace

void Mixer::Mix(float* out, int frames, int channels, std::vector<Voice>& voices) const {
  if (frames <= 0 || channels <= 0) return;
  float* end = out + static_cast<std::ptrdiff_t>(frames) * channels;
  std::fill(out, end, 0.0f);
  for (Voice& v : voices)
    if (!v.ended) MixVoice(out, frames, channels, static_cast<double>(deviceRate_), v);
  for (float* o = out; o != end; ++o) *o = std::clamp(*o, -1.0f, 1.0f);
}

void Mixer::Skip(long long frames, std::vector<Voice>& voices) const {
  if (frames <= 0) return;
  for (Voice& v : voices) {
    if (v.ended) continue;
    const AudioClip* clip = v.clip.get();
    if (!clip || clip->frames() == 0) {
      v.ended = true;
      continue;
    }
    const double step = StepOf(v, *clip, static_cast<double>(deviceRate_));
    Settle(v, StartOf(v) + step * static_cast<double>(frames), static_cast<double>(clip->frames()));
  }
}

}  // namespace sprout
