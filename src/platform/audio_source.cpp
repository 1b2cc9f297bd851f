/*
 * Drives voices of the audio system by id, owning none of them itself. One id is the main voice,
 * which Play replaces; the list holds one-shots, which Stop ends together with it. Setters and
 * LateUpdate both go through Push, which compares the fields with the values last sent.
 */
#include "platform/audio_source.h"

#include <algorithm>

#include "platform/audio.h"
#include "platform/game_object.h"
#include "platform/log.h"

namespace sprout {

// The voice ids keep their defaults, so the copy can't stop or change the original's sounds.
AudioSource::AudioSource(const AudioSource& o)
    : Component(o),
      clip(o.clip),
      volume(o.volume),
      pitch(o.pitch),
      loop(o.loop),
      playOnAwake(o.playOnAwake) {}

bool AudioSource::CanPlay() {
  if (isActiveAndEnabled()) return true;
  Log::Warning("Sound source on '" + gameObject().Path() +
               "' can't play: it is not active and enabled");
  return false;
}

void AudioSource::Play() {
  if (!clip || !CanPlay()) return;
  Audio().Stop(voice_);
  voice_ = Audio().Play(clip, volume, pitch, loop);
  // The new voice already has these values, so Push sends nothing until a field differs.
  sentVolume_ = volume;
  sentPitch_ = pitch;
  sentLoop_ = loop;
}

void AudioSource::Stop() {
  AudioSystem& audio = Audio();
  audio.Stop(voice_);
  voice_ = 0;
  for (VoiceId id : oneShots_) audio.Stop(id);
  oneShots_.clear();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
  if (!oneShot || !CanPlay()) return;
  AudioSystem& audio = Audio();
  // Ended ids are dropped at each new one-shot, which keeps the list from growing with the number
  // of plays.
  std::erase_if(oneShots_, [&audio](VoiceId id) { return !audio.IsPlaying(id); });
  oneShots_.push_back(audio.Play(std::move(oneShot), volume * volumeScale, pitch, false));
}

bool AudioSource::isPlaying() const {
  return voice_ != 0 && Audio().IsPlaying(voice_);
}

void AudioSource::SetVolume(float v) {
  volume = v;
  Push();
}

void AudioSource::SetPitch(float p) {
  pitch = p;
  Push();
}

void AudioSource::SetLoop(bool on) {
  loop = on;
  Push();
}

// Hands the fields that changed since the main voice last got them to the voice.
void AudioSource::Push() {
  if (voice_ == 0) return;
  AudioSystem& audio = Audio();
  if (volume != sentVolume_) audio.SetVolume(voice_, sentVolume_ = volume);
  if (pitch != sentPitch_) audio.SetPitch(voice_, sentPitch_ = pitch);
  if (loop != sentLoop_) audio.SetLoop(voice_, sentLoop_ = loop);
}

void AudioSource::OnEnable() {
  // The engine marks the source enabled and active before this call, so CanPlay lets it through.
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
  Stop();
}

void AudioSource::LateUpdate() {
  Push();
}

void AudioSource::Inspect(Inspector& in) {
  Field(in, "clip", clip);
  Field(in, "volume", volume);
  Field(in, "pitch", pitch);
  Field(in, "loop", loop);
  Field(in, "playOnAwake", playOnAwake);
}

}  // namespace sprout
