#include "platform/sdl/sdl_decoder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "platform/sdl/sdl_surface.h"
#include "platform/texture.h"

namespace sprout {

namespace {

class TtfFace final : public FontFace {
 public:
  explicit TtfFace(TTF_Font* font) : font_(font) {}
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
    return Take(IMG_Load(path.c_str()), path, error);
  }

  std::shared_ptr<Texture> LoadSvg(const std::string& path, int width, int height,
                                   std::string& error) override {
    return Rasterise(SDL_RWFromFile(path.c_str(), "rb"), path, width, height, error);
  }

  std::shared_ptr<Texture> LoadSvgText(const std::string& svg, const std::string& name, int width,
                                       int height, std::string& error) override {
    return Rasterise(SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), name, width,
                     height, error);
  }

  std::unique_ptr<FontFace> OpenFont(const std::string& path, int pixels,
                                     std::string& error) override {
    if (TTF_WasInit() <= 0 && TTF_Init() != 0) {
      error = std::string("cannot start SDL_ttf: ") + TTF_GetError();
      return nullptr;
    }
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
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, width, height);
    SDL_RWclose(rw);
    return Take(s, name, error);
  }

  static std::shared_ptr<Texture> Take(SDL_Surface* s, const std::string& name,
                                       std::string& error) {
    if (!s) {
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
  static auto* decoder = new SdlImageDecoder;
  return *decoder;
}

}  // namespace sprout
