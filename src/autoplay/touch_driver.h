// The autoplayer's fingers: touches injected into the engine's input at world points, one frame
// a step, exactly as a finger on the screen would arrive (screen pixels through the camera).
//
// Each step is a task that injects its touch and then waits for the frame that the task's
// driver runs, so the same play goes frame by frame headless, in a window or in a page. Every
// step counts against a frame budget, so that nothing the autoplayer does can run forever.
#pragma once

#include "platform/frame_task.h"
#include "platform/math.h"

namespace sprout {

class Engine;

class TouchDriver {
 public:
  explicit TouchDriver(Engine& engine) : engine_(engine) {}

  // Each of these injects the event and waits for one frame. False when the scene has no camera.
  FrameTask<bool> Down(int finger, Vec3 world);
  FrameTask<bool> Move(int finger, Vec3 world);
  FrameTask<> Up(int finger);
  // Down, one frame held, up: a child's tap.
  FrameTask<bool> Tap(int finger, Vec3 world);
  // Waits `n` frames without touching.
  FrameTask<> Wait(int n);

  int frames() const { return frames_; }
  // Frames may be run until this count; past it `Exhausted` is true.
  void SetDeadline(int frame) { deadline_ = frame; }
  bool Exhausted() const { return frames_ >= deadline_; }

 private:
  bool ToScreen(Vec3 world, Vec2& px) const;

  Engine& engine_;
  int frames_ = 0;
  int deadline_ = 0;
};

}  // namespace sprout
