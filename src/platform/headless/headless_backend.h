// The backend for tests and automation: no display, no audio device, fixed frame time.
// Frames are drawn into an offscreen surface by the same drawing code as the window's (SDL's
// software renderer, sdl/sdl_offscreen.h), on demand (a screenshot), so the console's pictures
// are real frames.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/backend.h"

namespace sprout {

class FramePresenter;
class OffscreenTarget;

class HeadlessBackend : public Backend {
 public:
  static constexpr double kFrameTime = 1.0 / 30.0;

  HeadlessBackend(int width, int height);
  ~HeadlessBackend() override;

  void PollEvents(Engine& engine) override;
  void Render(Engine&) override {}  // drawn only when a picture is asked for
  void OpenURL(const std::string& url) override;

  // Draws the current scene and writes it as PNG; false with a reason on failure.
  bool Screenshot(Engine& engine, const std::string& path, std::string& error);
  // The screen's size from the next frame on; the next picture is taken at it.
  void Resize(int width, int height);
  // URLs the game asked to open, in order.
  const std::vector<std::string>& openedUrls() const { return urls_; }

 private:
  int width_, height_;
  std::unique_ptr<OffscreenTarget> target_;
  std::unique_ptr<FramePresenter> presenter_;  // declared after the target: destroyed first
  std::vector<std::string> urls_;
};

}  // namespace sprout
