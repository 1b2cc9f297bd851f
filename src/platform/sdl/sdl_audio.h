// The desktop sound output: the default SDL audio device, mixing the audio system's voices in
// SDL's audio callback.
//
//   auto sound = StartSdlAudio();   // null when no device opens: the game runs silent
//
// or, so that the window need not wait for the sound device (opening one can take a while,
// and giving up on a missing one longer):
//
//   out.OpenInBackground();         // once the first frame is up
//   out.Poll(Audio());              // every frame: attaches the device once it is open
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio.h"

struct SDL_Thread;

namespace sprout {

class SdlAudioOutput final : public AudioOutput {
 public:
  static constexpr int kRate = 48000;  // asked for; SDL may give the device's own rate
  static constexpr int kChannels = 2;  // float stereo
  static constexpr int kBufferFrames = 1024;

  SdlAudioOutput() = default;
  ~SdlAudioOutput() override;
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  // Opens the default device, attaches it to `system` and starts it. False when no device opens
  // (no driver, no device): `error()` tells why, and `system` stays as it was.
  bool Open(AudioSystem& system);
  // Starts opening the default device on a thread of its own, once; later calls do nothing.
  void OpenInBackground();
  // On the thread that plays sounds: once the opening thread has finished, attaches the device
  // to `system` and starts it, or logs once that sound is off. True while open.
  bool Poll(AudioSystem& system);
  // Stops the device, then detaches it from its system; harmless when not open.
  void Close();
  bool isOpen() const { return device_ != 0; }
  const std::string& error() const { return error_; }

  int sampleRate() const override { return rate_; }
  int channels() const override { return channels_; }
  void Lock() override;
  void Unlock() override;

 private:
  static void Callback(void* self, std::uint8_t* stream, int bytes);
  // Starts SDL's audio and opens the device, paused; false with `error_` set.
  bool OpenDevice();
  // Attaches the open device to `system` and starts it.
  void Attach(AudioSystem& system);
  void JoinOpener();

  AudioSystem* system_ = nullptr;
  std::uint32_t device_ = 0;
  int rate_ = kRate;
  int channels_ = kChannels;
  std::string error_;
  SDL_Thread* opener_ = nullptr;     // an SDL thread: SDL frees what it keeps per thread
  std::atomic<bool> opened_{false};  // the opener has finished (its results may be read)
  bool opening_ = false;
  bool triedInBackground_ = false;
};

// Opens the device for `system`; when none opens, logs once that sound is off and returns null.
std::unique_ptr<SdlAudioOutput> StartSdlAudio(AudioSystem& system = Audio());

}  // namespace sprout
