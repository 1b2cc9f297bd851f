// The process-wide audio system: the live voices, the output they are mixed to, and a record of
// every play.
//
//   VoiceId v = Audio().Play(clip, 0.8f, 1.2f);  // volume, pitch, loop = false
//   Audio().SetPitch(v, 1.5f);
//   bool on = Audio().IsPlaying(v);              // false once the clip has ended or was stopped
//
// With an output attached (the SDL device), the output mixes the voices on its own thread and
// every change from the main thread is made under the output's lock. Without one (headless,
// tests), the voices move on with the running engine's frame time and `Render` previews the mix.
// Everything but `MixOutput` is called from the main thread.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio_clip.h"
#include "platform/inspect.h"
#include "platform/mixer.h"

namespace sprout {

class Engine;

// Where the mix goes: a device that pulls samples on its own thread by calling
// `AudioSystem::MixOutput` while it holds its own lock.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  virtual int sampleRate() const = 0;  // device frames per second
  virtual int channels() const = 0;    // interleaved device channels (1 or more)
  // Keeps the device from mixing until Unlock (SDL_LockAudioDevice).
  virtual void Lock() = 0;
  virtual void Unlock() = 0;
};

// One call of Play, as the automation console prints it.
struct PlayRecord {
  std::string clip;  // the clip's name
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  double time = 0;  // running time of the engine at the call (0 without an engine)
  void Inspect(Inspector& in) {
    Field(in, "clip", clip);
    Field(in, "volume", volume);
    Field(in, "pitch", pitch);
    Field(in, "loop", loop);
    Field(in, "time", time);
  }
};

class AudioSystem {
 public:
  static constexpr int kDefaultRate = 48000;  // the headless format
  static constexpr int kDefaultChannels = 2;
  static constexpr std::size_t kReservedVoices = 64;
  static constexpr double kMaxRenderSeconds = 600;

  AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // Starts a voice at the clip's first frame; 0 (and nothing recorded) for a null clip.
  // Volume and pitch below 0 count as 0.
  VoiceId Play(std::shared_ptr<const AudioClip> clip, float volume = 1, float pitch = 1,
               bool loop = false);
  void Stop(VoiceId id);  // harmless for 0 and for ended voices
  void StopAll();
  // True from Play until the voice is stopped or a non-looping voice passes its clip's end.
  bool IsPlaying(VoiceId id);
  void SetVolume(VoiceId id, float volume);
  void SetPitch(VoiceId id, float pitch);  // takes effect from the next mixed frame
  void SetLoop(VoiceId id, bool loop);
  int playingCount();

  // Every play so far, and those since the previous TakePlays.
  const std::vector<PlayRecord>& plays() const { return plays_; }
  std::vector<PlayRecord> TakePlays();
  // Stops every voice and forgets the plays (tests, the console's fresh start).
  void Reset();

  // The next `seconds` (at most kMaxRenderSeconds) of the mix at the current format, without
  // moving the live voices on.
  AudioBuffer Render(double seconds);

  // Attaches a device (or detaches with null); the voices carry on. Attach a device while it is
  // paused, and detach it only once it has stopped calling MixOutput (closed).
  void SetOutput(AudioOutput* output);
  AudioOutput* output() const { return output_; }
  int sampleRate() const { return mixer_.deviceRate(); }
  int channels() const { return channels_; }

  // Called by the output on its thread, under its lock: fills `frames` frames of the output's
  // format and moves the voices on. Allocates nothing.
  void MixOutput(float* out, int frames);

 private:
  class Guard;
  Voice* Find(VoiceId id);
  void Advance();
  void RestartClock(const Engine* e, double at);

  Mixer mixer_{kDefaultRate};
  int channels_ = kDefaultChannels;
  std::vector<Voice> voices_;
  std::vector<PlayRecord> plays_;
  std::size_t taken_ = 0;
  VoiceId nextId_ = 1;
  AudioOutput* output_ = nullptr;
  // The headless clock: the voices have been moved on to clockStart_ + clockFrames_ / rate
  // seconds of clockEngine_'s running time.
  const Engine* clockEngine_ = nullptr;
  double clockStart_ = 0;
  long long clockFrames_ = 0;
};

// The one audio system of the process.
AudioSystem& Audio();

}  // namespace sprout
