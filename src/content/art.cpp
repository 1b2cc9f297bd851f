#include "content/art.h"

#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>
#include <tuple>

#include "content/asset_paths.h"
#include "content/image_ops.h"
#include "platform/log.h"

namespace sprout {

namespace {

// Larger drawings are refused: a wrong unit somewhere should not allocate gigabytes.
constexpr int kMaxSide = 8192;

using Key = std::tuple<std::string, int, int>;

std::map<Key, std::shared_ptr<Texture>>& Cache() {
  static std::map<Key, std::shared_ptr<Texture>> cache;
  return cache;
}

int Texels(float units, float pixelsPerUnit) {
  if (units <= 0) return 0;
  return std::max(1, static_cast<int>(std::lround(units * pixelsPerUnit)));
}

// The image decoder fits the drawing inside the size, keeping its aspect. When that leaves it short
// in one direction, rasterise it to cover the size instead and stretch it to fit exactly.
std::shared_ptr<Texture> Rasterise(const std::string& path, int width, int height) {
  auto t = Texture::LoadSvg(path, width, height);  // logs its own failure
  if (!t || width == 0 || height == 0) return t;
  if (t->width() == width && t->height() == height) return t;
  const bool wider =
      static_cast<long>(width) * t->height() > static_cast<long>(height) * t->width();
  auto cover = wider ? Texture::LoadSvg(path, width, 0) : Texture::LoadSvg(path, 0, height);
  if (!cover) return nullptr;
  return ResizeArea(*cover, width, height);
}

}  // namespace

std::string ArtPath(std::string_view name) {
  std::string file(name);
  if (!file.ends_with(".svg")) file += ".svg";
  return AssetPath("art/" + file);
}

std::shared_ptr<Texture> ArtTexture(std::string_view name, int width, int height) {
  const std::string path = ArtPath(name);
  if (width < 0 || height < 0 || (width == 0 && height == 0) || width > kMaxSide ||
      height > kMaxSide) {
    Log::Once("art:size:" + path, "art: no sensible size for " + path + ": " +
                                      std::to_string(width) + "x" + std::to_string(height));
    return nullptr;
  }
  Key key{path, width, height};
  auto& cache = Cache();
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  std::shared_ptr<Texture> texture;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    Log::Once("art:missing:" + path, "art: missing drawing " + path);
  } else {
    texture = Rasterise(path, width, height);
    if (texture) texture->name = std::string(name);
  }
  cache.emplace(std::move(key), texture);
  return texture;
}

std::shared_ptr<Sprite> ArtSprite(std::string_view name, float worldWidth, float worldHeight,
                                  float pixelsPerUnit) {
  if (pixelsPerUnit <= 0) return nullptr;
  auto texture =
      ArtTexture(name, Texels(worldWidth, pixelsPerUnit), Texels(worldHeight, pixelsPerUnit));
  if (!texture) return nullptr;
  // Rounding to whole texels leaves the drawn size within half a texel of the asked one.
  auto sprite = Sprite::Create(std::move(texture), {0.5f, 0.5f}, pixelsPerUnit);
  sprite->name = std::string(name);
  return sprite;
}

void ClearArtCache() {
  Cache().clear();
}

}  // namespace sprout
