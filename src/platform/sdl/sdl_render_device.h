// The drawing device over an SDL_Renderer: a window's renderer or a software renderer on a
// surface. Triangles go through SDL_RenderGeometry with per-vertex colour.
#pragma once

#include <memory>
#include <vector>

#include "platform/render_device.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace sprout {

class SdlRenderDevice : public RenderDevice {
 public:
  // Draws with `renderer`, which stays owned by the caller and must outlive the device.
  explicit SdlRenderDevice(SDL_Renderer* renderer);
  ~SdlRenderDevice() override;  // destroys the textures it made
  SdlRenderDevice(const SdlRenderDevice&) = delete;
  SdlRenderDevice& operator=(const SdlRenderDevice&) = delete;

  int CreateTexture(int width, int height) override;
  void UpdateTexture(int id, const std::uint8_t* rgba) override;
  void DestroyTexture(int id) override;
  void Clear(Color c) override;
  void DrawTriangles(int texture, const Vertex* vertices, int vertexCount, const int* indices,
                     int indexCount) override;
  void SetBlendMode(BlendMode mode) override { blend_ = mode; }
  // Software renderers draw into a scratch texture and copy the regions (SDL's clipped,
  // scaled copies sample other texels than unclipped ones); GPU renderers draw clipped.
  bool Redraw(std::span<const ScreenRect> rects,
              const std::function<void(const ScreenRect& area)>& draw) override;
  int width() const override;  // the renderer's output size
  int height() const override;
  // Number of live textures (tests).
  int textureCount() const;

  SDL_Renderer* renderer() const { return renderer_; }

 private:
  struct Slot {
    SDL_Texture* texture = nullptr;
    int width = 0;
  };
  SDL_Texture* Find(int id) const;

  SDL_Renderer* renderer_;
  std::vector<Slot> slots_;  // texture id - 1
  struct Scratch;
  std::vector<int> free_;             // ids of empty slots
  std::unique_ptr<Scratch> scratch_;  // vertices in SDL's form, kept between draws
  BlendMode blend_ = BlendMode::Alpha;
  ScreenRect clip_;                     // empty: none
  SDL_Texture* redrawLayer_ = nullptr;  // the software renderer's redraws
  int layerW_ = 0, layerH_ = 0;
};

}  // namespace sprout
