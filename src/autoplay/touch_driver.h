// The autoplayer's fingers: touches injected into the engine's input at world points, one frame
// a step, exactly as a finger on the screen would arrive (screen pixels through the camera).
//
// Every step counts against a frame budget, so that nothing the autoplayer does can run forever.
#pragma once

#include <functional>

#include "platform/math.h"

namespace sprout {

class Engine;

class TouchDriver {
 public:
  // `advance` runs one frame of the game (the console's host, or a test's fixed step).
  TouchDriver(Engine& engine, std::function<void()> advance);

  // Each of these injects the event and runs one frame. False when the scene has no camera.
  bool Down(int finger, Vec3 world);
  bool Move(int finger, Vec3 world);
  void Up(int finger);
  // Down, one frame held, up: a child's tap.
  bool Tap(int finger, Vec3 world);
  // Runs `n` frames without touching.
  void Wait(int n);

  int frames() const { return frames_; }
  // Frames may be run until this count; past it `Exhausted` is true.
  void SetDeadline(int frame) { deadline_ = frame; }
  bool Exhausted() const { return frames_ >= deadline_; }

 private:
  bool ToScreen(Vec3 world, Vec2& px) const;
  void Step();

  Engine& engine_;
  std::function<void()> advance_;
  int frames_ = 0;
  int deadline_ = 0;
};

}  // namespace sprout
