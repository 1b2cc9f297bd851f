#include "content/speech.h"

#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "content/content_pack.h"
#include "content/speech_engine.h"
#include "platform/log.h"
#include "platform/wav.h"

namespace sprout {

namespace {

namespace fs = std::filesystem;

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

std::string Speech::voiceTag() const {
  return voice_.name + "-" + std::to_string(voice_.rate) + "-" + std::to_string(voice_.pitch) +
         "-" + std::to_string(voice_.range);
}

std::string Speech::FileFor(std::string_view text) const {
  if (folder_.empty()) return {};
  // The voice and its settings name the subfolder: a different voice never reads these clips.
  std::string tag = voiceTag();
  for (char& c : tag)
    if (c == '/' || c == '\\') c = '_';
  return folder_ + "/" + tag + "/" + FileName(text);
}

bool Speech::Ready(std::string_view text) const {
  if (clips_.find(text) != clips_.end()) return true;
  if (ActiveContentPack()) return true;  // reading a clip of the pack is all there is to do
  const std::string file = FileFor(text);
  std::error_code ec;
  return !file.empty() && fs::is_regular_file(file, ec);
}

std::shared_ptr<AudioClip> Speech::Say(std::string_view text) {
  if (auto it = clips_.find(text); it != clips_.end()) return it->second;
  std::string key(text);
  std::shared_ptr<AudioClip> clip;
  if (const ContentPack* pack = ActiveContentPack()) {
    clip = FromPack(*pack, key);
    clips_.emplace(std::move(key), clip);
    return clip;
  }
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

std::shared_ptr<AudioClip> Speech::FromPack(const ContentPack& pack, const std::string& text) {
  const std::string tag = voiceTag();
  const std::string file = pack.Clip(tag, text);
  if (!file.empty())
    if (auto audio = ReadWav(file); audio && audio->frames() > 0)
      return AudioClip::FromSamples(text, audio->sampleRate, audio->channels,
                                    std::move(audio->samples));
  ReportPackMiss(PackKind::kClip, tag, text);
  return nullptr;
}

std::shared_ptr<AudioClip> Speech::Synthesise(const std::string& text) {
  if (unavailable_) return nullptr;
  AudioBuffer audio;
  std::string error;
  switch (SynthesiseSpeech(text, voice_, audio, error)) {
    case SpeechOutcome::kNoVoice:
      unavailable_ = true;
      Log::Warning("speech: " + error + ", so letters and words stay silent");
      return nullptr;
    case SpeechOutcome::kFailed:
      Log::Warning("speech: " + error + "; it stays silent");
      return nullptr;
    case SpeechOutcome::kSpoken:
      break;
  }
  ++synthesised_;
  const int rate = audio.sampleRate;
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
