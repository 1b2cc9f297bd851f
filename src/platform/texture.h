// A texture: RGBA8 texels in memory, uploaded to a drawing device when it is first drawn and
// again after each Apply.
//
// Pixel coordinates put (0, 0) at the bottom-left texel with y going up, like sprite rects and
// the world. In memory the texels are kept top row first, the order of image files and of
// RenderDevice::UpdateTexture, so an upload is a plain copy.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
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
  // An image file (PNG, SVG at its natural size, ...) read by the installed decoder
  // (decoder.h); null, logged, on failure.
  static std::shared_ptr<Texture> Load(const std::string& path);
  // An SVG file rasterised at `width` × `height` (one of them 0 keeps the aspect); null,
  // logged, on failure.
  static std::shared_ptr<Texture> LoadSvg(const std::string& path, int width, int height);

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
  const std::uint8_t* rgba() const { return texels_.data(); }
  std::uint8_t* rgba() { return texels_.data(); }
  // Marks the texels as changed: the next draw uploads them.
  void Apply() { ++version_; }

 private:
  std::size_t Offset(int x, int y) const;  // byte offset of pixel (x, y)

  int width_, height_;
  std::uint32_t id_;
  std::uint64_t version_ = 1;
  std::vector<std::uint8_t> texels_;
};

// One channel as a byte (rounded, clamped) and back.
std::uint8_t ToByte(float channel);
inline float FromByte(std::uint8_t b) {
  return static_cast<float>(b) / 255.0f;
}

}  // namespace sprout
