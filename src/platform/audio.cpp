#include "platform/audio.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"

namespace sprout {

namespace {
// Volumes and pitches below 0, and NaN, become 0.
float NonNegative(float x) {
  return x > 0 ? x : 0.0f;
}
}  // namespace

// Holds the output's lock (when there is an output) for the scope of a change to the voices.
class AudioSystem::Guard {
 public:
  explicit Guard(const AudioSystem& s) : out_(s.output_) {
    if (out_) out_->Lock();
  }
  ~Guard() {
    if (out_) out_->Unlock();
  }
  Guard(const Guard&) = delete;
  Guard& operator=(const Guard&) = delete;

 private:
  AudioOutput* out_;
};

AudioSystem::AudioSystem() {
  voices_.reserve(kReservedVoices);
}

AudioSystem& Audio() {
  static AudioSystem system;
  return system;
}

Voice* AudioSystem::Find(VoiceId id) {
  if (id == 0) return nullptr;
  for (Voice& v : voices_)
    if (v.id == id) return &v;
  return nullptr;
}

// Without an output, the voices follow the running engine's frame time: they are moved on to
// the engine's time before anything reads or changes them. A new engine (or time that went
// backwards, which only a new engine does) counts from its own start.
void AudioSystem::Advance() {
  if (output_) return;
  const Engine* e = Engine::CurrentOrNull();
  if (!e) return;
  const double now = e->time();
  long long target = std::llround((now - clockStart_) * sampleRate());
  if (e != clockEngine_ || target < clockFrames_) {
    RestartClock(e, 0.0);
    target = std::llround(now * sampleRate());
  }
  mixer_.Skip(target - clockFrames_, voices_);
  clockFrames_ = target;
}

void AudioSystem::RestartClock(const Engine* e, double at) {
  clockEngine_ = e;
  clockStart_ = at;
  clockFrames_ = 0;
}

VoiceId AudioSystem::Play(std::shared_ptr<const AudioClip> clip, float volume, float pitch,
                          bool loop) {
  if (!clip) return 0;
  Advance();
  volume = NonNegative(volume);
  pitch = NonNegative(pitch);
  const Engine* e = Engine::CurrentOrNull();
  plays_.push_back({clip->name, volume, pitch, loop, e ? e->time() : 0.0});
  const VoiceId id = nextId_;
  nextId_ = nextId_ == UINT32_MAX ? 1 : nextId_ + 1;
  Guard lock(*this);
  std::erase_if(voices_, [](const Voice& v) { return v.ended; });
  voices_.push_back(Voice{std::move(clip), 0.0, volume, pitch, loop, false, id});
  return id;
}

void AudioSystem::Stop(VoiceId id) {
  Guard lock(*this);
  std::erase_if(voices_, [id](const Voice& v) { return v.id == id; });
}

void AudioSystem::StopAll() {
  Guard lock(*this);
  voices_.clear();
}

bool AudioSystem::IsPlaying(VoiceId id) {
  Advance();
  Guard lock(*this);
  const Voice* v = Find(id);
  return v && !v->ended;
}

void AudioSystem::SetVolume(VoiceId id, float volume) {
  Advance();
  Guard lock(*this);
  if (Voice* v = Find(id)) v->volume = NonNegative(volume);
}

void AudioSystem::SetPitch(VoiceId id, float pitch) {
  Advance();
  Guard lock(*this);
  if (Voice* v = Find(id)) v->pitch = NonNegative(pitch);
}

void AudioSystem::SetLoop(VoiceId id, bool loop) {
  Advance();
  Guard lock(*this);
  if (Voice* v = Find(id)) v->loop = loop;
}

int AudioSystem::playingCount() {
  Advance();
  Guard lock(*this);
  return static_cast<int>(
      std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.ended; }));
}

std::vector<PlayRecord> AudioSystem::TakePlays() {
  std::vector<PlayRecord> out(plays_.begin() + static_cast<std::ptrdiff_t>(taken_), plays_.end());
  taken_ = plays_.size();
  return out;
}

void AudioSystem::Reset() {
  StopAll();
  plays_.clear();
  taken_ = 0;
}

AudioBuffer AudioSystem::Render(double seconds) {
  Advance();
  AudioBuffer out;
  out.sampleRate = sampleRate();
  out.channels = channels();
  if (!(seconds > 0)) return out;
  const auto frames =
      static_cast<int>(std::lround(std::min(seconds, kMaxRenderSeconds) * out.sampleRate));
  std::vector<Voice> copy;
  {
    Guard lock(*this);
    copy = voices_;
  }
  out.samples.resize(static_cast<std::size_t>(frames) * static_cast<std::size_t>(out.channels));
  mixer_.Mix(out.samples.data(), frames, out.channels, copy);
  return out;
}

void AudioSystem::SetOutput(AudioOutput* output) {
  Advance();
  output_ = output;
  mixer_ = Mixer(output ? output->sampleRate() : kDefaultRate);
  channels_ = output ? std::max(1, output->channels()) : kDefaultChannels;
  // Once the output goes, the headless clock takes over from now.
  const Engine* e = Engine::CurrentOrNull();
  RestartClock(e, e ? e->time() : 0.0);
}

void AudioSystem::MixOutput(float* out, int frames) {
  mixer_.Mix(out, frames, channels_, voices_);
}

}  // namespace sprout
