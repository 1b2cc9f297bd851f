#include "platform/sdl/sdl_render_device.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/log.h"
#include "platform/sdl/sdl_quads.h"
#include "platform/sdl/sdl_scaled_copies.h"
#include "platform/texture.h"

namespace sprout {

namespace {
// Redraws without the scratch layer after which it goes (about two seconds).
constexpr int kRegionIdleFrames = 60;

SDL_BlendMode ToSdl(BlendMode m) {
  return m == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

// The format of the drawn copies of textures: the channel order of the surface they are drawn
// on, with alpha, so that SDL blends them in its fast loop for matching channels.
std::uint32_t CopyFormat(std::uint32_t layer) {
  switch (layer) {
    case SDL_PIXELFORMAT_RGB888:
      return SDL_PIXELFORMAT_ARGB8888;
    case SDL_PIXELFORMAT_BGR888:
      return SDL_PIXELFORMAT_ABGR8888;
    default:
      return SDL_ISPIXELFORMAT_ALPHA(layer) ? layer : std::uint32_t{SDL_PIXELFORMAT_RGBA32};
  }
}
}  // namespace

struct SdlRenderDevice::Scratch {
  std::vector<SDL_Vertex> vertices;
  SDL_Texture* region = nullptr;       // a software Redraw draws its regions here
  SDL_Texture* stableLayer = nullptr;  // ... starting from the frame's unmoving draws
  bool stableDrawn = false;
  int regionIdle = 0;   // Redraws in a row that did without the region layer
  ScaledCopies scaled;  // software renderers only
};

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer)
    : renderer_(renderer),
      scratch_(std::make_unique<Scratch>()),
      layerFormat_(SDL_PIXELFORMAT_RGBA32) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SdlRenderDevice::~SdlRenderDevice() {
  if (scratch_->region) SDL_DestroyTexture(scratch_->region);
  if (scratch_->stableLayer) SDL_DestroyTexture(scratch_->stableLayer);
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
  Slot& slot = slots_[static_cast<std::size_t>(id - 1)];
  SDL_UpdateTexture(t, nullptr, rgba, slot.width * 4);
  int h = 0;
  SDL_QueryTexture(t, nullptr, nullptr, nullptr, &h);
  const std::size_t texels = static_cast<std::size_t>(slot.width) * static_cast<std::size_t>(h);
  slot.opaque = true;
  for (std::size_t i = 0; i < texels && slot.opaque; ++i) slot.opaque = rgba[i * 4 + 3] == 255;
  scratch_->scaled.Forget(id);
}

void SdlRenderDevice::DestroyTexture(int id) {
  SDL_Texture* t = Find(id);
  if (!t) return;
  SDL_DestroyTexture(t);
  scratch_->scaled.Forget(id);
  slots_[static_cast<std::size_t>(id - 1)] = {};
  free_.push_back(id);
}

void SdlRenderDevice::Clear(Color c) {
  if (probing_ || capturing_) return;
  if (!redrawing_) scratch_->scaled.NextFrame();  // a whole frame begins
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

bool SdlRenderDevice::Redraw(std::span<const ScreenRect> rects, const RedrawFrame& frame) {
  if (rects.empty()) return true;
  scratch_->scaled.NextFrame();
  redrawing_ = true;
  const bool drawn = RedrawRegions(rects, frame);
  redrawing_ = false;
  return drawn;
}

bool SdlRenderDevice::RedrawRegions(std::span<const ScreenRect> rects, const RedrawFrame& frame) {
  if (!software_) {
    // A GPU's scissor test leaves every pixel inside exactly as an unclipped draw makes it.
    for (const ScreenRect& r : rects) {
      const SDL_Rect sr{r.x, r.y, r.width, r.height};
      if (SDL_RenderSetClipRect(renderer_, &sr) != 0) {
        clip_ = {};
        SDL_RenderSetClipRect(renderer_, nullptr);
        return false;  // the caller then draws everything
      }
      clip_ = r;
      frame.draw(&r, 0, frame.count);
    }
    clip_ = {};
    SDL_RenderSetClipRect(renderer_, nullptr);
    return true;
  }
  // SDL's software renderer samples a clipped, scaled copy at other texels than an unclipped
  // one. Regions whose draws all clip exactly (see DrawsExactly) are drawn clipped where they
  // show; otherwise a region is drawn on a scratch layer, clipped only where clipping changes
  // no pixel, and copied over. Both start from a layer that holds the frame's unmoving draws
  // (the backdrop above all), drawn again only when they change.
  const int w = width(), h = height();
  const bool stable = frame.stable > 0;
  const std::size_t first = stable ? frame.stable : 0;
  // A backdrop that covers the screen alone is its own layer.
  QuadBlit backdrop;
  const bool lone = stable && LoneBackdrop(frame, backdrop);
  if (lone && scratch_->stableLayer) {
    SDL_DestroyTexture(scratch_->stableLayer);
    scratch_->stableLayer = nullptr;
  }
  if (stable && !lone) {
    const bool fresh = !scratch_->stableLayer || frame.stableChanged;
    if (!Layer(scratch_->stableLayer, w, h)) return false;
    if (fresh || !scratch_->stableDrawn) {
      SDL_Texture* shown = SDL_GetRenderTarget(renderer_);
      if (SDL_SetRenderTarget(renderer_, scratch_->stableLayer) != 0) return false;
      frame.draw(nullptr, 0, frame.stable);
      SDL_SetRenderTarget(renderer_, shown);
      scratch_->stableDrawn = true;
    }
  }
  const bool direct = DrawsExactly(rects, frame, first);
  if (direct) {
    // The scratch layer is a whole screen: kept only while regions keep needing it.
    if (scratch_->region && ++scratch_->regionIdle > kRegionIdleFrames) {
      SDL_DestroyTexture(scratch_->region);
      scratch_->region = nullptr;
    }
  } else {
    scratch_->regionIdle = 0;
    if (!Layer(scratch_->region, w, h)) return false;
  }
  SDL_Texture* shown = SDL_GetRenderTarget(renderer_);
  for (const ScreenRect& r : rects) {
    const SDL_Rect sr{r.x, r.y, r.width, r.height};
    if (!direct && SDL_SetRenderTarget(renderer_, scratch_->region) != 0) return false;
    if (lone) {
      // The backdrop's texels copied plainly: opaque, they are what blending them gives.
      const SDL_Rect from{backdrop.source.x + r.x - backdrop.to.x,
                          backdrop.source.y + r.y - backdrop.to.y, r.width, r.height};
      SDL_SetTextureBlendMode(backdrop.texture, SDL_BLENDMODE_NONE);
      SDL_RenderCopy(renderer_, backdrop.texture, &from, &sr);
      SDL_SetTextureBlendMode(backdrop.texture, SDL_BLENDMODE_BLEND);
    } else if (stable) {
      SDL_RenderCopy(renderer_, scratch_->stableLayer, &sr, &sr);  // a plain copy
    }
    clip_ = r;
    direct_ = direct;
    frame.draw(&r, first, frame.count);
    direct_ = false;
    clip_ = {};
    SDL_RenderSetClipRect(renderer_, nullptr);
    clipped_ = false;
    if (direct) continue;
    SDL_SetRenderTarget(renderer_, shown);
    SDL_RenderCopy(renderer_, scratch_->region, &sr, &sr);
  }
  return true;
}

bool SdlRenderDevice::DrawsExactly(std::span<const ScreenRect> rects, const RedrawFrame& frame,
                                   std::size_t first) {
  probing_ = true;
  exact_ = true;
  for (const ScreenRect& r : rects) {
    clip_ = r;
    frame.draw(&r, first, frame.count);
  }
  clip_ = {};
  probing_ = false;
  return exact_;
}

bool SdlRenderDevice::Layer(SDL_Texture*& layer, int w, int h) {
  if (layer) {
    int lw = 0, lh = 0;
    SDL_QueryTexture(layer, nullptr, nullptr, &lw, &lh);
    if (lw == w && lh == h) return true;
    SDL_DestroyTexture(layer);
    scratch_->stableDrawn = false;
  }
  layer = SDL_CreateTexture(renderer_, layerFormat_, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!layer) return false;
  SDL_SetTextureBlendMode(layer, SDL_BLENDMODE_NONE);
  return true;
}

bool SdlRenderDevice::ResolveQuad(int id, SDL_Texture* t, const Vertex* v, int vertexCount,
                                  int indexCount, QuadBlit& out) {
  RectangleQuad q;
  if (!AsRectangle(v, vertexCount, indexCount, q)) return false;
  const Vertex *lo = q.lo, *hi = q.hi;
  int tw = 0, th = 0;
  SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
  const float u0 = std::min(lo->uv.x, hi->uv.x), u1 = std::max(lo->uv.x, hi->uv.x);
  const float v0 = std::min(lo->uv.y, hi->uv.y), v1 = std::max(lo->uv.y, hi->uv.y);
  const int sx = static_cast<int>(std::lround(u0 * static_cast<float>(tw)));
  const int sy = static_cast<int>(std::lround(v0 * static_cast<float>(th)));
  const SDL_Rect from{sx, sy,
                      std::max(1, static_cast<int>(std::lround(u1 * static_cast<float>(tw))) - sx),
                      std::max(1, static_cast<int>(std::lround(v1 * static_cast<float>(th))) - sy)};
  // Whole pixels, as SDL places a rectangle copy.
  out.to = {static_cast<int>(q.minX), static_cast<int>(q.minY), static_cast<int>(q.maxX - q.minX),
            static_cast<int>(q.maxY - q.minY)};
  const SDL_Color c{ToByte(v[0].color.r), ToByte(v[0].color.g), ToByte(v[0].color.b),
                    ToByte(v[0].color.a)};
  out.flip = (lo->uv.x > hi->uv.x ? SDL_FLIP_HORIZONTAL : 0) |
             (lo->uv.y > hi->uv.y ? SDL_FLIP_VERTICAL : 0);
  out.opaque = c.a == 255 && slots_[static_cast<std::size_t>(id - 1)].opaque;
  out.texture = nullptr;
  out.plain = false;
  if (c.a == 0) return true;  // it would leave every pixel as it is
  out.texture = t;
  out.source = from;
  const bool untinted = (c.r & c.g & c.b & c.a) == 255;
  if (from.w == out.to.w && from.h == out.to.h && untinted) return true;
  const CopyKey key{id, from, out.to.w, out.to.h, c};
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  if (SDL_Texture* copy = scratch_->scaled.Find(key)) {
    out.texture = copy;
    out.source = {0, 0, out.to.w, out.to.h};
    return true;
  }
  // An opaque, untinted picture scaled inside the screen: SDL's scaled copy without blending
  // picks the texels its copy would hold and puts them where the copy would land, so a whole
  // frame (the first above all, with its screen-sized backdrop) draws it straight, sparing the
  // copy's allocation and a pass over its pixels. Clipped redraws still need the copy.
  if (!redrawing_ && untinted && out.opaque && !out.flip && blend_ == BlendMode::Alpha &&
      out.to.x >= 0 && out.to.y >= 0 && out.to.x + out.to.w <= ow && out.to.y + out.to.h <= oh) {
    out.plain = true;
    return true;
  }
  scratch_->scaled.SetBudget(2L * ow * oh);
  out.texture = scratch_->scaled.Get(renderer_, t, key, CopyFormat(layerFormat_));
  if (!out.texture) return false;
  out.source = {0, 0, out.to.w, out.to.h};
  return true;
}

bool SdlRenderDevice::CopyQuad(int id, SDL_Texture* t, const Vertex* v, int vertexCount,
                               int indexCount) {
  QuadBlit b;
  if (!ResolveQuad(id, t, v, vertexCount, indexCount, b)) return false;
  if (!b.texture) return true;
  // An unscaled copy lands on the same pixels clipped or not.
  if (!clip_.empty() && !clipped_) {
    const SDL_Rect r{clip_.x, clip_.y, clip_.width, clip_.height};
    SDL_RenderSetClipRect(renderer_, &r);
    clipped_ = true;
  }
  SDL_SetTextureBlendMode(b.texture, b.plain ? SDL_BLENDMODE_NONE : ToSdl(blend_));
  if (b.flip)
    SDL_RenderCopyEx(renderer_, b.texture, &b.source, &b.to, 0, nullptr,
                     static_cast<SDL_RendererFlip>(b.flip));
  else
    SDL_RenderCopy(renderer_, b.texture, &b.source, &b.to);
  if (b.texture == t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return true;
}

bool SdlRenderDevice::LoneBackdrop(const RedrawFrame& frame, QuadBlit& backdrop) {
  capturing_ = true;
  captured_ = 0;
  capture_ = {};
  frame.draw(nullptr, 0, frame.stable);
  capturing_ = false;
  const int w = width(), h = height();
  const SDL_Rect& to = capture_.to;
  backdrop = capture_;
  return captured_ == 1 && capture_.texture && capture_.opaque && !capture_.flip && to.x <= 0 &&
         to.y <= 0 && to.x + to.w >= w && to.y + to.h >= h;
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
  if (capturing_) {
    // A backdrop is one opaque rectangle drawn with normal blending.
    if (++captured_ == 1 && !(t && blend_ == BlendMode::Alpha &&
                              ResolveQuad(texture, t, vertices, vertexCount, indexCount, capture_)))
      capture_ = {};
    return;
  }
  if (probing_) {
    RectangleQuad q;
    exact_ = exact_ && (!t || AsRectangle(vertices, vertexCount, indexCount, q) ||
                        ClipsExactly(true, vertices, indices, indexCount, clip_));
    return;
  }
  if (software_ && t && CopyQuad(texture, t, vertices, vertexCount, indexCount)) return;
  if (software_ && !clip_.empty()) {
    // Inside a software Redraw: clipped where that changes no pixel, else drawn whole on the
    // scratch layer (only the region is copied from it).
    const bool clip = direct_ || ClipsExactly(t != nullptr, vertices, indices, indexCount, clip_);
    if (clip != clipped_) {
      const SDL_Rect r{clip_.x, clip_.y, clip_.width, clip_.height};
      SDL_RenderSetClipRect(renderer_, clip ? &r : nullptr);
      clipped_ = clip;
    }
  }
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

long SdlRenderDevice::copiedPixels() const {
  return scratch_->scaled.pixels();
}

int SdlRenderDevice::textureCount() const {
  int n = 0;
  for (const Slot& s : slots_) n += s.texture ? 1 : 0;
  return n;
}

}  // namespace sprout
