// The drag handle the child pulls along a stroke: its collider takes the press, its sound loops
// while a letter is being traced, its effects show while it is in use.
#pragma once

#include "platform/audio_source.h"
#include "platform/component.h"
#include "platform/particle_system.h"
#include "platform/physics2d.h"

namespace sprout {

class LetterTracerDrag : public Component {
  SPROUT_COMPONENT(LetterTracerDrag)
 public:
  // Finds the sound source (on the handle or below it; the stored effects volume) and the
  // handle's own collider.
  void Initialize();
  void PlaySound();
  void StopSound();
  // Switch the object of Effects on and off.
  void EnableEffects();
  void DisableEffects();
  void PressEffectPlay();
  // The sound's pitch up or down by 0.05, held to [1, 1.3].
  void IncreasePicth();
  void DecreasePicth();
  void Inspect(Inspector& in) override;

  Ref<AudioSource> audioSource;
  Ref<Collider2D> collider2d;
  Ref<ParticleSystem> Effects;
  Ref<ParticleSystem> PressEffect;
};

// Pulses its object's scale gently (a finished letter).
class LetterTracerAnimator : public Component {
  SPROUT_COMPONENT(LetterTracerAnimator)
 public:
  void Animate();
  void Stop();
  bool pulsing() const { return IsRunning(pulse_.handle); }

 protected:
  void Start() override;

 private:
  Sequence Pulse();
  OwnedSequence pulse_;
};

// A bar whose drawn width grows with Progress out of TotalProgress.
class SpriteRenderer;
class LetterTracerProgress : public Component {
  SPROUT_COMPONENT(LetterTracerProgress)
 public:
  void Reset();
  void SetTotalProgress(int value) { TotalProgress = value; }
  void AddProgress();
  // The world point at the end of the bar.
  Vec3 FillPosition() const { return fillPosition_; }
  // The bar's drawn width.
  float Width() const { return width_; }
  void Inspect(Inspector& in) override;

  Ref<SpriteRenderer> ProgressSprite;
  float WidthMin = 0;
  float WidthMax = 1;
  int TotalProgress = 1;
  int Progress = 0;

 protected:
  void Start() override { Reset(); }

 private:
  void UpdateProgress();
  Vec3 fillPosition_;
  float width_ = 0;
};

}  // namespace sprout
