/*
 * Traces a letter stroke by stroke, steering the finger by what the tracer reports after each
 * frame. TraceLetter waits for the handle, hands one stroke to TraceStroke and repeats until the
 * tracer is completed. Each touch runs a frame in which the tracer may change stroke or go away,
 * so it is held in a Ref and tested again after frames have run.
 */
#include "autoplay/tracing_player.h"

#include "platform/engine.h"
#include "tracing/letter_tracer.h"
#include "tracing/letter_tracer_drag.h"
#include "tracing/letter_tracer_letter.h"
#include "tracing/simple_bezier_curve.h"

namespace sprout {

namespace {
constexpr int kFinger = 0;
// The longest move of one frame: about a child's quick but steady writing speed.
constexpr float kStep = 0.09f;
constexpr int kHandleFrames = 90;  // the handle's move takes 0.4 s; a little more is allowed
constexpr int kStallFrames = 30;   // frames without the handle advancing before giving up
}  // namespace

LetterTracer* TracingPlayer::Find(Engine& engine) {
  return engine.FindObjectOfType<LetterTracer>();
}

bool TracingPlayer::WaitForHandle(LetterTracer& tracer) {
  Ref<LetterTracer> t = &tracer;
  for (int i = 0; i < kHandleFrames && t; ++i) {
    if (t->completed() || t->DragReady) return true;
    fingers_.Wait(1);
  }
  return t && (t->completed() || t->DragReady);
}

bool TracingPlayer::TraceLetter(std::string& why, int& strokes) {
  Ref<LetterTracer> tracer = Find(engine_);
  // The comma sets the reason first and then returns false; the same form is used for the failures
  // below.
  if (!tracer) return why = "the scene has no tracer", false;
  while (tracer && !tracer->completed()) {
    if (fingers_.Exhausted()) return why = "the letter was not finished in time", false;
    if (!WaitForHandle(*tracer)) return why = "the drag handle never became ready", false;
    if (tracer->completed()) break;
    if (!TraceStroke(*tracer, why)) return false;
    ++strokes;
  }
  if (!tracer) return why = "the tracer went away", false;
  return true;
}

bool TracingPlayer::TraceStroke(LetterTracer& t, std::string& why) {
  Ref<LetterTracer> tracer = &t;
  const int stroke = tracer->currentSectionIndex;
  const bool dot = tracer->currentSection && tracer->currentSection->isDot;
  Vec3 finger = tracer->drag->transform().position();
  fingers_.Down(kFinger, finger);
  if (!dot) fingers_.Wait(1);  // the finger settles on the handle before it pulls
  if (dot) {
    fingers_.Up(kFinger);
    // A stroke is over when the section index has moved on or, after the last one, when the letter
    // is completed.
    if (tracer && tracer->currentSectionIndex == stroke && !tracer->completed())
      return why = "pressing the dot did not complete it", false;
    return true;
  }
  int stalled = 0, reached = tracer ? tracer->curvePosition : 0;
  while (tracer && !tracer->completed() && tracer->currentSectionIndex == stroke) {
    Ref<SimpleBezierCurve> curve = tracer->curve;
    if (!curve || curve->PointCount() == 0) break;
    // Held at the last point: with 20 points and the handle at 19, next stays 19 instead of
    // running off the curve.
    const int next = std::min(tracer->curvePosition + 1, curve->PointCount() - 1);
    const Vec3 target = curve->GetCurvePointWorldPosition(next);
    // A point 0.2 away takes three frames, at 0.09, 0.18 and 0.2.
    finger = MoveTowards(finger, target, kStep);
    fingers_.Move(kFinger, finger);
    if (!tracer) break;
    // Only a new furthest point counts as progress, so a handle that slips back and returns does
    // not reset the stall count.
    if (tracer->curvePosition > reached || tracer->currentSectionIndex != stroke) {
      reached = tracer->curvePosition;
      stalled = 0;
    } else if (++stalled > kStallFrames || fingers_.Exhausted()) {
      fingers_.Up(kFinger);
      return why = "the handle did not follow the finger along stroke " + std::to_string(stroke),
             false;
    }
  }
  fingers_.Up(kFinger);
  if (!tracer) return why = "the tracer went away", false;
  return true;
}

}  // namespace sprout
