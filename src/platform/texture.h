// A texture: RGBA8 texels in memory, uploaded to a drawing device when it is first drawn and
// again after each Apply.
//
// Pixel coordinates put (0, 0) at the bottom-left texel with y going up, like sprite rects and
// the world. In memory the texels are kept top row first, the order of image files and of
// RenderDevice::UpdateTexture, so an upload is a plain copy.
//
// A texture may be made later (Texture::Later): its size is known at once and its texels come
// from another thread; the first read or write of the texels waits for them.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/asset.h"
#include "platform/math.h"

namespace sprout {

class Texture : public Asset {
 public:
  Texture(int width, int height, Color fill = Color::Clear(), std::string name = {});
  ~Texture() override;  // releases the texture's uploads on every device

  // A texture of one colour.
  static std::shared_ptr<Texture> Create(int width, int height, Color fill = Color::Clear(),
                                         std::string name = {});
  // A texture whose texels are left as they come (not cleared), for a maker that writes every
  // one of them at once: clearing first would be a wasted pass over the memory.
  static std::shared_ptr<Texture> ForOverwrite(int width, int height, std::string name = {});
  // An image file (PNG, SVG at its natural size, ...) read by the installed decoder
  // (decoder.h); null, logged, on failure.
  static std::shared_ptr<Texture> Load(const std::string& path);
  // An SVG file rasterised at `width` × `height` (one of them 0 keeps the aspect); null,
  // logged, on failure.
  static std::shared_ptr<Texture> LoadSvg(const std::string& path, int width, int height);

  // Texels being made elsewhere.
  class Pending {
   public:
    virtual ~Pending() = default;  // may wait for texels that are being made
    // The texels as a texture of the same size, waiting until they are made; null when they
    // could not be.
    virtual std::shared_ptr<Texture> Take() = 0;
  };
  // A texture `width` × `height` whose texels `pending` makes; they are taken at their first
  // use. Texels that do not come (null, or another size) stay clear.
  static std::shared_ptr<Texture> Later(int width, int height, std::unique_ptr<Pending> pending,
                                        std::string name = {});
  // Whether the texels have not been taken yet.
  bool pending() const { return pending_ != nullptr; }

  int width() const { return width_; }
  int height() const { return height_; }
  // Unique for the life of the process, never reused.
  std::uint32_t id() const { return id_; }
  // Changes on every Apply; devices re-upload when it differs from what they hold.
  std::uint64_t version() const { return version_; }

  // The texel at (x, y), clamped to the edges.
  Color GetPixel(int x, int y) const;
  // Writes one texel (ignored outside); seen on screen after Apply.
  void SetPixel(int x, int y, Color c);
  // Bilinear sample at normalised (u, v), (0, 0) the bottom-left corner, clamped to the edges.
  Color GetPixelBilinear(float u, float v) const;
  // Writes every texel from `pixels`, bottom row first (width × height of them).
  void SetPixels(std::span<const Color> pixels);
  // Sets every texel to `c`.
  void Fill(Color c);
  // Raw bytes R, G, B, A, top row first; write through `rgba()` and then Apply.
  const std::uint8_t* rgba() const {
    Settle();
    return texels_.data();
  }
  std::uint8_t* rgba() {
    Settle();
    return texels_.data();
  }
  // Marks the texels as changed: the next draw uploads them.
  void Apply() { ++version_; }

 private:
  friend struct TextureCache;
  struct Unmade {};
  Texture(Unmade, int width, int height, std::string name);
  // Bytes that a resize leaves as they are, so that a texture written whole is not cleared first.
  template <typename T>
  struct Uncleared : std::allocator<T> {
    template <typename U>
    struct rebind {
      using other = Uncleared<U>;
    };
    Uncleared() = default;
    template <typename U>
    Uncleared(const Uncleared<U>&) {}
    template <typename U>
    void construct(U* p) {
      ::new (static_cast<void*>(p)) U;
    }
    template <typename U, typename... Args>
    void construct(U* p, Args&&... args) {
      ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
  };
  std::size_t Offset(int x, int y) const;  // byte offset of pixel (x, y)
  // Takes the texels being made, once.
  void Settle() const {
    if (pending_) TakePending();
  }
  void TakePending() const;

  int width_, height_;
  std::uint32_t id_;
  std::uint64_t version_ = 1;
  mutable bool uploaded_ = false;  // set by TextureCache, which alone keeps uploads
  mutable std::unique_ptr<Pending> pending_;
  mutable std::vector<std::uint8_t, Uncleared<std::uint8_t>> texels_;
};

// One channel as a byte (rounded, clamped) and back.
std::uint8_t ToByte(float channel);
inline float FromByte(std::uint8_t b) {
  return static_cast<float>(b) / 255.0f;
}

}  // namespace sprout
