#include "platform/sdl/sdl_render_device.h"

#include <SDL.h>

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
  SDL_RenderClear(renderer_);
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
