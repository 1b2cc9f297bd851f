/*
 * Suspends a sequence until the engine's frame counter has advanced by a given number.
 */
#include "shell/wait_frames.h"

#include <cstdint>

#include "platform/engine.h"

namespace sprout {

Sequence WaitFrames(int n) {
  // Started at frame 100 with n = 2, the target is 102.
  const std::uint64_t target = Engine::Current().frameCount() + static_cast<std::uint64_t>(n);
  while (Engine::Current().frameCount() < target) co_await NextFrame();
}

}  // namespace sprout
