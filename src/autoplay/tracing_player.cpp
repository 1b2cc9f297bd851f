/*
 * Traces a letter stroke by stroke with one finger. TraceLetter waits for the drag handle, hands
 * the stroke to TraceStroke and repeats until the tracer reports completion. The finger is led by
 * the tracer's own progress: it aims one curve point past the one reached, so it cannot run ahead
 * of the handle. The tracer is held by Ref and tested again after frames have run, as the scene
 * may drop it meanwhile.
 */
#include "autoplay/tracing_player.h"

#include <utility>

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

// Gives the reason of a failure, and the failure.
bool Say(std::string& why, std::string reason) {
  why = std::move(reason);
  return false;
}
}  // namespace

LetterTracer* TracingPlayer::Find(Engine& engine) {
  return engine.FindObjectOfType<LetterTracer>();
}

FrameTask<bool> TracingPlayer::WaitForHandle(Ref<LetterTracer> t) {
  for (int i = 0; i < kHandleFrames && t; ++i) {
    // A finished letter ends the wait too, since no further handle will come; the caller tells the
    // two cases apart.
    if (t->completed() || t->DragReady) co_return true;
    co_await fingers_.Wait(1);
  }
  co_return t && (t->completed() || t->DragReady);
}

FrameTask<bool> TracingPlayer::TraceLetter(std::string& why, int& strokes) {
  Ref<LetterTracer> tracer = Find(engine_);
  if (!tracer) co_return Say(why, "the scene has no tracer");
  while (tracer && !tracer->completed()) {
    if (fingers_.Exhausted()) co_return Say(why, "the letter was not finished in time");
    const bool ready = co_await WaitForHandle(tracer);
    if (!ready) co_return Say(why, "the drag handle never became ready");
    if (tracer->completed()) break;
    const bool traced = co_await TraceStroke(tracer, why);
    if (!traced) co_return false;
    ++strokes;
  }
  if (!tracer) co_return Say(why, "the tracer went away");
  co_return true;
}

FrameTask<bool> TracingPlayer::TraceStroke(Ref<LetterTracer> tracer, std::string& why) {
  // Both are read before the press, which may itself complete a dot and move the tracer on to
  // another section.
  const int stroke = tracer->currentSectionIndex;
  const bool dot = tracer->currentSection && tracer->currentSection->isDot;
  Vec3 finger = tracer->drag->transform().position();
  co_await fingers_.Down(kFinger, finger);
  if (!dot) co_await fingers_.Wait(1);  // the finger settles on the handle before it pulls
  if (dot) {
    co_await fingers_.Up(kFinger);
    if (tracer && tracer->currentSectionIndex == stroke && !tracer->completed())
      co_return Say(why, "pressing the dot did not complete it");
    co_return true;
  }
  int stalled = 0, reached = tracer ? tracer->curvePosition : 0;
  while (tracer && !tracer->completed() && tracer->currentSectionIndex == stroke) {
    Ref<SimpleBezierCurve> curve = tracer->curve;
    if (!curve || curve->PointCount() == 0) break;
    // Stays on the last point once the handle is there: with 20 points and position 19, the target
    // is still 19.
    const int next = std::min(tracer->curvePosition + 1, curve->PointCount() - 1);
    const Vec3 target = curve->GetCurvePointWorldPosition(next);
    finger = MoveTowards(finger, target, kStep);
    co_await fingers_.Move(kFinger, finger);
    if (!tracer) break;
    // Progress is a higher curve point or a new stroke, and either clears the stall count.
    // Otherwise the 31st frame in a row without progress gives up, or an earlier one if the budget
    // has run out.
    if (tracer->curvePosition > reached || tracer->currentSectionIndex != stroke) {
      reached = tracer->curvePosition;
      stalled = 0;
    } else if (++stalled > kStallFrames || fingers_.Exhausted()) {
      // The finger is lifted before failing too, so that no touch stays down on the board.
      co_await fingers_.Up(kFinger);
      co_return Say(why,
                    "the handle did not follow the finger along stroke " + std::to_string(stroke));
    }
  }
  co_await fingers_.Up(kFinger);
  if (!tracer) co_return Say(why, "the tracer went away");
  co_return true;
}

}  // namespace sprout
