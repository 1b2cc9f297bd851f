#include "platform/sdl/sdl_audio.h"

#include <SDL.h>

#include "platform/log.h"

namespace sprout {

SdlAudioOutput::~SdlAudioOutput() {
  JoinOpener();
  Close();
}

bool SdlAudioOutput::OpenDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error_ = SDL_GetError();
    return false;
  }
  SDL_AudioSpec want{};
  want.freq = kRate;
  want.format = AUDIO_F32SYS;
  want.channels = kChannels;
  want.samples = kBufferFrames;
  want.callback = &SdlAudioOutput::Callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  // SDL converts to the device's sample format and channels; the rate and the buffer size may
  // be the device's own, since the mixer resamples to any rate.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                                SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
  if (device_ == 0) {
    // SDL's audio part stays up: shutting it down waits for its device-watching thread, which
    // sleeps in steps of 100 ms, and the program would wait with it.
    error_ = SDL_GetError();
    return false;
  }
  rate_ = have.freq;
  channels_ = have.channels;
  return true;
}

void SdlAudioOutput::Attach(AudioSystem& system) {
  system_ = &system;
  system.SetOutput(this);  // the device is still paused: nothing mixes yet
  SDL_PauseAudioDevice(device_, 0);
}

bool SdlAudioOutput::Open(AudioSystem& system) {
  if (device_) return true;
  if (system.output()) {  // two devices mixing the same voices would race each other
    error_ = "the audio system already has an output";
    return false;
  }
  if (opening_ || !OpenDevice()) return false;
  Attach(system);
  return true;
}

void SdlAudioOutput::OpenInBackground() {
  if (triedInBackground_ || opening_ || device_) return;
  triedInBackground_ = true;
  opening_ = true;
  opened_ = false;
  opener_ = SDL_CreateThread(
      [](void* self) {
        auto* out = static_cast<SdlAudioOutput*>(self);
        out->OpenDevice();
        out->opened_ = true;
        return 0;
      },
      "sound opener", this);
  if (!opener_) {  // no thread: open here, as Open does
    OpenDevice();
    opened_ = true;
  }
}

void SdlAudioOutput::JoinOpener() {
  if (opener_) SDL_WaitThread(opener_, nullptr);
  opener_ = nullptr;
}

bool SdlAudioOutput::Poll(AudioSystem& system) {
  if (!opening_) return system_ != nullptr;
  if (!opened_) return false;
  JoinOpener();
  opening_ = false;
  if (device_ == 0) {
    Log::Once("sound-off", "Sound is off: no audio device could be opened (" + error_ + ")");
    return false;
  }
  if (system.output()) {
    error_ = "the audio system already has an output";
    Close();
    return false;
  }
  Attach(system);
  return true;
}

void SdlAudioOutput::Close() {
  JoinOpener();
  opening_ = false;
  if (!device_) return;
  SDL_CloseAudioDevice(device_);  // returns once the callback can no longer run
  device_ = 0;
  if (system_ && system_->output() == this) system_->SetOutput(nullptr);
  system_ = nullptr;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::Lock() {
  SDL_LockAudioDevice(device_);
}
void SdlAudioOutput::Unlock() {
  SDL_UnlockAudioDevice(device_);
}

// SDL's audio thread, with the device lock held.
void SdlAudioOutput::Callback(void* self, std::uint8_t* stream, int bytes) {
  auto* out = static_cast<SdlAudioOutput*>(self);
  const int frames = bytes / static_cast<int>(sizeof(float)) / out->channels_;
  out->system_->MixOutput(static_cast<float*>(static_cast<void*>(stream)), frames);
}

std::unique_ptr<SdlAudioOutput> StartSdlAudio(AudioSystem& system) {
  auto output = std::make_unique<SdlAudioOutput>();
  if (output->Open(system)) return output;
  Log::Once("sound-off", "Sound is off: no audio device could be opened (" + output->error() + ")");
  return nullptr;
}

}  // namespace sprout
