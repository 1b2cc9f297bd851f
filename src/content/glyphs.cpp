#include "content/glyphs.h"

#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <tuple>
#include <vector>

#include "content/image_ops.h"
#include "platform/decoder.h"
#include "platform/log.h"

namespace sprout {

namespace {

// Noto Color Emoji holds bitmaps of one strike only; it is opened at that size and scaled.
constexpr int kEmojiStrike = 109;
// Sizes for measuring ink heights: large enough that whole-pixel metrics are precise.
constexpr int kMeasureSize = 400;

struct FontSlot {
  const char* label = "";
  std::vector<const char*> candidates;
  std::string override;
  std::unique_ptr<FontFace> handle;
  int size = 0;
  bool opened = false;  // an attempt was made (handle may still be null)
};

FontSlot MakeSlot(const char* label, std::vector<const char*> candidates) {
  FontSlot slot;
  slot.label = label;
  slot.candidates = std::move(candidates);
  return slot;
}

struct GlyphState {
  std::array<FontSlot, 3> fonts{
      MakeSlot("Andika Regular", {"/usr/share/fonts/truetype/andika/Andika-Regular.ttf",
                                  "/usr/share/fonts/truetype/andika/Andika-R.ttf",
                                  "/usr/local/share/fonts/Andika-Regular.ttf"}),
      MakeSlot("Andika Bold", {"/usr/share/fonts/truetype/andika/Andika-Bold.ttf",
                               "/usr/local/share/fonts/Andika-Bold.ttf"}),
      MakeSlot("Noto Color Emoji", {"/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf",
                                    "/usr/share/fonts/noto/NotoColorEmoji.ttf",
                                    "/usr/local/share/fonts/NotoColorEmoji.ttf"}),
  };
  std::map<std::tuple<std::string, int, int>, std::shared_ptr<Texture>, std::less<>> cache;
};

// Never destroyed: fonts must not be closed after the decoder's font library has gone at exit.
GlyphState& S() {
  static auto* s = new GlyphState;
  return *s;
}

FontSlot& Slot(Font font) {
  return S().fonts[static_cast<std::size_t>(font)];
}

bool FileExists(const std::string& path) {
  return std::ifstream(path, std::ios::binary).good();
}

// The font opened at `size` pixels; null (logged once per file) when it cannot be opened.
FontFace* Open(Font font, int size) {
  FontSlot& slot = Slot(font);
  if (!slot.opened) {
    slot.opened = true;
    std::string path = FontPath(font);
    if (path.empty()) {
      Log::Once(std::string("glyphs:missing:") + slot.label + slot.override,
                std::string("glyphs: font not found: ") + slot.label +
                    (slot.override.empty() ? "" : " (" + slot.override + ")"));
      return nullptr;
    }
    Decoder* decoder = CurrentDecoder();
    std::string error = "no font decoder is installed";
    const int first = font == Font::kEmoji ? kEmojiStrike : size;
    if (decoder) slot.handle = decoder->OpenFont(path, first, error);
    if (!slot.handle) {
      Log::Once("glyphs:open:" + path, "glyphs: cannot open font " + path + ": " + error);
      return nullptr;
    }
    slot.size = first;
  }
  if (!slot.handle) return nullptr;
  if (font != Font::kEmoji && slot.size != size) {
    if (!slot.handle->SetPixelSize(size)) {
      Log::Once("glyphs:size", "glyphs: cannot set font size " + std::to_string(size));
      return nullptr;
    }
    slot.size = size;
  }
  return slot.handle.get();
}

std::shared_ptr<Texture> Render(const std::string& text, Font font, int pixelHeight) {
  FontFace* f = Open(font, pixelHeight);
  if (!f) return nullptr;
  std::string error;
  auto full = f->Render(text, error);
  if (!full) {
    Log::Once("glyphs:render:" + text, "glyphs: cannot render '" + text + "': " + error);
    return nullptr;
  }
  auto ink = InkBounds(*full);
  if (!ink) return nullptr;
  if (font != Font::kEmoji) return Crop(*full, *ink, GlyphMargin(pixelHeight));

  // Scale the strike's bitmap to the asked size, then add the margin around the ink.
  auto trimmed = Crop(*full, *ink, 0);
  const float scale = static_cast<float>(pixelHeight) / static_cast<float>(kEmojiStrike);
  const int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(ink->width) * scale)));
  const int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(ink->height) * scale)));
  auto scaled = ResizeArea(*trimmed, w, h);
  return Crop(*scaled, PixelRect{0, 0, w, h}, GlyphMargin(pixelHeight));
}

}  // namespace

std::string FontPath(Font font) {
  const FontSlot& slot = Slot(font);
  if (!slot.override.empty()) return FileExists(slot.override) ? slot.override : std::string();
  for (const char* candidate : slot.candidates)
    if (FileExists(candidate)) return candidate;
  return {};
}

void OverrideFontFile(Font font, std::string path) {
  FontSlot& slot = Slot(font);
  slot.handle.reset();
  slot.opened = false;
  slot.size = 0;
  slot.override = std::move(path);
  std::erase_if(S().cache, [font](const auto& entry) {
    return std::get<1>(entry.first) == static_cast<int>(font);
  });
}

int PixelHeightForInk(Font font, char32_t glyph, float inkPixels) {
  const int reference = font == Font::kEmoji ? kEmojiStrike : kMeasureSize;
  FontFace* f = Open(font, reference);
  if (!f) return 0;
  const std::optional<GlyphBox> box = f->Glyph(glyph);
  if (!box || box->maxY <= box->minY) return 0;
  const float perPixel = static_cast<float>(box->maxY - box->minY) / static_cast<float>(reference);
  return std::max(1, static_cast<int>(std::lround(inkPixels / perPixel)));
}

std::shared_ptr<Texture> GlyphTexture(std::string_view text, Font font, int pixelHeight) {
  if (text.empty() || pixelHeight <= 0) return nullptr;
  auto key = std::make_tuple(std::string(text), static_cast<int>(font), pixelHeight);
  auto& cache = S().cache;
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  auto texture = Render(std::get<0>(key), font, pixelHeight);
  cache.emplace(std::move(key), texture);
  return texture;
}

std::shared_ptr<Sprite> GlyphSprite(std::string_view text, Font font, int pixelHeight,
                                    float pixelsPerUnit) {
  auto texture = GlyphTexture(text, font, pixelHeight);
  if (!texture) return nullptr;
  return Sprite::Create(std::move(texture), {0.5f, 0.5f}, pixelsPerUnit);
}

int GlyphMargin(int pixelHeight) {
  return std::max(2, pixelHeight / 25);
}

void ClearGlyphCache() {
  S().cache.clear();
}

}  // namespace sprout
