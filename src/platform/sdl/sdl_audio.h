// The desktop sound output: the default SDL audio device, mixing the audio system's voices in
// SDL's audio callback.
//
//   auto sound = StartSdlAudio();   // null when no device opens: the game runs silent
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio.h"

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

  AudioSystem* system_ = nullptr;
  std::uint32_t device_ = 0;
  int rate_ = kRate;
  int channels_ = kChannels;
  std::string error_;
};

// Opens the device for `system`; when none opens, logs once that sound is off and returns null.
std::unique_ptr<SdlAudioOutput> StartSdlAudio(AudioSystem& system = Audio());

}  // namespace sprout
