/*
 * Turns picture files, SVG and text into textures by way of SDL_image and SDL_ttf. Pictures and
 * SVG both end in Take, which converts the decoded surface and frees it; OpenFont starts SDL_ttf
 * when needed and hands out a TtfFace, which renders text the same way. SDL_image's loaders are
 * reached through the pointers Image() returns, which are null when the library could not be
 * opened, so they are tested before each call. Failures come back as null with a reason in the
 * caller's error string.
 */
#include "platform/sdl/sdl_decoder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <string>

#include "platform/sdl/sdl_surface.h"
#include "platform/texture.h"

namespace sprout {

namespace {

// SDL_image's decoding entry points. Where libraries load at run time, SDL_image is opened
// when the first picture is decoded: a start with the art cache warm decodes none before its
// first frame, and loading SDL_image with the libraries it brings (TIFF, WebP, JPEG...) would
// cost every start a few milliseconds.
struct ImageLibrary {
  SDL_Surface* (*load)(const char* file) = nullptr;
  SDL_Surface* (*loadSizedSvg)(SDL_RWops* src, int width, int height) = nullptr;
  std::string error;  // why it could not be opened
};

const ImageLibrary& Image() {
#ifdef SPROUT_OPEN_SDL_IMAGE
  // Runs once, at the first call; a failure is kept too, so later pictures report the same error
  // without another try.
  static const ImageLibrary library = [] {
    ImageLibrary l;
    // The handle is never unloaded, because the pointers found through it lead into the library.
    void* object = SDL_LoadObject(SPROUT_OPEN_SDL_IMAGE);
    if (object) {
      l.load = reinterpret_cast<decltype(l.load)>(SDL_LoadFunction(object, "IMG_Load"));
      l.loadSizedSvg = reinterpret_cast<decltype(l.loadSizedSvg)>(
          SDL_LoadFunction(object, "IMG_LoadSizedSVG_RW"));
    }
    // Both or neither: if one function is missing the other is dropped too, so testing either
    // pointer is enough.
    if (!l.load || !l.loadSizedSvg) {
      l = {};
      l.error = std::string("cannot open SDL_image: ") + SDL_GetError();
    }
    return l;
  }();
#else
  static const ImageLibrary library{IMG_Load, IMG_LoadSizedSVG_RW, {}};
#endif
  return library;
}

class TtfFace final : public FontFace {
 public:
  explicit TtfFace(TTF_Font* font) : font_(font) {}
  // The face owns its font, so it cannot be copied: two copies would close the same font twice.
  ~TtfFace() override { TTF_CloseFont(font_); }
  TtfFace(const TtfFace&) = delete;
  TtfFace& operator=(const TtfFace&) = delete;

  bool SetPixelSize(int pixels) override { return TTF_SetFontSize(font_, pixels) == 0; }

  std::optional<GlyphBox> Glyph(char32_t glyph) override {
    GlyphBox b;
    if (TTF_GlyphMetrics32(font_, static_cast<Uint32>(glyph), &b.minX, &b.maxX, &b.minY, &b.maxY,
                           &b.advance) != 0)
      return std::nullopt;
    return b;
  }

  bool HasGlyph(char32_t glyph) override {
    return TTF_GlyphIsProvided32(font_, static_cast<Uint32>(glyph)) != 0;
  }

  std::shared_ptr<Texture> Render(const std::string& text, std::string& error) override {
    // White throughout with the glyphs' coverage in alpha, so a colour multiplied in later comes
    // out unchanged.
    SDL_Surface* s = TTF_RenderUTF8_Blended(font_, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) {
      error = TTF_GetError();
      return nullptr;
    }
    auto t = TextureFromSurface(s, text);
    SDL_FreeSurface(s);
    if (!t) error = "cannot convert the rendered text";
    return t;
  }

 private:
  TTF_Font* font_;
};

class SdlImageDecoder final : public Decoder {
 public:
  std::shared_ptr<Texture> LoadImage(const std::string& path, std::string& error) override {
    if (!Image().load) {
      error = Image().error;
      return nullptr;
    }
    return Take(Image().load(path.c_str()), path, error);
  }

  std::shared_ptr<Texture> LoadSvg(const std::string& path, int width, int height,
                                   std::string& error) override {
    return Rasterise(SDL_RWFromFile(path.c_str(), "rb"), path, width, height, error);
  }

  std::shared_ptr<Texture> LoadSvgText(const std::string& svg, const std::string& name, int width,
                                       int height, std::string& error) override {
    // SDL reads the text in place without copying it; that holds because Rasterise closes the
    // stream before returning. Empty text gives a null stream, which Rasterise reports.
    return Rasterise(SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), name, width,
                     height, error);
  }

  std::unique_ptr<FontFace> OpenFont(const std::string& path, int pixels,
                                     std::string& error) override {
    // TTF_Init counts its calls, so it is skipped once running; after a failed start the next font
    // tries again.
    if (TTF_WasInit() <= 0 && TTF_Init() != 0) {
      error = std::string("cannot start SDL_ttf: ") + TTF_GetError();
      return nullptr;
    }
    // SDL_ttf takes a point size, which equals pixels at its default 72 DPI.
    TTF_Font* f = TTF_OpenFont(path.c_str(), pixels);
    if (!f) {
      error = TTF_GetError();
      return nullptr;
    }
    return std::make_unique<TtfFace>(f);
  }

 private:
  static std::shared_ptr<Texture> Rasterise(SDL_RWops* rw, const std::string& name, int width,
                                            int height, std::string& error) {
    if (!rw) {
      error = SDL_GetError();
      return nullptr;
    }
    if (!Image().loadSizedSvg) {
      // Rasterise owns the stream from either caller, and the SVG loader does not close it, so
      // each path past the null check must.
      SDL_RWclose(rw);
      error = Image().error;
      return nullptr;
    }
    SDL_Surface* s = Image().loadSizedSvg(rw, width, height);
    SDL_RWclose(rw);
    return Take(s, name, error);
  }

  static std::shared_ptr<Texture> Take(SDL_Surface* s, const std::string& name,
                                       std::string& error) {
    if (!s) {
      // In SDL_image 2 this is a macro for SDL_GetError, so it works without the library's own
      // symbols.
      error = IMG_GetError();
      return nullptr;
    }
    auto t = TextureFromSurface(s, name);
    SDL_FreeSurface(s);
    if (!t) error = "cannot convert the decoded image";
    return t;
  }
};

}  // namespace

Decoder& SdlDecoder() {
  // Never deleted, so it stays usable while other static objects are destroyed at exit.
  static auto* decoder = new SdlImageDecoder;
  return *decoder;
}

}  // namespace sprout
