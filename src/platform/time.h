// Frame time, running time and the target frame rate of the running engine.
#pragma once

#include <cstdint>

namespace sprout {

struct Time {
  static float deltaTime();  // seconds since the previous frame
  static float time();       // seconds of frame time since start-up
  static double timeAsDouble();
  static float fixedDeltaTime() { return 0.02f; }  // physics runs at 50 steps a second
  static std::uint64_t frameCount();
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
  static int vSyncCount();
  static void SetVSyncCount(int n);
};

}  // namespace sprout
