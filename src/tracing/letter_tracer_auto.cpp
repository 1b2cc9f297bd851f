#include "tracing/letter_tracer_auto.h"

#include "platform/time.h"
#include "tracing/letter_tracer_letter.h"
#include "tracing/simple_bezier_curve.h"

namespace sprout {

void LetterTracerAuto::Start() {
  ShowTrail(false);
}

void LetterTracerAuto::ShowTrail(bool on) {
  if (!effects) return;
  effects->gameObject().SetActive(on);
  // Switched on, the trail emits from where the demonstration goes; switched off, what it
  // left behind goes with it, so that the next stroke starts clean.
  if (on)
    effects->Play(true);
  else
    effects->Stop(true, true);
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
        transform().SetPosition(curve->GetCurvePointWorldPosition(0));
        ShowTrail(true);
        // Segment i and the way along it; what a frame's step leaves past a joint goes on
        // along the next segment, so that short segments keep the pace.
        int i = 0;
        float along = 0;
        while (curve && i + 1 < curve->PointCount()) {
          co_await NextFrame();
          if (!curve) break;
          float left = kSpeed * Time::deltaTime();
          Vec3 at = curve->GetCurvePointWorldPosition(i);
          while (i + 1 < curve->PointCount()) {
            const Vec3 p1 = curve->GetCurvePointWorldPosition(i);
            const Vec3 p2 = curve->GetCurvePointWorldPosition(i + 1);
            const float d = Distance(p1, p2);
            if (along + left < d) {
              along += left;
              at = p1 + (p2 - p1) * (along / d);
              break;
            }
            left -= d - along;
            along = 0;
            at = p2;
            ++i;
          }
          transform().SetPosition(at);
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
