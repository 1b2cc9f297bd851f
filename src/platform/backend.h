// What a backend (desktop window, headless) provides to the engine.
//
// The engine and the game see backends only through these two classes and the drawing device
// (render_device.h); a new backend (a GLES2 or WebGL one for tablets and browsers) implements
// them beside the SDL one, and only the program's start-up (src/app) chooses between them.
#pragma once

#include <functional>
#include <string>

namespace sprout {

class Engine;

class Backend {
 public:
  virtual ~Backend() = default;
  // Moves the events since the previous frame into the engine's input state.
  virtual void PollEvents(Engine& engine) = 0;
  // Draws the current scene.
  virtual void Render(Engine& engine) = 0;
  virtual void OpenURL(const std::string& url) = 0;
  virtual bool IsMobile() const { return false; }
};

// A backend that owns a display and the frame loop (the desktop window; a browser page).
class DisplayBackend : public Backend {
 public:
  // Runs frames until the engine asks to quit, each of the time since the previous one (a
  // stall counts as at most 0.1 s), paced to the engine's target frame rate; while frames show
  // nothing new, the loop may sleep until an event comes or a sequence is due (at most 0.1 s).
  // `afterFrame` runs after every frame.
  virtual void Run(Engine& engine, const std::function<void()>& afterFrame) = 0;
};

}  // namespace sprout
