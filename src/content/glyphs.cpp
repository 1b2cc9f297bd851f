#include "content/glyphs.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <tuple>
#include <vector>

#include "content/art_work.h"
#include "content/content_pack.h"
#include "content/fallback_pictures.h"
#include "content/font_lookup.h"
#include "content/image_ops.h"
#include "content/kept_texels.h"
#include "platform/cache_folder.h"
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
  const char* family = "";  // asked of fontconfig
  bool bold = false;
  const char* package = "";   // the Debian package that installs the family
  bool sansFallback = false;  // without the family, any sans-serif face will do
  char32_t needs = 0;         // a face without this glyph cannot serve (0: any face)
  const char* without = "";   // what the game does when no face serves, for the log
  std::string override;
  std::unique_ptr<FontFace> handle;
  std::string path;  // the file the handle reads
  int size = 0;
  bool opened = false;  // an attempt was made (handle may still be null)
};

FontSlot MakeSlot(const char* label, const char* family, bool bold, const char* package,
                  bool sansFallback, char32_t needs = 0, const char* without = "") {
  FontSlot slot;
  slot.label = label;
  slot.family = family;
  slot.bold = bold;
  slot.package = package;
  slot.sansFallback = sansFallback;
  slot.needs = needs;
  slot.without = without;
  return slot;
}

constexpr const char* kWithoutEastern = "Western digits are drawn instead";

