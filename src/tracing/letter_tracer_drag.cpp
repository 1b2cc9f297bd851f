/*
 * Holds the drag handle, the pulse of a finished letter and a progress bar. The handle's
 * Initialize has to run before its sound and collider can be used; until then the sound calls do
 * nothing. The pulse runs as a sequence until stopped, and the bar recomputes its width on each
 * change of Progress.
 */
#include "tracing/letter_tracer_drag.h"

#include <algorithm>
#include <cmath>

#include "platform/sprite_renderer.h"
#include "platform/time.h"
#include "shell/game_settings.h"

namespace sprout {

void LetterTracerDrag::Initialize() {
  audioSource = GetComponentInChildren<AudioSource>(true);
  if (audioSource) audioSource->SetVolume(GameSettings::EffectsVolume);
  collider2d = GetComponent<Collider2D>();
}

void LetterTracerDrag::PlaySound() {
  // A handle that is away (between strokes) starts its sound when it comes back, by its
  // source's play on awake.
  if (audioSource && audioSource->isActiveAndEnabled()) audioSource->Play();
}

void LetterTracerDrag::StopSound() {
  if (audioSource) audioSource->Stop();
}

void LetterTracerDrag::EnableEffects() {
  if (Effects) Effects->gameObject().SetActive(true);
}

void LetterTracerDrag::DisableEffects() {
  if (Effects) Effects->gameObject().SetActive(false);
}

void LetterTracerDrag::PressEffectPlay() {
  if (PressEffect) PressEffect->Play(true);
}

void LetterTracerDrag::IncreasePicth() {
  // Clamped after the step: 1.28 becomes 1.3, not 1.33.
  if (audioSource) audioSource->SetPitch(std::clamp(audioSource->pitch + 0.05f, 1.0f, 1.3f));
}

void LetterTracerDrag::DecreasePicth() {
  if (audioSource) audioSource->SetPitch(std::clamp(audioSource->pitch - 0.05f, 1.0f, 1.3f));
}

void LetterTracerDrag::Inspect(Inspector& in) {
  Field(in, "audioSource", audioSource);
  Field(in, "collider2d", collider2d);
  Field(in, "Effects", Effects);
  Field(in, "PressEffect", PressEffect);
}

void LetterTracerAnimator::Start() {
  transform().SetLocalScale(Vec3::One());
}

void LetterTracerAnimator::Animate() {
  // Ends a running pulse first, so one at most sets the scale.
  StopSequence(pulse_.handle);
  pulse_.handle = StartSequence(Pulse());
}

void LetterTracerAnimator::Stop() {
  StopSequence(pulse_.handle);
  // The pulse can stop at any size, so the scale is put back to one.
  transform().SetLocalScale(Vec3::One());
}

Sequence LetterTracerAnimator::Pulse() {
  for (;;) {
    // Swings between 0.95 and 1.05 about every 3.1 seconds, following the global clock.
    transform().SetLocalScale(Vec3::One() * (1 + 0.05f * std::sin(2 * Time::time())));
    co_await NextFrame();
  }
}

void LetterTracerProgress::Reset() {
  Progress = 0;
  UpdateProgress();
}

void LetterTracerProgress::AddProgress() {
  // Progress stops at TotalProgress, which keeps the bar within WidthMax.
  if (Progress >= TotalProgress) return;
  ++Progress;
  UpdateProgress();
}

void LetterTracerProgress::UpdateProgress() {
  // From 0 to 1, a Progress of 1 out of 4 gives 0.25; the casts avoid integer division.
  // TotalProgress must not be 0.
  width_ = WidthMin +
           (WidthMax - WidthMin) * static_cast<float>(Progress) / static_cast<float>(TotalProgress);
  if (!ProgressSprite) return;
  Transform& t = ProgressSprite->transform();
  // The sprite is drawn `width_` units wide at its own scale; its height stays.
  if (ProgressSprite->sprite) {
    const Rect b = ProgressSprite->sprite->bounds();
    // A sprite 2 units wide and a width of 0.25 give a scale of 0.125; an empty sprite would
    // divide by zero.
    if (b.width > 0) {
      Vec3 s = t.localScale();
      s.x = width_ / b.width;
      t.SetLocalScale(s);
    }
  }
  fillPosition_ = t.position() + t.TransformDirection({1, 0, 0}) * (width_ * t.localScale().x);
}

void LetterTracerProgress::Inspect(Inspector& in) {
  Field(in, "ProgressSprite", ProgressSprite);
  Field(in, "WidthMin", WidthMin);
  Field(in, "WidthMax", WidthMax);
  Field(in, "TotalProgress", TotalProgress);
  Field(in, "Progress", Progress);
}

}  // namespace sprout
