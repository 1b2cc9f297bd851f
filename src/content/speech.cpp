#include "content/speech.h"

#ifndef __EMSCRIPTEN__
#include <espeak-ng/speak_lib.h>
#endif

#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "platform/log.h"
#include "platform/wav.h"

namespace sprout {

namespace {

namespace fs = std::filesystem;

// Quieter samples at either end count as silence and are trimmed, leaving a short pad, so a
// clip's length is the length of the word (the clip player speaks one clip after another).
// espeak-ng also lets the faint tail of the previous text ring into the next one; it stays
// below this level, and a text that gives nothing louder than kNoSound has no sound at all.
constexpr float kSilence = 0.02f;
constexpr float kNoSound = 0.05f;
constexpr float kPadSeconds = 0.03f;
constexpr float kPeak = 0.9f;

#ifndef __EMSCRIPTEN__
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
#endif
[[maybe_unused]] std::vector<float> Tidy(std::vector<float> s, int rate) {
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

enum class Outcome { kSpoken, kNoVoice, kFailed };

// The samples of `text` in `v`, at the engine's rate, in `samples`; kNoVoice when espeak-ng or
// the voice cannot be used at all, kFailed when only this text failed (with the reason).
#ifdef __EMSCRIPTEN__
Outcome Synthesise(const std::string&, const SpeechVoice&, std::vector<float>&, std::string& error) { error = "no speech"; return Outcome::kNoVoice; }
#else
Outcome Synthesise(const std::string& text, const SpeechVoice& v, std::vector<float>& samples,
                   std::string& error) {
  if (!Start(error) || !ChooseVoice(v, error)) return Outcome::kNoVoice;
  espeak_SetParameter(espeakRATE, v.rate, 0);
  espeak_SetParameter(espeakPITCH, v.pitch, 0);
  espeak_SetParameter(espeakRANGE, v.range, 0);
  std::vector<short> raw;
  const espeak_ERROR r = espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0,
                                      espeakCHARS_UTF8, nullptr, &raw);
  if (r != EE_OK) {
    error = "espeak-ng could not say '" + text + "'";
    return Outcome::kFailed;
  }
  samples.resize(raw.size());
  std::transform(raw.begin(), raw.end(), samples.begin(),
                 [](short s) { return static_cast<float>(s) / 32768.0f; });
  samples = Tidy(std::move(samples), Tts().sampleRate);
  if (samples.empty()) {
    error = "espeak-ng made no sound for '" + text + "'";
    return Outcome::kFailed;
  }
  return Outcome::kSpoken;
}
#endif

std::uint32_t Fnv1a(std::string_view s) {
  std::uint32_t h = 2166136261u;
  for (char c : s) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return h;
}

std::string Hex(std::uint32_t v) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string s(8, '0');
  for (int i = 7; i >= 0; --i, v >>= 4) s[static_cast<std::size_t>(i)] = kDigits[v & 15];
  return s;
}

// A file name for `text`: its letters and digits as they are, anything else as '_', plus a
// hash of the exact text when anything was changed (so "x-ray" and "x ray" stay apart).
std::string FileName(std::string_view text) {
  std::string name;
  bool changed = text.empty() || text.size() > 40;
  for (char c : text.substr(0, 40)) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    name += plain ? c : '_';
    changed = changed || !plain;
  }
  if (changed) name += "-" + Hex(Fnv1a(text));
  return name + ".wav";
}

// Writes beside the final name, then renames: a reader (another run of the program, a test
// running alongside) sees a whole file or none. False, with the reason, when it cannot.
bool WriteAtomically(const std::string& path, const AudioBuffer& audio, std::string& why) {
  std::error_code ec;
  fs::create_directories(fs::path(path).parent_path(), ec);
  if (ec) {
    why = ec.message();
    return false;
  }
  const std::vector<std::uint8_t> bytes = EncodeWav(audio);
  const std::string temp = path + ".part" + std::to_string(::getpid());
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (bytes.empty() || !out) {
      why = "cannot write " + temp;
      fs::remove(temp, ec);
      return false;
    }
  }
  fs::rename(temp, path, ec);
  if (ec) {
    why = ec.message();
    fs::remove(temp, ec);
    return false;
  }
  return true;
}

}  // namespace

std::string CacheDir() {
  const char* xdg = std::getenv("XDG_CACHE_HOME");
  if (xdg && xdg[0] == '/') return std::string(xdg) + "/sprout";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::string(home) + "/.cache/sprout";
  return {};
}

Speech::Speech(std::string folder, SpeechVoice voice)
    : folder_(std::move(folder)), voice_(std::move(voice)) {}

std::string Speech::FileFor(std::string_view text) const {
  if (folder_.empty()) return {};
  // The voice and its settings name the subfolder: a different voice never reads these clips.
  std::string tag = voice_.name + "-" + std::to_string(voice_.rate) + "-" +
                    std::to_string(voice_.pitch) + "-" + std::to_string(voice_.range);
  for (char& c : tag)
    if (c == '/' || c == '\\') c = '_';
  return folder_ + "/" + tag + "/" + FileName(text);
}

bool Speech::Ready(std::string_view text) const {
  if (clips_.find(text) != clips_.end()) return true;
  const std::string file = FileFor(text);
  std::error_code ec;
  return !file.empty() && fs::is_regular_file(file, ec);
}

std::shared_ptr<AudioClip> Speech::Say(std::string_view text) {
  if (auto it = clips_.find(text); it != clips_.end()) return it->second;
  std::string key(text);
  std::shared_ptr<AudioClip> clip;
  const std::string file = FileFor(text);
  std::error_code ec;
  if (!file.empty() && fs::is_regular_file(file, ec)) {
    if (auto audio = ReadWav(file); audio && audio->frames() > 0)
      clip = AudioClip::FromSamples(key, audio->sampleRate, audio->channels,
                                    std::move(audio->samples));
  }
  if (!clip) clip = Synthesise(key);
  // A failure is kept too, so that the same text is not tried again every frame.
  clips_.emplace(std::move(key), clip);
  return clip;
}

std::shared_ptr<AudioClip> Speech::Synthesise(const std::string& text) {
  if (unavailable_) return nullptr;
  std::vector<float> samples;
  std::string error;
  switch (sprout::Synthesise(text, voice_, samples, error)) {
    case Outcome::kNoVoice:
      unavailable_ = true;
      Log::Warning("speech: " + error + ", so letters and words stay silent");
      return nullptr;
    case Outcome::kFailed:
      Log::Warning("speech: " + error + "; it stays silent");
      return nullptr;
    case Outcome::kSpoken:
      break;
  }
  ++synthesised_;
#ifdef __EMSCRIPTEN__
  const int rate = 22050;
#else
  const int rate = Tts().sampleRate;
#endif
  AudioBuffer audio{rate, 1, std::move(samples)};
  // A folder that cannot be written is said once, and not tried again for every clip.
  if (const std::string file = FileFor(text); !file.empty() && !keepFailed_) {
    std::string why;
    if (!WriteAtomically(file, audio, why)) {
      keepFailed_ = true;
      Log::Warning("speech: cannot keep spoken clips in " + folder_ + " (" + why +
                   "); they are made afresh while the game runs");
    }
  }
  return AudioClip::FromSamples(text, rate, 1, std::move(audio.samples));
}

Speech& SharedSpeech() {
  static Speech* speech = [] {
    const std::string dir = CacheDir();
    return new Speech(dir.empty() ? std::string() : dir + "/speech");
  }();
  return *speech;
}

}  // namespace sprout
