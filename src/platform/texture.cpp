/*
 * Holds RGBA8 texels and converts them to and from colours, whether they were filled here, decoded
 * from an image or are still being made by a Pending. Code that touches the bytes goes through
 * Settle first, which takes pending texels once and leaves pending_ null, so later calls go
 * straight to texels_. Pixel access then uses Offset to turn bottom-up coordinates into top-down
 * memory. Writes leave version_ alone, so a caller must call Apply before a device uploads them
 * again.
 */
#include "platform/texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

#include "platform/decoder.h"
#include "platform/log.h"
#include "platform/texture_cache.h"

namespace sprout {

namespace {
// Textures are made on worker threads too (Texture::Later).
std::atomic<std::uint32_t> g_nextId = 0;

Color ReadAt(const std::uint8_t* p) {
  return {FromByte(p[0]), FromByte(p[1]), FromByte(p[2]), FromByte(p[3])};
}
void WriteAt(std::uint8_t* p, Color c) {
  p[0] = ToByte(c.r);
  p[1] = ToByte(c.g);
  p[2] = ToByte(c.b);
  p[3] = ToByte(c.a);
}
}  // namespace

// Clamping first keeps the sum at 255.5 or less, so the cast cannot overflow a byte: 1.0 gives 255
// and 0.5 gives 127.5 + 0.5 = 128.
std::uint8_t ToByte(float channel) {
  // Rounded half up; the channel is never negative here.
  return static_cast<std::uint8_t>(Clamp01(channel) * 255.0f + 0.5f);
}

// Negative sizes become 0. width_ and height_ are declared before texels_, so they are already set
// when the byte count is computed from them.
Texture::Texture(int width, int height, Color fill, std::string n)
    : Asset(std::move(n)),
      width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      id_(++g_nextId),
      texels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4) {
  // The test is on the converted bytes, so a colour that rounds to four zeros also takes the plain
  // clearing pass. Sizing texels_ did not clear it, so one of the branches has to write it.
  std::uint8_t px[4];
  WriteAt(px, fill);
  if (px[0] | px[1] | px[2] | px[3])
    Fill(fill);
  else
    std::fill(texels_.begin(), texels_.end(), std::uint8_t{0});
}

// Leaves texels_ empty: the caller must size it or set pending_ before the texture is used.
Texture::Texture(Unmade, int width, int height, std::string n)
    : Asset(std::move(n)),
      width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      id_(++g_nextId) {}

Texture::~Texture() {
  pending_.reset();  // waits for texels still being made for this texture
  if (uploaded_) TextureCache::Release(id_);
}

std::shared_ptr<Texture> Texture::Create(int width, int height, Color fill, std::string name) {
  return std::make_shared<Texture>(width, height, fill, std::move(name));
}

std::shared_ptr<Texture> Texture::ForOverwrite(int width, int height, std::string name) {
  // The constructor is private, so make_shared cannot reach it.
  std::shared_ptr<Texture> t(new Texture(Unmade{}, width, height, std::move(name)));
  t->texels_.resize(static_cast<std::size_t>(t->width_) * static_cast<std::size_t>(t->height_) * 4);
  return t;
}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
  Decoder* decoder = CurrentDecoder();
  std::string error = "no image decoder is installed";
  auto t = decoder ? decoder->LoadImage(path, error) : nullptr;
  if (!t) Log::Error("texture: cannot load " + path + ": " + error);
  return t;
}

std::shared_ptr<Texture> Texture::LoadSvg(const std::string& path, int width, int height) {
  Decoder* decoder = CurrentDecoder();
  std::string error = "no image decoder is installed";
  auto t = decoder ? decoder->LoadSvg(path, width, height, error) : nullptr;
  if (!t) Log::Error("texture: cannot rasterise " + path + ": " + error);
  return t;
}

std::shared_ptr<Texture> Texture::Later(int width, int height, std::unique_ptr<Pending> pending,
                                        std::string name) {
  std::shared_ptr<Texture> t(new Texture(Unmade{}, width, height, std::move(name)));
  t->pending_ = std::move(pending);
  // With no maker Settle would never fill the texels, so they are cleared at once.
  if (!t->pending_) t->texels_.assign(static_cast<std::size_t>(t->width_) * t->height_ * 4, 0);
  return t;
}

void Texture::TakePending() const {
  const std::shared_ptr<Texture> made = pending_->Take();
  pending_.reset();
  // Offset computes from this texture's own size, so a buffer of another size would be indexed
  // wrongly.
  if (made && made->width_ == width_ && made->height_ == height_) {
    // The delivered texture may itself be pending; its texels must be there before the swap.
    made->Settle();
    texels_.swap(made->texels_);
  } else {
    texels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0);
  }
}

std::size_t Texture::Offset(int x, int y) const {
  // Row 0 of the coordinates is the last row in memory.
  auto row = static_cast<std::size_t>(height_ - 1 - y);
  // In a texture 4 wide and 3 high, pixel (1, 0) lies in memory row 2, at byte (2 * 4 + 1) * 4 =
  // 36. There is no range check, so callers clamp or reject coordinates first.
  return (row * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
}

Color Texture::GetPixel(int x, int y) const {
  // An empty texture has no texel to clamp to: the upper bound would be -1, below the lower one.
  if (width_ == 0 || height_ == 0) return Color::Clear();
  Settle();
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  return ReadAt(texels_.data() + Offset(x, y));
}

void Texture::SetPixel(int x, int y, Color c) {
  // Checked before Settle, so a write outside does not wait for pending texels.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  Settle();
  WriteAt(texels_.data() + Offset(x, y), c);
}

Color Texture::GetPixelBilinear(float u, float v) const {
  // Texel centres sit at (i + 0.5) / size; blend the four around the sample point.
  float fx = u * static_cast<float>(width_) - 0.5f;
  float fy = v * static_cast<float>(height_) - 0.5f;
  // floor, not a cast, because fx can be negative: at u = 0 it is -0.5, giving x0 = -1 and tx =
  // 0.5, and GetPixel clamps both neighbours to column 0. With width 4 and u = 0.5, fx is 1.5, an
  // even blend of columns 1 and 2.
  float x0f = std::floor(fx), y0f = std::floor(fy);
  float tx = fx - x0f, ty = fy - y0f;
  int x0 = static_cast<int>(x0f), y0 = static_cast<int>(y0f);
  Color bottom = Lerp(GetPixel(x0, y0), GetPixel(x0 + 1, y0), tx);
  Color top = Lerp(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), tx);
  return Lerp(bottom, top, ty);
}

void Texture::SetPixels(std::span<const Color> pixels) {
  // A wrong count is refused whole, leaving the old texels untouched.
  if (pixels.size() != static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {
    Log::Error("texture: SetPixels needs width x height colours");
    return;
  }
  Settle();
  std::size_t i = 0;
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) WriteAt(texels_.data() + Offset(x, y), pixels[i++]);
}

void Texture::Fill(Color c) {
  // Pending texels are taken first; left pending, they would replace the fill at the next read.
  Settle();
  std::uint8_t px[4];
  WriteAt(px, c);
  for (std::size_t i = 0; i < texels_.size(); i += 4) std::memcpy(texels_.data() + i, px, 4);
}

}  // namespace sprout
