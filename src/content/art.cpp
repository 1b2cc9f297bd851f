#include "content/art.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <tuple>
#include <vector>

#include "content/art_work.h"
#include "content/asset_paths.h"
#include "content/image_ops.h"
#include "content/kept_texels.h"
#include "platform/cache_folder.h"
#include "platform/decoder.h"
#include "platform/log.h"

namespace sprout {

namespace {

// Drawings larger than any screen (8K: 7680 x 4320) are refused: a wrong unit somewhere should
// neither allocate gigabytes nor fill the cache folder.
constexpr int kMaxSide = 8192;
constexpr long long kMaxTexels = 7680LL * 4320;

std::atomic<std::uintmax_t> cacheBound{kArtCacheBound};

bool LargerThanAnyScreen(int width, int height) {
  return width > kMaxSide || height > kMaxSide ||
         static_cast<long long>(width) * height > kMaxTexels;
}

// Says once per drawing and size that it is not made at that size.
void RefuseSize(const std::string& path, int width, int height) {
  const std::string size = std::to_string(width) + "x" + std::to_string(height);
  Log::Once("art:size:" + path + ":" + size, "art: no sensible size for " + path + ": " + size);
}

using Key = std::tuple<std::string, int, int>;

std::map<Key, std::shared_ptr<Texture>>& Cache() {
  static std::map<Key, std::shared_ptr<Texture>> cache;
  return cache;
}

int Texels(float units, float pixelsPerUnit) {
  if (units <= 0) return 0;
  return std::max(1, static_cast<int>(std::lround(units * pixelsPerUnit)));
}

std::optional<std::string> ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The root <svg> tag of a drawing: where it lies in the text and the drawing's own size.
struct RootTag {
  std::size_t begin = 0, end = 0;  // the tag's text, "<svg" to its ">"
  float width = 0, height = 0;
  bool viewBox = false;
};

// The value of attribute `name` in `tag`, if present.
std::optional<std::string> Attribute(std::string_view tag, std::string_view name) {
  for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    const std::size_t after = at + name.size();
    if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1])) ||
        tag.substr(after, 2) != "=\"")
      continue;
    const std::size_t close = tag.find('"', after + 2);
    if (close == std::string_view::npos) return std::nullopt;
    return std::string(tag.substr(after + 2, close - after - 2));
  }
  return std::nullopt;
}

std::optional<RootTag> FindRoot(const std::string& text) {
  RootTag r;
  for (r.begin = text.find("<svg"); r.begin != std::string::npos;
       r.begin = text.find("<svg", r.begin + 1))
    if (r.begin + 4 < text.size() && std::isspace(static_cast<unsigned char>(text[r.begin + 4])))
      break;
  if (r.begin == std::string::npos) return std::nullopt;
  r.end = text.find('>', r.begin);
  if (r.end == std::string::npos) return std::nullopt;
  const std::string_view tag(text.data() + r.begin, r.end - r.begin);
  auto number = [](const std::optional<std::string>& v) {
    // Plain numbers and pixels only; anything else leaves the size to the viewBox.
    if (!v) return 0.0f;
    char* rest = nullptr;
    const float f = std::strtof(v->c_str(), &rest);
    return (*rest == 0 || std::strcmp(rest, "px") == 0) && f > 0 ? f : 0.0f;
  };
  r.width = number(Attribute(tag, "width"));
  r.height = number(Attribute(tag, "height"));
  if (auto box = Attribute(tag, "viewBox")) {
    float x, y, w, h;
    std::istringstream in(*box);
    if (in >> x >> y >> w >> h && w > 0 && h > 0) {
      r.viewBox = true;
      if (r.width == 0 || r.height == 0) r.width = w, r.height = h;
    }
  }
  if (r.width <= 0 || r.height <= 0) return std::nullopt;
  return r;
}

// The drawing with its own size set to `width` × `height` and its content stretched to fill
// it, so that it is rasterised at that size in one pass.
std::string Stretched(const std::string& text, const RootTag& root, int width, int height) {
  std::string tag = text.substr(root.begin, root.end - root.begin);
  for (const char* name : {"width", "height", "preserveAspectRatio"})
    if (auto v = Attribute(tag, name)) {
      const std::string attr = std::string(name) + "=\"" + *v + "\"";
      const std::size_t at = tag.find(" " + attr);
      if (at != std::string::npos) tag.erase(at, attr.size() + 1);
    }
  std::ostringstream extra;
  extra << " width=\"" << width << "\" height=\"" << height << "\" preserveAspectRatio=\"none\"";
  if (!root.viewBox) extra << " viewBox=\"0 0 " << root.width << ' ' << root.height << '"';
  tag += extra.str();
  return text.substr(0, root.begin) + tag + text.substr(root.end);
}

