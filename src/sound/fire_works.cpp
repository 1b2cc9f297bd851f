/*
 * Runs a firework's particles together with its two sounds, which share one audio source. Play
 * starts the particles, a sound sequence and, for a positive time, a second sequence that calls
 * Stop. Both handles are kept, so a repeated Play cancels the earlier sounds and the earlier timed
 * stop before starting its own.
 */
#include "sound/fire_works.h"

#include "platform/game_object.h"
#include "shell/game_settings.h"

namespace sprout {

namespace {
constexpr float kCrackleDelay = 0.8f;  // seconds from the trail to the crackle
}  // namespace

// The two sequence handles are not copied, so a copy cannot stop the sequences of its original.
FireWorks::FireWorks(const FireWorks& o)
    : Component(o),
      audioSource1(o.audioSource1),
      TrailSounds(o.TrailSounds),
      Explosions(o.Explosions),
      SoundVolume(o.SoundVolume),
      particleEffects(o.particleEffects),
      Stopped(o.Stopped) {}

void FireWorks::Start() {
  audioSource1 = GetComponent<AudioSource>();
  particleEffects = GetComponent<ParticleSystem>();
}

void FireWorks::FindParts() {
  if (!audioSource1) audioSource1 = GetComponent<AudioSource>();
  if (!particleEffects) particleEffects = GetComponent<ParticleSystem>();
}

void FireWorks::Play(float time) {
  FindParts();  // a call before Start
  Stopped = false;
  if (particleEffects) particleEffects->Play(true);
  StopSequence(sound_);
  StopSequence(autoStop_);
  // With a time of 0 or less, the firework runs until Stop is called.
  if (time > 0) autoStop_ = StartSequence(AutoStop(time));
  sound_ = StartSequence(Sounds());
}

void FireWorks::Stop(bool clear) {
  FindParts();
  Stopped = true;
  if (!particleEffects) return;
  particleEffects->Stop(true, clear);
  // Without this, a sequence still waiting out its delay would start the looping crackle after the
  // stop.
  StopSequence(sound_);
  if (audioSource1) audioSource1->Stop();
}

Sequence FireWorks::AutoStop(float time) {
  co_await WaitSeconds(time);
  Stop(true);
}

Sequence FireWorks::Sounds() {
  if (audioSource1) {
    // Set each time, because an earlier crackle leaves the shared source looping.
    audioSource1->SetLoop(false);
    audioSource1->clip = TrailSounds;
    audioSource1->SetVolume(SoundVolume * GameSettings::EffectsVolume);
    audioSource1->Play();
  }
  co_await WaitSeconds(kCrackleDelay);
  if (audioSource1) {
    audioSource1->SetLoop(true);
    audioSource1->clip = Explosions;
    // Worked out again, since the effects volume may have changed during the delay.
    audioSource1->SetVolume(SoundVolume * GameSettings::EffectsVolume);
    audioSource1->Play();
  }
}

void FireWorks::Inspect(Inspector& in) {
  Field(in, "audioSource1", audioSource1);
  Field(in, "TrailSounds", TrailSounds);
  Field(in, "Explosions", Explosions);
  Field(in, "SoundVolume", SoundVolume);
  Field(in, "particleEffects", particleEffects);
  Field(in, "Stopped", Stopped);
}

}  // namespace sprout
