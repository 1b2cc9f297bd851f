/*
 * Draws into a surface in memory and reads the result back as a PNG file, a single colour or a
 * block of bytes. The constructor makes the surface, then its renderer, then the device, and stops
 * at the first failure with the reason in error_. Reads get the surface through surface(), which
 * flushes SDL's queued draws first.
 */
#include "platform/sdl/sdl_offscreen.h"

#include <SDL.h>

#include <cstring>

#include "platform/log.h"
#include "platform/sdl/png_file.h"
#include "platform/sdl/sdl_render_device.h"
#include "platform/texture.h"

namespace sprout {

OffscreenTarget::OffscreenTarget(int width, int height) : width_(width), height_(height) {
  // RGBA32 fixes the order of the bytes in memory as R, G, B, A on either endianness, which the
  // reads below rely on.
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface_) {
    error_ = "cannot make a surface: " + std::string(SDL_GetError());
    Log::Error("offscreen: " + error_);
    return;
  }
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) {
    error_ = "cannot make a software renderer: " + std::string(SDL_GetError());
    Log::Error("offscreen: " + error_);
    return;
  }
  device_ = std::make_unique<SdlRenderDevice>(renderer_);
}

OffscreenTarget::~OffscreenTarget() {
  // The device destroys its textures in its destructor, so it must go while their renderer still
  // exists.
  device_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

RenderDevice& OffscreenTarget::device() {
  // Call this only when ok() is true, since otherwise there is no device to refer to.
  return *device_;
}

SDL_Surface* OffscreenTarget::surface() {
  if (renderer_) SDL_RenderFlush(renderer_);
  return surface_;
}

bool OffscreenTarget::SavePng(const std::string& path) {
  SDL_Surface* s = surface();
  if (!s) {
    error_ = "cannot write " + path + ": no surface";
    return false;
  }
  SDL_LockSurface(s);
  bool ok = WritePng(path, static_cast<const std::uint8_t*>(s->pixels), s->w, s->h, s->pitch,
                     error_);  // the caller reports a failure
  SDL_UnlockSurface(s);
  return ok;
}

Color OffscreenTarget::ReadPixel(int x, int y) {
  SDL_Surface* s = surface();
  if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return Color::Clear();
  SDL_LockSurface(s);
  // Rows are pitch bytes apart, which can be more than width × 4. With a pitch of 48, pixel (2, 1)
  // starts at byte 48 + 8 = 56.
  const auto* p = static_cast<const std::uint8_t*>(s->pixels) +
                  static_cast<std::ptrdiff_t>(y) * s->pitch + static_cast<std::ptrdiff_t>(x) * 4;
  Color c{FromByte(p[0]), FromByte(p[1]), FromByte(p[2]), FromByte(p[3])};
  SDL_UnlockSurface(s);
  return c;
}

}  // namespace sprout

namespace sprout {

std::vector<std::uint8_t> OffscreenTarget::Pixels() {
  SDL_Surface* s = surface();
  if (!s) return {};
  std::vector<std::uint8_t> out(static_cast<std::size_t>(s->w) * static_cast<std::size_t>(s->h) *
                                4);
  SDL_LockSurface(s);
  // Copying row by row drops any padding at the row ends, so row y starts at y × width × 4 in the
  // result.
  for (int y = 0; y < s->h; ++y)
    std::memcpy(
        out.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(s->w) * 4,
        static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch,
        static_cast<std::size_t>(s->w) * 4);
  SDL_UnlockSurface(s);
  return out;
}

}  // namespace sprout
