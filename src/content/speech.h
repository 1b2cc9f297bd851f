// Spoken letters and words, made by espeak-ng and kept in a cache folder so that each one is
// synthesised once per machine. A clip is read back from the folder on later runs; within a
// run it is kept in memory and shared.
//
// Without espeak-ng's data or the chosen voice, every clip is null (silence) and one log line
// says why; nothing else changes. With a content pack in use (content_pack.h) the clips are
// read from it instead, and one it lacks is silent.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio_clip.h"

namespace sprout {

class ContentPack;

// A clear, friendly voice for young children: a female American English variant, slower than
// espeak's default (175 words a minute) and a little livelier in pitch.
struct SpeechVoice {
  std::string name = "en-us+f2";  // espeak-ng voice, "+variant" optional
  int rate = 130;                 // words a minute
  int pitch = 55;                 // base pitch, 0-100 (espeak's default is 50)
  int range = 65;                 // pitch range, 0-100 (espeak's default is 50)
};

// The program's cache folder: `$XDG_CACHE_HOME/sprout` when that is an absolute path, else
// `~/.cache/sprout`; empty when neither can be found.
std::string CacheDir();

class Speech {
 public:
  // Clips of `voice` kept under `folder` (created when first written; empty keeps nothing).
  explicit Speech(std::string folder, SpeechVoice voice = {});

  // The clip saying `text` (UTF-8), named after it: from memory, else from the folder, else
  // synthesised and written there. Null when the voice cannot be used or the text gives no
  // sound.
  std::shared_ptr<AudioClip> Say(std::string_view text);
  // True once `text`'s clip is in memory or in the folder (saying it will not synthesise).
  bool Ready(std::string_view text) const;

  // The file that holds `text`'s clip: a subfolder for the voice, a file per text.
  std::string FileFor(std::string_view text) const;
  const SpeechVoice& voice() const { return voice_; }
  // The voice and its settings as one key: a content pack keeps clips under it.
  std::string voiceTag() const;
  // How many clips this object synthesised (the rest came from memory or the folder).
  int synthesised() const { return synthesised_; }
  // Drops the clips kept in memory (those in the folder stay), so the next Say of each looks
  // again: after the content pack in use changed.
  void Forget() { clips_.clear(); }
  // The voice could not be used; every clip is null from now on.
  bool unavailable() const { return unavailable_; }

 private:
  std::shared_ptr<AudioClip> Synthesise(const std::string& text);
  std::shared_ptr<AudioClip> FromPack(const ContentPack& pack, const std::string& text);

  std::string folder_;
  SpeechVoice voice_;
  std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips_;
  int synthesised_ = 0;
  bool unavailable_ = false;
  bool keepFailed_ = false;  // the folder could not be written: clips stay in memory
};

// The program's speech: the default voice, kept under CacheDir()/speech.
Speech& SharedSpeech();

}  // namespace sprout
