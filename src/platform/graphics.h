// The frame's draw pass, shared by every backend: clear to the main camera's background, then
// every enabled renderer on an active object, in drawing order (see renderer.h).
#pragma once

namespace sprout {

class Engine;
class RenderDevice;

struct Graphics {
  // Draws `engine`'s scene as its first camera sees it onto `device`. Without a camera the
  // device is only cleared (to black).
  static void Render(Engine& engine, RenderDevice& device);
};

}  // namespace sprout
