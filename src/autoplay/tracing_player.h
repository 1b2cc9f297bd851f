// The autoplayer's hand on a tracing board: presses the drag handle where it waits, draws the
// finger along the current stroke's curve points a little at a time (each frame towards the
// point after the one the handle has reached), lifts at the stroke's end and goes on with the
// next stroke until the letter is finished. A dot is a press and a lift.
//
// It reads the tracer's state (the handle, the reached curve point, the stroke) and acts
// through the fingers only.
#pragma once

#include <string>

#include "autoplay/touch_driver.h"
#include "platform/frame_task.h"
#include "platform/math.h"
#include "platform/object.h"

namespace sprout {

class Engine;
class LetterTracer;

class TracingPlayer {
 public:
  TracingPlayer(Engine& engine, TouchDriver& fingers) : engine_(engine), fingers_(fingers) {}

  // The scene's tracer, or null on a board of another kind.
  static LetterTracer* Find(Engine& engine);
  // Traces the letter on the board to its end; false (with `why`) when it cannot. Strokes
  // traced count in `strokes`. Both belong to the caller that awaits the task, and outlive it.
  FrameTask<bool> TraceLetter(std::string& why, int& strokes);

 private:
  // Waits until the handle is ready or the letter finished; false when neither comes.
  FrameTask<bool> WaitForHandle(Ref<LetterTracer> tracer);
  // One stroke, from the handle's press to the lift (`why` as for TraceLetter).
  FrameTask<bool> TraceStroke(Ref<LetterTracer> tracer, std::string& why);

  Engine& engine_;
  TouchDriver& fingers_;
};

}  // namespace sprout