struct GlyphState {
  // In the order of Font. Harmattan is SIL's simple Arabic face for early readers, from the
  // makers of Andika; its digits stand as plainly as Andika's.
  std::array<FontSlot, 5> fonts{
      MakeSlot("Andika Regular", "Andika", false, "fonts-sil-andika", true),
      MakeSlot("Andika Bold", "Andika", true, "fonts-sil-andika", true),
      MakeSlot("Noto Color Emoji", "Noto Color Emoji", false, "fonts-noto-color-emoji", false),
      MakeSlot("Harmattan Regular", "Harmattan", false, "fonts-sil-harmattan", true, U'\u0660',
               kWithoutEastern),
      MakeSlot("Harmattan Bold", "Harmattan", true, "fonts-sil-harmattan", true, U'\u0660',
               kWithoutEastern),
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

// The file for `slot`: its override, else its family through the font lookup, else (for
// letters and digits) any sans-serif face. `standIn` names the face used in the family's place.
std::string Resolve(const FontSlot& slot, std::string& standIn) {
  if (!slot.override.empty()) return FileExists(slot.override) ? slot.override : std::string();
  FontMatch m = LookupFont(slot.family, slot.bold);
  if (m.exact && !m.file.empty() && FileExists(m.file)) return m.file;
  if (!slot.sansFallback) return {};
  FontMatch sans = LookupFont("sans-serif", slot.bold);
  if (sans.file.empty() || !FileExists(sans.file)) return {};
  standIn = sans.family.empty() ? sans.file : sans.family;
  return sans.file;
}

// The font opened at `size` pixels; null (logged once per font) when it cannot be opened.
FontFace* Open(Font font, int size) {
  FontSlot& slot = Slot(font);
  // With a content pack the pictures come from it, never from a font.
  if (font == Font::kEmoji && slot.override.empty() && ActiveContentPack()) return nullptr;
  if (!slot.opened) {
    slot.opened = true;
    std::string standIn;
    std::string path = Resolve(slot, standIn);
    // With a pack the face is missing from the pack, made where the package is installed.
    const std::string install =
        ActiveContentPack() ? std::string("make the content pack where the Debian package ") +
                                  slot.package + " is installed"
                            : std::string("install the Debian package ") + slot.package + " for it";
    if (path.empty() && slot.needs == 0) {
      Log::Once(
          std::string("glyphs:missing:") + (slot.override.empty() ? slot.family : slot.override),
          slot.override.empty()
              ? std::string("glyphs: the ") + slot.family + " font is missing" +
                    (font == Font::kEmoji ? ", so pictures are drawn as simple shapes; "
                                          : " and no other face was found; ") +
                    install
              : std::string("glyphs: font not found: ") + slot.label + " (" + slot.override + ")");
      return nullptr;
    }
    Decoder* decoder = CurrentDecoder();
    std::string error = "no font decoder is installed";
    const int first = font == Font::kEmoji ? kEmojiStrike : size;
    if (decoder && !path.empty()) slot.handle = decoder->OpenFont(path, first, error);
    slot.path = path;
    if (!slot.handle && !path.empty()) {
      Log::Once("glyphs:open:" + path, "glyphs: cannot open font " + path + ": " + error);
      return nullptr;
    }
    if (slot.needs != 0 && (!slot.handle || !slot.handle->HasGlyph(slot.needs))) {
      // The stand-in cannot draw what the family is for: the game does without it.
      slot.handle.reset();
      Log::Once(std::string("glyphs:missing:") + slot.family,
                std::string("glyphs: the ") + slot.family + " font is missing and " +
                    (standIn.empty() ? std::string("no other face") : standIn) +
                    " cannot stand in for it, so " + slot.without + "; " + install);
      return nullptr;
    }
    if (!standIn.empty())
      // Said once for the family (both weights come from the same package).
      Log::Once(std::string("glyphs:stand-in:") + slot.family,
                std::string("glyphs: the ") + slot.family + " font is missing, " + standIn +
                    " is used in its place; " + install);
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

// Raised whenever pictures come out differently for the same font, text and size, so that the
// pictures kept by an older version are made afresh.
constexpr int kPictureVersion = 1;
// The bound of the pictures kept in the cache folder, in bytes: a few hundred pictures.
constexpr std::uintmax_t kPictureCacheBound = 16u << 20;

// The file in the cache folder that keeps the picture `text` at `pixelHeight` drawn by the
// font file `font`; a changed font file (its size or time) names another. Empty without a
// cache folder.
std::filesystem::path KeptPicture(const std::string& font, const std::string& text,
                                  int pixelHeight) {
  const std::filesystem::path folder = CacheFolder();
  if (folder.empty() || font.empty()) return {};
  std::error_code ec;
  const auto bytes = std::filesystem::file_size(font, ec);
  const auto time = std::filesystem::last_write_time(font, ec);
  if (ec) return {};
  const std::string key = font + '\n' + std::to_string(bytes) + '\n' +
                          std::to_string(static_cast<long long>(time.time_since_epoch().count())) +
                          '\n' + text + '\n' + std::to_string(pixelHeight) + '\n' +
                          std::to_string(kPictureVersion);
  char name[40];
  std::snprintf(name, sizeof name, "%016llx.texels",
                static_cast<unsigned long long>(TextHash(key)));
  return folder / "pictures" / name;
}

// The bound of the letters, digits and signs kept beside the pictures, in a folder of their
// own, so that the many quick to draw never push out the few slow ones.
constexpr std::uintmax_t kLetterCacheBound = 16u << 20;

// Where the glyph `text` of a face that is not the pictures' is kept (see KeptPicture).
std::filesystem::path KeptLetter(const std::string& font, const std::string& text,
                                 int pixelHeight) {
  std::filesystem::path kept = KeptPicture(font, text, pixelHeight);
  if (kept.empty()) return {};
  return kept.parent_path().parent_path() / "letters" / kept.filename();
}

std::shared_ptr<Texture> ReadPicture(const std::filesystem::path& kept, const std::string& text) {
  if (kept.empty()) return nullptr;
  const auto size = KeptTexelsSize(kept);
  auto t = size ? ReadKeptTexels(kept, size->first, size->second) : nullptr;
  if (t) t->name = text;
  return t;
}

// The emoji `text` as the font's strike draws it, trimmed to its ink; null without the font or
// the ink (logged).
std::shared_ptr<Texture> StrikePicture(FontFace& f, const std::string& text) {
  std::string error;
  auto full = f.Render(text, error);
  if (!full) {
    Log::Once("glyphs:render:" + text, "glyphs: cannot render '" + text + "': " + error);
    return nullptr;
  }
  auto ink = InkBounds(*full);
  if (!ink) return nullptr;
  auto trimmed = Crop(*full, *ink, 0);
  trimmed->name = full->name;
  return trimmed;
}

// The strike picture of `text` kept in the content pack; null (reported) when it has none.
std::shared_ptr<Texture> PackPicture(const ContentPack& pack, const std::string& text) {
  const std::string file = pack.Picture(text);
  std::shared_ptr<Texture> t;
  if (!file.empty()) t = Texture::Load(file);
  if (!t) {
    ReportPackMiss(PackKind::kPicture, {}, text);
    return nullptr;
  }
  t->name = text;
  return t;
}

// `trimmed`, a strike picture, scaled to `pixelHeight` (on a worker) with the margin around its
// ink; kept under `kept` when that is not empty.
std::shared_ptr<Texture> Scaled(std::shared_ptr<Texture> trimmed, int pixelHeight,
                                std::filesystem::path kept) {
  const float scale = static_cast<float>(pixelHeight) / static_cast<float>(kEmojiStrike);
  const int w =
      std::max(1, static_cast<int>(std::lround(static_cast<float>(trimmed->width()) * scale)));
  const int h =
      std::max(1, static_cast<int>(std::lround(static_cast<float>(trimmed->height()) * scale)));
  const int margin = GlyphMargin(pixelHeight);
  std::string name = trimmed->name;
  return Texture::Later(
      w + 2 * margin, h + 2 * margin, MakeOnWorker([trimmed, w, h, margin, kept] {
        MadeTexels made;
        made.texture = Crop(*ResizeArea(*trimmed, w, h), PixelRect{0, 0, w, h}, margin);
        if (!kept.empty() && !KeepTexels(kept, *made.texture, kPictureCacheBound)) {
          made.error = "glyphs: cannot keep pictures in " + kept.parent_path().string();
          made.errorKey = "glyphs:cache";
        }
        return made;
      }),
      std::move(name));
}

std::shared_ptr<Texture> Render(const std::string& text, Font font, int pixelHeight) {
  const ContentPack* pack =
      font == Font::kEmoji && Slot(font).override.empty() ? ActiveContentPack() : nullptr;
  if (pack) {
    auto trimmed = PackPicture(*pack, text);
    if (!trimmed) return FallbackPicture(text, pixelHeight, GlyphMargin(pixelHeight));
    return Scaled(std::move(trimmed), pixelHeight, {});
  }
  FontFace* f = Open(font, pixelHeight);
  if (!f && font == Font::kEmoji)
    return FallbackPicture(text, pixelHeight, GlyphMargin(pixelHeight));
  if (!f) return nullptr;
  if (font == Font::kEmoji) {
    // A picture takes long to make (a coloured bitmap decoded and scaled): it is kept in the
    // cache folder, and a later start reads it back.
    const std::filesystem::path kept = KeptPicture(Slot(font).path, text, pixelHeight);
    if (auto t = ReadPicture(kept, text)) return t;
    auto trimmed = StrikePicture(*f, text);
    return trimmed ? Scaled(std::move(trimmed), pixelHeight, kept) : nullptr;
  }
  // A letter drawn at a tablet's size takes longer to draw than to read: it is kept in the
  // cache folder too.
  const std::filesystem::path kept = KeptLetter(Slot(font).path, text, pixelHeight);
  if (auto t = ReadPicture(kept, text)) return t;
  std::string error;
  auto full = f->Render(text, error);
  if (!full) {
    Log::Once("glyphs:render:" + text, "glyphs: cannot render '" + text + "': " + error);
    return nullptr;
  }
  auto ink = InkBounds(*full);
  if (!ink) return nullptr;
  auto letter = Crop(*full, *ink, GlyphMargin(pixelHeight));
  if (kept.empty() || !letter) return letter;
  // Written on a worker: a scene that draws many letters for the first time waits for none.
  return Texture::Later(letter->width(), letter->height(), MakeOnWorker([letter, kept] {
                          MadeTexels made;
                          made.texture = letter;
                          if (!KeepTexels(kept, *letter, kLetterCacheBound)) {
                            made.error =
                                "glyphs: cannot keep letters in " + kept.parent_path().string();
                            made.errorKey = "glyphs:letters";
                          }
                          return made;
                        }),
                        full->name);
}

}  // namespace

std::shared_ptr<Texture> EmojiStrikePicture(std::string_view text) {
  FontFace* f = text.empty() ? nullptr : Open(Font::kEmoji, kEmojiStrike);
  return f ? StrikePicture(*f, std::string(text)) : nullptr;
}

std::vector<FontFamily> FontFamilies() {
  std::vector<FontFamily> out;
  for (const FontSlot& slot : S().fonts)
    out.push_back({slot.family, slot.bold, slot.sansFallback, &slot == &Slot(Font::kEmoji)});
  return out;
}

std::string FontPath(Font font) {
  std::string standIn;
  return Resolve(Slot(font), standIn);
}

void OverrideFontFile(Font font, std::string path) {
  FontSlot& slot = Slot(font);
  slot.handle.reset();
  slot.path.clear();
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

std::optional<GlyphBox> GlyphBoxAt(Font font, char32_t glyph, int pixelHeight) {
  if (font == Font::kEmoji || pixelHeight <= 0) return std::nullopt;
  FontFace* f = Open(font, pixelHeight);
  if (!f) return std::nullopt;
  return f->Glyph(glyph);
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

std::shared_ptr<Texture> MakeGlyphTexture(std::string_view text, Font font, int pixelHeight) {
  if (text.empty() || pixelHeight <= 0) return nullptr;
  return Render(std::string(text), font, pixelHeight);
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

void ForgetFonts() {
  for (std::size_t i = 0; i < S().fonts.size(); ++i) {
    const Font font = static_cast<Font>(i);
    OverrideFontFile(font, Slot(font).override);
  }
}

}  // namespace sprout
