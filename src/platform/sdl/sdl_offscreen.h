// An offscreen drawing target: an RGBA surface with SDL's software renderer and its device,
// the same drawing code as the window's. Needs no display and no SDL video subsystem; used by
// the headless backend, tests and benchmarks.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/render_device.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace sprout {

class SdlRenderDevice;

class OffscreenTarget {
 public:
  OffscreenTarget(int width, int height);
  ~OffscreenTarget();
  OffscreenTarget(const OffscreenTarget&) = delete;
  OffscreenTarget& operator=(const OffscreenTarget&) = delete;

  // False when the surface or the renderer could not be made; error() tells why.
  bool ok() const { return device_ != nullptr; }
  const std::string& error() const { return error_; }
  RenderDevice& device();
  int width() const { return width_; }
  int height() const { return height_; }
  // Writes the pixels as a PNG file; false on failure.
  bool SavePng(const std::string& path);
  // The pixel at (x, y), origin at the top left as for the device; clear outside.
  Color ReadPixel(int x, int y);
  // Every pixel's bytes R, G, B, A, rows from the top, width × 4 bytes a row.
  std::vector<std::uint8_t> Pixels();

 private:
  // The pixels drawn so far, after every queued draw has landed.
  SDL_Surface* surface();

  int width_, height_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlRenderDevice> device_;
  std::string error_;
};

}  // namespace sprout
