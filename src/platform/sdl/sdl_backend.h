// The desktop backend: one resizable window, its renderer, the sound device, touches, mouse
// and keyboard, and the frame loop.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/frame_pacer.h"
#include "platform/math.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace sprout {

class FramePresenter;
class SdlAudioOutput;
class SdlRenderDevice;

struct WindowConfig {
  int width = 1280, height = 800;
  bool fullscreen = false;
  std::string title = "Sprout";
};

class SdlBackend final : public DisplayBackend {
 public:
  // Opens the window and the sound device (without one the game runs silent); null with a
  // reason in `error` when there is no display.
  static std::unique_ptr<SdlBackend> Create(const WindowConfig& config, std::string& error);
  ~SdlBackend() override;

  void PollEvents(Engine& engine) override;
  void Render(Engine& engine) override;
  void OpenURL(const std::string& url) override;
  void Run(Engine& engine, FrameClient& client) override;
  bool StepOnce(Engine& engine, FrameClient& client) override;
  // How long Run would wait after the frame StepOnce ran last.
  FramePacer::Pause pause() const { return pause_; }
  // Events have come since the last frame took them (a caller waiting for one may go on).
  bool EventsWaiting() const;
  // The lift of SDL's finger `sdlFinger` that comes next is a cancel (the finger's gesture was
  // taken away, as a browser does with a touch it cancels): what it held goes back, nothing drops.
  void CancelTouch(std::int64_t sdlFinger);
  void ToggleFullscreen();
  // Pixels of the drawable area (larger than the window's size on high-density screens).
  void DrawableSize(int& w, int& h) const;

 private:
  SdlBackend();
  // Window coordinates (origin top left) to drawable pixels (origin bottom left).
  Vec2 ToPixels(float windowX, float windowY) const;
  int FingerFor(std::int64_t sdlFinger, bool allocate);

  // The texture frames are drawn into (kept between frames, so a frame redraws only what
  // changed), sized to the drawable area; null when the renderer cannot draw into textures.
  bool PrepareFrameTexture();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool windowSurface_ = false;   // drawn in software into the window's surface
  std::vector<SDL_Rect> shown_;  // the rectangles sent to the display this frame
  SDL_Texture* frame_ = nullptr;
  int frameW_ = 0, frameH_ = 0;
  bool exposed_ = true;  // the window's pixels need the frame again
  bool changed_ = true;  // this frame had events or showed something new
  FramePacer pacer_;
  FramePacer::Pause pause_;
  std::unique_ptr<SdlRenderDevice> device_;
  std::unique_ptr<FramePresenter> presenter_;
  std::unique_ptr<SdlAudioOutput> sound_;
  std::map<std::int64_t, int> fingers_;  // SDL's finger ids to ours
  std::set<std::int64_t> cancelled_;     // SDL's fingers whose next lift is a cancel
  bool mouseFinger_ = false;
  std::vector<int> children_;  // URL openers to reap
};

}  // namespace sprout
