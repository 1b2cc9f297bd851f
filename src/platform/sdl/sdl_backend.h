// The desktop backend: one resizable window, its renderer, touches, mouse and keyboard.
#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/math.h"

namespace sprout {

class SdlRenderDevice;

struct WindowConfig {
  int width = 1280, height = 800;
  bool fullscreen = false;
  std::string title = "Sprout";
};

class SdlBackend : public Backend {
 public:
  // Opens the window; null with a reason in `error` when there is no display.
  static std::unique_ptr<SdlBackend> Create(const WindowConfig& config, std::string& error);
  ~SdlBackend() override;

  void PollEvents(Engine& engine) override;
  void Render(Engine& engine) override;
  void OpenURL(const std::string& url) override;
  void ToggleFullscreen();
  // Pixels of the drawable area (larger than the window's size on high-density screens).
  void DrawableSize(int& w, int& h) const;

 private:
  SdlBackend() = default;
  // Window coordinates (origin top left) to drawable pixels (origin bottom left).
  Vec2 ToPixels(float windowX, float windowY) const;
  int FingerFor(SDL_FingerID id, bool allocate);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlRenderDevice> device_;
  std::map<SDL_FingerID, int> fingers_;
  bool mouseFinger_ = false;
  std::vector<int> children_;  // URL openers to reap
};

}  // namespace sprout
