#include "platform/sdl/sdl_surface.h"

#include <SDL.h>

#include <cstdint>
#include <cstring>

#if __has_include(<sys/mman.h>) && __has_include(<unistd.h>)
#include <sys/mman.h>
#include <unistd.h>
#endif

#include "platform/log.h"
#include "platform/texture.h"

namespace sprout {

std::shared_ptr<Texture> TextureFromSurface(SDL_Surface* surface, std::string name) {
  if (!surface) return nullptr;
  // Pixels of a direct format (rendered glyphs, most images) go straight into the texture in one
  // pass; a palette or a colour key needs SDL's surface conversion, which knows them.
  if (!SDL_ISPIXELFORMAT_INDEXED(surface->format->format) && !SDL_HasColorKey(surface)) {
    auto t = Texture::ForOverwrite(surface->w, surface->h, std::move(name));
    SDL_LockSurface(surface);
    const int converted =
        SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels,
                          surface->pitch, SDL_PIXELFORMAT_RGBA32, t->rgba(), surface->w * 4);
    SDL_UnlockSurface(surface);
    if (converted == 0) return t;
    name = t->name;
  }
  SDL_Surface* s = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!s) {
    Log::Error("texture: cannot convert surface: " + std::string(SDL_GetError()));
    return nullptr;
  }
  auto t = Texture::ForOverwrite(s->w, s->h, std::move(name));
  SDL_LockSurface(s);
  // Both keep the top row first: a row-by-row copy.
  const auto* src = static_cast<const std::uint8_t*>(s->pixels);
  const auto row = static_cast<std::size_t>(s->w) * 4;
  for (int y = 0; y < s->h; ++y)
    std::memcpy(t->rgba() + static_cast<std::size_t>(y) * row,
                src + static_cast<std::ptrdiff_t>(y) * s->pitch, row);
  SDL_UnlockSurface(s);
  SDL_FreeSurface(s);
  return t;
}

void PrefaultPixels(SDL_Surface* surface) {
#ifdef MADV_POPULATE_WRITE
  if (!surface || !surface->pixels) return;
  const long page = sysconf(_SC_PAGESIZE);
  if (page <= 0) return;
  // Whole pages around the pixels: those outside them are the process's own memory as well.
  const auto from = reinterpret_cast<std::uintptr_t>(surface->pixels);
  const auto start = from & ~static_cast<std::uintptr_t>(page - 1);
  const auto end =
      from + static_cast<std::uintptr_t>(surface->pitch) * static_cast<std::uintptr_t>(surface->h);
  madvise(reinterpret_cast<void*>(start), end - start, MADV_POPULATE_WRITE);
#else
  (void)surface;
#endif
}

}  // namespace sprout
