// What a backend (desktop window, headless) provides to the engine.
//
// The engine and the game see backends only through these classes and the drawing device
// (render_device.h); a new backend (a GLES2 or WebGL one for tablets and browsers) implements
// them beside the SDL one, and only the program's entries (src/app) choose between them.
#pragma once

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

// The program's part of a frame. The backend that owns the frame calls it once a frame; the
// program never loops, sleeps or waits on its own, so the same step runs in a desktop loop, a
// headless console and a browser's frame callback.
class FrameClient {
 public:
  virtual ~FrameClient() = default;
  // Runs one frame of `dt` seconds (the engine's frame and what goes with it); false ends the
  // run.
  virtual bool Step(double dt) = 0;
  // True when every frame must come at the target rate even while nothing changes on screen
  // (a tour that advances the game by the fixed frame time keeps up with the clock so); else
  // a still screen lets the backend wait for events between frames.
  virtual bool EveryFrame() const { return false; }
};

// A backend that owns a display and the frames shown on it (the desktop window; a browser page).
class DisplayBackend : public Backend {
 public:
  // Calls `client` once a frame until its step returns false, each frame of the time since
  // the previous one (a stall counts as at most 0.1 s), paced to the engine's target frame
  // rate; while frames show nothing new, it may sleep until an event comes or a sequence is
  // due (at most 0.1 s).
  virtual void Run(Engine& engine, FrameClient& client) = 0;
  // One frame of Run, without the wait after it: for a caller that owns the loop itself (a
  // browser's frame callback). Never sleeps. False when the client ends the run.
  virtual bool StepOnce(Engine& engine, FrameClient& client) = 0;
};

}  // namespace sprout
