// The drawing device over an SDL_Renderer: a window's renderer or a software renderer on a
// surface. Triangles go through SDL_RenderGeometry with per-vertex colour.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render_device.h"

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
  // Software renderers draw each region on a scratch layer and copy it over (SDL's clipped,
  // scaled copies sample other texels than unclipped ones); GPU renderers draw clipped.
  bool Redraw(std::span<const ScreenRect> rects, const RedrawFrame& frame) override;
  // The pixel format of what the renderer draws on (SDL_PIXELFORMAT_*), for the layers of a
  // software Redraw: drawing on the same format gives the same pixels.
  void SetLayerFormat(std::uint32_t format) { layerFormat_ = format; }
  int width() const override;  // the renderer's output size
  int height() const override;
  // Number of live textures (tests).
  int textureCount() const;
  // Pixels held in drawn copies of textures (tests).
  long copiedPixels() const;

  SDL_Renderer* renderer() const { return renderer_; }

 private:
  struct Slot {
    SDL_Texture* texture = nullptr;
    int width = 0;
    bool opaque = false;  // every texel has full alpha
  };
  // How an unrotated, one-coloured textured quad is drawn: a rectangle of `texture` copied.
  struct QuadBlit {
    SDL_Texture* texture = nullptr;  // null: nothing to draw
    SDL_Rect source{}, to{};
    int flip = 0;         // SDL_RendererFlip
    bool opaque = false;  // every pixel it covers it covers fully
    bool plain = false;   // copied without blending (see ResolveQuad)
  };
  // The blit for a quad (making its drawn copy if it needs one); false when it is not one.
  bool ResolveQuad(int id, SDL_Texture* t, const Vertex* v, int vertexCount, int indexCount,
                   QuadBlit& out);
  // Whether the frame's unmoving draws are one opaque quad that covers the screen; `backdrop`
  // is then how it is drawn.
  bool LoneBackdrop(const RedrawFrame& frame, QuadBlit& backdrop);
  SDL_Texture* Find(int id) const;

  SDL_Renderer* renderer_;
  std::vector<Slot> slots_;  // texture id - 1
  struct Scratch;
  std::vector<int> free_;             // ids of empty slots
  std::unique_ptr<Scratch> scratch_;  // vertices in SDL's form, kept between draws
  BlendMode blend_ = BlendMode::Alpha;
  // Draws an unrotated, one-coloured textured quad as a copy of a rectangle of texels, scaled
  // once (see sdl_scaled_copies.h); false when the quad is not one.
  bool CopyQuad(int id, SDL_Texture* t, const Vertex* v, int vertexCount, int indexCount);
  bool RedrawRegions(std::span<const ScreenRect> rects, const RedrawFrame& frame);
  // Whether every draw of `frame` from `first` that touches the regions gives, clipped to
  // them, the pixels of an unclipped draw there; found by replaying them without drawing.
  bool DrawsExactly(std::span<const ScreenRect> rects, const RedrawFrame& frame, std::size_t first);
  // Makes `layer` a w × h target texture (anew when its size differs); false when it cannot.
  bool Layer(SDL_Texture*& layer, int w, int h);

  ScreenRect clip_;         // empty: none
  bool clipped_ = false;    // SDL's clip rectangle is set to clip_
  bool software_ = false;   // SDL's software renderer
  bool redrawing_ = false;  // inside Redraw
  bool direct_ = false;     // ... drawing a region clipped where it shows
  bool probing_ = false;    // ... replaying draws only to judge them (see DrawsExactly)
  bool exact_ = true;       // what the replay found
  bool capturing_ = false;  // ... replaying the unmoving draws (see LoneBackdrop)
  int captured_ = 0;        // draws seen then
  QuadBlit capture_;        // the first of them
  std::uint32_t layerFormat_;
};

}  // namespace sprout
