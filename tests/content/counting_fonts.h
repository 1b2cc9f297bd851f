// A decoder that counts the glyphs rendered by the fonts opened through it, and a fixture that
// installs it (with every font opened afresh through it).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "content/glyphs.h"
#include "platform/decoder.h"

namespace sprout::testing {

// Counts the glyphs rendered by the fonts opened through it.
class CountingFonts final : public Decoder {
 public:
  explicit CountingFonts(Decoder& inner) : inner_(inner) {}
  std::shared_ptr<Texture> LoadImage(const std::string& path, std::string& error) override {
    return inner_.LoadImage(path, error);
  }
  std::shared_ptr<Texture> LoadSvg(const std::string& path, int w, int h,
                                   std::string& error) override {
    return inner_.LoadSvg(path, w, h, error);
  }
  std::unique_ptr<FontFace> OpenFont(const std::string& path, int pixels,
                                     std::string& error) override {
    // A failed open returns null with the inner decoder's error left in place, so callers see the
    // same failure as without the counter. A face that opens is wrapped with a reference to
    // `rendered`, so the faces share one total.
    auto face = inner_.OpenFont(path, pixels, error);
    return face ? std::make_unique<Face>(std::move(face), rendered) : nullptr;
  }
  int rendered = 0;

 private:
  class Face final : public FontFace {
   public:
    Face(std::unique_ptr<FontFace> inner, int& rendered)
        : inner_(std::move(inner)), rendered_(rendered) {}
    bool SetPixelSize(int pixels) override { return inner_->SetPixelSize(pixels); }
    std::optional<GlyphBox> Glyph(char32_t glyph) override { return inner_->Glyph(glyph); }
    bool HasGlyph(char32_t glyph) override { return inner_->HasGlyph(glyph); }
    std::shared_ptr<Texture> Render(const std::string& text, std::string& error) override {
      // Counted before the inner call, so a render that fails still adds one.
      ++rendered_;
      return inner_->Render(text, error);
    }

   private:
    std::unique_ptr<FontFace> inner_;
    int& rendered_;
  };
  Decoder& inner_;
};

class CountedFonts : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = CurrentDecoder();
    SetDecoder(&counting_);
    // Comes after the decoder is swapped: fonts opened earlier would otherwise stay in use and
    // their glyphs would go uncounted.
    ForgetFonts();
  }
  void TearDown() override {
    SetDecoder(previous_);
    // Wrapped faces hold a reference into `counting_`, so they have to be dropped before the
    // fixture is destroyed.
    ForgetFonts();
  }
  // Built with the fixture, before SetUp installs it, so it wraps the decoder in use until then
  // and not itself.
  CountingFonts counting_{*CurrentDecoder()};
  Decoder* previous_ = nullptr;
};

}  // namespace sprout::testing
