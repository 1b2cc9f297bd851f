/*
 * Drives a star with two sequences that both write its scale and transform. Prepare starts the
 * endless waiting loop, and Pop ends that loop and starts the collect animation, which runs once.
 * The handle of the waiting loop is kept so that at most one such loop runs, while the collect
 * sequence is started without keeping its handle.
 */
#include "tracing/letter_tracer_star.h"

#include <cmath>

#include "platform/time.h"

namespace sprout {

void LetterTracerStar::Start() {
  SetScale(IdleScale);
  spr = GetComponent<SpriteRenderer>();
  if (spr) spr->color = IdleColor;
}

void LetterTracerStar::SetScale(float s) {
  transform().SetLocalScale({s, s, s});
}

void LetterTracerStar::Prepare() {
  if (effects) effects->Play(true);
  // Ends an earlier loop first, so that calling Prepare twice does not leave two loops turning the
  // star.
  StopSequence(waiting_.handle);
  waiting_.handle = StartSequence(Waiting());
}

void LetterTracerStar::Pop(const AnimationCurve*) {
  if (trail) trail->Play(true);
  // True from the start of the collect animation, not from its end two seconds later.
  popped_ = true;
  // The waiting loop sets scale and colour every frame and would fight with Collect if it went on.
  StopSequence(waiting_.handle);
  if (spr) spr->color = PreparedColor1;
  StartSequence(Collect());
}

Sequence LetterTracerStar::Waiting() {
  // Has no exit of its own; it runs until its handle is stopped.
  for (;;) {
    for (int phase = 0; phase < 2; ++phase) {
      const bool growing = phase == 0;
      float elapsed = 0;
      while (elapsed < kPhase) {
        const float dt = Time::deltaTime();
        elapsed += dt;
        Vec3 e = transform().localEulerAngles();
        // Each half turns the star about 180 * 0.3 = 54 degrees, first one way and then back.
        e.z += (growing ? 180.0f : -180.0f) * dt;
        transform().SetLocalEulerAngles(e);
        // The last frame of a half can pass kPhase; the clamp makes it land on the end scale and
        // colour.
        const float f = Clamp01(elapsed / kPhase);
        SetScale(growing ? Lerp(IdleScale, PreparedScale, f) : Lerp(PreparedScale, IdleScale, f));
        if (spr)
          spr->color = growing ? Lerp(PreparedColor1, PreparedColor2, f)
                               : Lerp(PreparedColor2, PreparedColor1, f);
        co_await NextFrame();
      }
    }
  }
}

Sequence LetterTracerStar::Collect() {
  float elapsed = 0;
  while (elapsed < kCollect) {
    const float dt = Time::deltaTime();
    elapsed += dt;
    // Grows to three times the idle size: with IdleScale 0.5 the scale is 1 after one second and
    // 1.5 after two.
    SetScale(IdleScale * (1 + 2 * Clamp01(elapsed / kCollect)));
    // The steady rise adds up to about 1.5 * 2 = 3 units over the whole animation.
    transform().SetPosition(transform().position() + Vec3{0, kRise * dt, 0} +
                            Vec3{0.015f * std::sin(15 * elapsed), 0, 0});
    co_await NextFrame();
  }
  // Hides the star by size alone; the object stays.
  SetScale(0);
}

void LetterTracerStar::Inspect(Inspector& in) {
  Field(in, "IdleScale", IdleScale);
  Field(in, "PreparedScale", PreparedScale);
  Field(in, "IdleColor", IdleColor);
  Field(in, "PreparedColor1", PreparedColor1);
  Field(in, "PreparedColor2", PreparedColor2);
  Field(in, "effects", effects);
  Field(in, "trail", trail);
  Field(in, "spr", spr);
  Field(in, "Index", Index);
  Field(in, "SectionIndex", SectionIndex);
  // Shown through a copy, so an edit in the inspector cannot change popped_.
  bool popped = popped_;
  Field(in, "isPopped", popped);
}

}  // namespace sprout
