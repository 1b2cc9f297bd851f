/*
 * Demonstrates a letter by moving its own object along the strokes inside a sequence that the
 * caller awaits, one position per frame. The trail is shown only along curves and hidden between
 * strokes, and Stop hides it when a trace is cut short.
 */
#include "tracing/letter_tracer_auto.h"

#include "platform/time.h"
#include "tracing/letter_tracer_letter.h"
#include "tracing/simple_bezier_curve.h"

namespace sprout {

void LetterTracerAuto::Start() {
  ShowTrail(false);
}

void LetterTracerAuto::ShowTrail(bool on) {
  if (effects) effects->gameObject().SetActive(on);
}

void LetterTracerAuto::Stop() {
  if (sequence) StopSequence(sequence);
  ShowTrail(false);
}

Sequence LetterTracerAuto::Trace(Ref<LetterTracerLetter> letter) {
  _letter = letter;
  sections.clear();
  if (letter)
    for (LetterTracerSection* s : letter->Sections()) sections.emplace_back(s);
  ShowTrail(false);
  for (std::size_t k = 0; k < sections.size(); ++k) {
    // Held as a local Ref and read again after the waits, as is the curve below.
    Ref<LetterTracerSection> s = sections[k];
    if (!s) continue;
    if (s->isDot) {
      transform().SetPosition(s->transform().position());
      ShowTrail(false);
      if (PointParticles) PointParticles->Play(true);
      co_await WaitSeconds(kDotWait);
    } else {
      if (PointParticles) PointParticles->Stop(true, false);
      Ref<SimpleBezierCurve> curve = s->GetComponent<SimpleBezierCurve>();
      if (curve && curve->PointCount() > 0) {
        // Placed at the start before the trail appears, so no streak is drawn from the previous
        // stroke.
        transform().SetPosition(curve->GetCurvePointWorldPosition(0));
        ShowTrail(true);
        for (int i = 0; curve && i + 1 < curve->PointCount(); ++i) {
          const Vec3 p1 = curve->GetCurvePointWorldPosition(i);
          const Vec3 p2 = curve->GetCurvePointWorldPosition(i + 1);
          // A segment of 0.3 units takes 0.1 seconds. Coinciding points give 0, which skips the
          // loop and its division.
          const float duration = Distance(p1, p2) / kSpeed;
          for (float elapsed = 0; elapsed < duration;) {
            transform().SetPosition(p1 + (p2 - p1) * (elapsed / duration));
            elapsed += Time::deltaTime();
            co_await NextFrame();
          }
        }
        ShowTrail(false);
      }
    }
    co_await NextFrame();
  }
}

void LetterTracerAuto::Inspect(Inspector& in) {
  Field(in, "_letter", _letter);
  Field(in, "effects", effects);
  Field(in, "PointParticles", PointParticles);
  Field(in, "sections", sections);
}

}  // namespace sprout
