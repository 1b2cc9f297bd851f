// What a backend (desktop window, headless) provides to the engine.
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

}  // namespace sprout