// Whether the image decoder, fitting the drawing inside `width` × `height` with its aspect
// kept, fills that size exactly (it rounds the scaled sides up).
bool FitsExactly(const RootTag& root, int width, int height) {
  const float scale =
      std::min(static_cast<float>(width) / root.width, static_cast<float>(height) / root.height);
  return static_cast<int>(std::ceil(root.width * scale)) == width &&
         static_cast<int>(std::ceil(root.height * scale)) == height;
}

// --- The cache folder ------------------------------------------------------------------------
// A drawing made once is kept as raw texels under the cache folder (kept_texels.h), named by
// its file name, size and the hash of its text, so an edited drawing is made afresh.

std::filesystem::path Kept(const std::string& path, const std::string& text, int w, int h) {
  const std::filesystem::path folder = CacheFolder();
  if (folder.empty()) return {};
  char name[96];
  std::snprintf(name, sizeof name, "-%dx%d-%016llx.texels", w, h,
                static_cast<unsigned long long>(TextHash(text)));
  return folder / "art" / (std::filesystem::path(path).stem().string() + name);
}

std::shared_ptr<Texture> Decode(Decoder* decoder, const std::string& path, const std::string& text,
                                int width, int height, std::string& error) {
  if (!decoder) return nullptr;
  auto t = decoder->LoadSvgText(text, path, width, height, error);
  if (!t) error = "art: cannot rasterise " + path + ": " + error;
  return t;
}

// What is known of a drawing before it is rasterised.
struct Drawing {
  std::string path, text;
  RootTag root;
  int width = 0, height = 0;
  std::filesystem::path kept;  // its file in the cache folder; empty without one
};

// The drawing's texels, read from the cache folder or rasterised once at the size it is drawn
// (stretched when its aspect differs) and kept there. Runs on a worker thread.
MadeTexels Make(const Drawing& d, Decoder* decoder) {
  MadeTexels made;
  if (!d.kept.empty())
    if ((made.texture = ReadKeptTexels(d.kept, d.width, d.height))) return made;
  auto& t = made.texture;
  t = FitsExactly(d.root, d.width, d.height)
          ? Decode(decoder, d.path, d.text, d.width, d.height, made.error)
          : Decode(decoder, d.path, Stretched(d.text, d.root, d.width, d.height), d.width, d.height,
                   made.error);
  if (t && (t->width() != d.width || t->height() != d.height))
    t = ResizeArea(*t, d.width, d.height);
  if (t && !d.kept.empty()) {
    if (!KeepTexels(d.kept, *t, cacheBound.load())) {
      made.error = "art: cannot keep drawings in " + d.kept.parent_path().string();
      made.errorKey = "art:cache";
    }
  }
  return made;
}

// The drawing at `width` × `height` (one side 0 keeps its aspect): made on a worker thread
// when the drawing has a size of its own, else at once.
std::shared_ptr<Texture> Rasterise(const std::string& path, std::string_view name, int width,
                                   int height) {
  std::optional<std::string> text = ReadText(path);
  if (!text) {
    Log::Error("art: cannot read " + path);
    return nullptr;
  }
  const std::optional<RootTag> root = FindRoot(*text);
  if (root && (width == 0) != (height == 0)) {
    // The other side as the decoder makes it, keeping the aspect (rounded up).
    if (width == 0)
      width =
          static_cast<int>(std::ceil(root->width * (static_cast<float>(height) / root->height)));
    else
      height =
          static_cast<int>(std::ceil(root->height * (static_cast<float>(width) / root->width)));
  }
  if (LargerThanAnyScreen(width, height)) {  // the side made from the aspect
    RefuseSize(path, width, height);
    return nullptr;
  }
  if (width == 0 || height == 0 || !root) {
    std::string error;
    auto t = Decode(CurrentDecoder(), path, *text, width, height, error);
    if (!error.empty()) Log::Error(error);
    if (t && width > 0 && height > 0 && (t->width() != width || t->height() != height))
      t = ResizeArea(*t, width, height);  // a drawing without a size of its own
    if (t) t->name = std::string(name);
    return t;
  }
  Drawing d{path, std::move(*text), *root, width, height, {}};
  d.kept = Kept(path, d.text, width, height);
  return Texture::Later(width, height, MakeOnWorker([d = std::move(d), decoder = CurrentDecoder()] {
                          return Make(d, decoder);
                        }),
                        std::string(name));
}

}  // namespace

std::string ArtPath(std::string_view name) {
  std::string file(name);
  if (!file.ends_with(".svg")) file += ".svg";
  return AssetPath("art/" + file);
}

std::shared_ptr<Texture> ArtTexture(std::string_view name, int width, int height) {
  const std::string path = ArtPath(name);
  if (width < 0 || height < 0 || (width == 0 && height == 0) ||
      LargerThanAnyScreen(width, height)) {
    RefuseSize(path, width, height);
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
    texture = Rasterise(path, name, width, height);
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

void SetArtCacheBound(std::uintmax_t bytes) {
  cacheBound = bytes;
}

}  // namespace sprout
