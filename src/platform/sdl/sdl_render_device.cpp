#include "platform/sdl/sdl_render_device.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "platform/log.h"
#include "platform/texture.h"

namespace sprout {

namespace {
SDL_BlendMode ToSdl(BlendMode m) {
  return m == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}
}  // namespace

struct SdlRenderDevice::Scratch {
  std::vector<SDL_Vertex> vertices;
};

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer)
    : renderer_(renderer), scratch_(std::make_unique<Scratch>()) {}

SdlRenderDevice::~SdlRenderDevice() {
  if (redrawLayer_) SDL_DestroyTexture(redrawLayer_);
  for (Slot& s : slots_)
    if (s.texture) SDL_DestroyTexture(s.texture);
}

SDL_Texture* SdlRenderDevice::Find(int id) const {
  if (id <= 0 || static_cast<std::size_t>(id) > slots_.size()) return nullptr;
  return slots_[static_cast<std::size_t>(id - 1)].texture;
}

int SdlRenderDevice::CreateTexture(int width, int height) {
  SDL_Texture* t =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!t) {
    Log::Error("sdl device: cannot create a texture: " + std::string(SDL_GetError()));
    return 0;
  }
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  int id;
  if (!free_.empty()) {
    id = free_.back();
    free_.pop_back();
  } else {
    slots_.emplace_back();
    id = static_cast<int>(slots_.size());
  }
  slots_[static_cast<std::size_t>(id - 1)] = {t, width};
  return id;
}

void SdlRenderDevice::UpdateTexture(int id, const std::uint8_t* rgba) {
  SDL_Texture* t = Find(id);
  if (!t) return;
  SDL_UpdateTexture(t, nullptr, rgba, slots_[static_cast<std::size_t>(id - 1)].width * 4);
}

void SdlRenderDevice::DestroyTexture(int id) {
  SDL_Texture* t = Find(id);
  if (!t) return;
  SDL_DestroyTexture(t);
  slots_[static_cast<std::size_t>(id - 1)] = {};
  free_.push_back(id);
}

void SdlRenderDevice::Clear(Color c) {
  SDL_SetRenderDrawColor(renderer_, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
  if (clip_.empty()) {
    SDL_RenderClear(renderer_);
    return;
  }
  // SDL_RenderClear ignores the clip rectangle; a rectangle written without blending does not.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  const SDL_Rect r{clip_.x, clip_.y, clip_.width, clip_.height};
  SDL_RenderFillRect(renderer_, &r);
}

bool SdlRenderDevice::Redraw(std::span<const ScreenRect> rects,
                             const std::function<void(const ScreenRect& area)>& draw) {
  if (rects.empty()) return true;
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  if (!(info.flags & SDL_RENDERER_SOFTWARE)) {
    // A GPU's scissor test leaves every pixel inside exactly as an unclipped draw makes it.
    for (const ScreenRect& r : rects) {
      const SDL_Rect sr{r.x, r.y, r.width, r.height};
      if (SDL_RenderSetClipRect(renderer_, &sr) != 0) {
        clip_ = {};
        SDL_RenderSetClipRect(renderer_, nullptr);
        return false;  // the caller then draws everything
      }
      clip_ = r;
      draw(r);
    }
    clip_ = {};
    SDL_RenderSetClipRect(renderer_, nullptr);
    return true;
  }
  const int w = width(), h = height();
  if (!redrawLayer_ || layerW_ != w || layerH_ != h) {
    if (redrawLayer_) SDL_DestroyTexture(redrawLayer_);
    redrawLayer_ =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
    layerW_ = w;
    layerH_ = h;
    if (!redrawLayer_) return false;
    SDL_SetTextureBlendMode(redrawLayer_, SDL_BLENDMODE_NONE);
  }
  ScreenRect all = rects[0];
  for (const ScreenRect& r : rects) {
    const int x1 = std::max(all.x + all.width, r.x + r.width);
    const int y1 = std::max(all.y + all.height, r.y + r.height);
    all.x = std::min(all.x, r.x);
    all.y = std::min(all.y, r.y);
    all.width = x1 - all.x;
    all.height = y1 - all.y;
  }
  SDL_Texture* shown = SDL_GetRenderTarget(renderer_);
  if (SDL_SetRenderTarget(renderer_, redrawLayer_) != 0) return false;
  draw(all);  // unclipped: every draw lands as in a whole frame
  SDL_SetRenderTarget(renderer_, shown);
  for (const ScreenRect& r : rects) {
    const SDL_Rect sr{r.x, r.y, r.width, r.height};
    SDL_RenderCopy(renderer_, redrawLayer_, &sr, &sr);  // same size: a plain copy
  }
  return true;
}

void SdlRenderDevice::DrawTriangles(int texture, const Vertex* vertices, int vertexCount,
                                    const int* indices, int indexCount) {
  std::vector<SDL_Vertex>& scratch = scratch_->vertices;
  scratch.resize(static_cast<std::size_t>(vertexCount));
  for (int i = 0; i < vertexCount; ++i) {
    const Vertex& v = vertices[i];
    scratch[static_cast<std::size_t>(i)] = {
        {v.position.x, v.position.y},
        {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)},
        {v.uv.x, v.uv.y}};
  }
  SDL_Texture* t = Find(texture);
  SDL_BlendMode mode = ToSdl(blend_);
  if (t) SDL_SetTextureBlendMode(t, mode);
  SDL_SetRenderDrawBlendMode(renderer_, mode);
  SDL_RenderGeometry(renderer_, t, scratch.data(), vertexCount, indices, indexCount);
  // Textures keep normal blending between draws.
  if (t && blend_ != BlendMode::Alpha) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
}

int SdlRenderDevice::width() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return w;
}

int SdlRenderDevice::height() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return h;
}

int SdlRenderDevice::textureCount() const {
  int n = 0;
  for (const Slot& s : slots_) n += s.texture ? 1 : 0;
  return n;
}

}  // namespace sprout
