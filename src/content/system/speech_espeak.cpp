// Speech of a build with the system's content: espeak-ng.
#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/speech_engine.h"

namespace sprout {

namespace {

// Quieter samples at either end count as silence and are trimmed, leaving a short pad, so a
// clip's length is the length of the word (the clip player speaks one clip after another).
// espeak-ng also lets the faint tail of the previous text ring into the next one; it stays
// below this level, and a text that gives nothing louder than kNoSound has no sound at all.
constexpr float kSilence = 0.02f;
constexpr float kNoSound = 0.05f;
constexpr float kPadSeconds = 0.03f;
constexpr float kPeak = 0.9f;

// espeak-ng is one engine per process: initialised at the first synthesis, then kept.
struct Espeak {
  bool tried = false;
  int sampleRate = 0;  // 0: it could not be initialised
  std::string voice;   // the voice last chosen
};

Espeak& Tts() {
  static Espeak e;
  return e;
}

int Collect(short* wav, int count, espeak_EVENT* events) {
  if (!wav || count <= 0 || !events) return 0;
  auto* out = static_cast<std::vector<short>*>(events->user_data);
  if (out) out->insert(out->end(), wav, wav + count);
  return 0;
}

// Starts espeak-ng once; false (with the reason) when its data cannot be found.
bool Start(std::string& error) {
  Espeak& e = Tts();
  if (!e.tried) {
    e.tried = true;
    // Without DONT_EXIT a missing data folder would end the whole program.
    const int rate =
        espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (rate > 0) {
      e.sampleRate = rate;
      espeak_SetSynthCallback(Collect);
    }
  }
  if (e.sampleRate <= 0) error = "espeak-ng cannot start (is espeak-ng-data installed?)";
  return e.sampleRate > 0;
}

bool ChooseVoice(const SpeechVoice& v, std::string& error) {
  Espeak& e = Tts();
  if (e.voice == v.name) return true;
  if (espeak_SetVoiceByName(v.name.c_str()) != EE_OK) {
    error = "the espeak-ng voice '" + v.name + "' is missing";
    e.voice.clear();
    return false;
  }
  e.voice = v.name;
  return true;
}

// Cuts the silence at both ends down to a short pad and scales the peak to kPeak; empty when
// there is no sound at all.
std::vector<float> Tidy(std::vector<float> s, int rate) {
  auto loud = [](float x) { return std::fabs(x) > kSilence; };
  if (std::none_of(s.begin(), s.end(), [](float x) { return std::fabs(x) > kNoSound; })) return {};
  auto first = std::find_if(s.begin(), s.end(), loud);
  auto last = std::find_if(s.rbegin(), s.rend(), loud).base();
  const auto pad = static_cast<std::ptrdiff_t>(kPadSeconds * static_cast<float>(rate));
  first = s.begin() + std::max<std::ptrdiff_t>(0, (first - s.begin()) - pad);
  last = s.begin() + std::min<std::ptrdiff_t>(std::ssize(s), (last - s.begin()) + pad);
  std::vector<float> out(first, last);
  float peak = 0;
  for (float x : out) peak = std::max(peak, std::fabs(x));
  for (float& x : out) x *= kPeak / peak;
  return out;
}

// The samples of `text` in `v`, at the engine's rate, in `samples`; kNoVoice when espeak-ng or
// the voice cannot be used at all, kFailed when only this text failed (with the reason).
}  // namespace

SpeechOutcome SynthesiseSpeech(const std::string& text, const SpeechVoice& v, AudioBuffer& out,
                               std::string& error) {
  if (!Start(error) || !ChooseVoice(v, error)) return SpeechOutcome::kNoVoice;
  espeak_SetParameter(espeakRATE, v.rate, 0);
  espeak_SetParameter(espeakPITCH, v.pitch, 0);
  espeak_SetParameter(espeakRANGE, v.range, 0);
  std::vector<short> raw;
  std::vector<float> samples;
  const espeak_ERROR r = espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0,
                                      espeakCHARS_UTF8, nullptr, &raw);
  if (r != EE_OK) {
    error = "espeak-ng could not say '" + text + "'";
    return SpeechOutcome::kFailed;
  }
  samples.resize(raw.size());
  std::transform(raw.begin(), raw.end(), samples.begin(),
                 [](short s) { return static_cast<float>(s) / 32768.0f; });
  samples = Tidy(std::move(samples), Tts().sampleRate);
  if (samples.empty()) {
    error = "espeak-ng made no sound for '" + text + "'";
    return SpeechOutcome::kFailed;
  }
  out = AudioBuffer{Tts().sampleRate, 1, std::move(samples)};
  return SpeechOutcome::kSpoken;
}

}  // namespace sprout
