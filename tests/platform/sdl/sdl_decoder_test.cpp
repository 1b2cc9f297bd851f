// The desktop decoder behind Texture::Load and Texture::LoadSvg (installed by the test main).
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/decoder.h"
#include "platform/graphics_fixture.h"
#include "platform/sdl/sdl_decoder.h"
#include "platform/sdl/sdl_surface.h"
#include "platform/texture.h"

namespace sprout {
namespace {

using testing::kBlue;
using testing::kGreen;
using testing::kRed;
using testing::Near;

// The process id in the name keeps test programs that run at the same moment from writing over
// each other's files. Nothing is created here, so a path that is never written also serves as a
// file that is missing.
std::filesystem::path TempFile(const std::string& name) {
  return std::filesystem::temp_directory_path() /
         ("sprout_" + std::to_string(::getpid()) + "_" + name);
}

TEST(SdlDecoder, SurfacesConvertWithTheTopRowOnTop) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(s, nullptr);
  SDL_Rect top{0, 0, 3, 1};
  // The whole surface is filled first and its top row second; the other way round the blue would
  // cover the red. The red row is row 0 of the surface but y = 1 for GetPixel, which counts rows
  // from the bottom.
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 255, 255));
  SDL_FillRect(s, &top, SDL_MapRGBA(s->format, 255, 0, 0, 255));
  auto t = TextureFromSurface(s, "surface");
  SDL_FreeSurface(s);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->width(), 3);
  EXPECT_EQ(t->height(), 2);
  EXPECT_TRUE(Near(t->GetPixel(1, 1), kRed));
  EXPECT_TRUE(Near(t->GetPixel(1, 0), kBlue));
}

// Every format a decoder hands over comes out as the same RGBA bytes: direct formats with and
// without alpha (and with rows padded), a palette, and a colour key that turns clear.
TEST(SdlDecoder, SurfacesOfEveryFormatConvertToTheSameTexels) {
  // Only the middle colour is translucent, so it alone tells a format that stores alpha from one
  // that drops it. The last one doubles as the colour key.
  const SDL_Color kColours[] = {{255, 0, 0, 255}, {0, 128, 255, 64}, {10, 200, 30, 255}};
  const Uint32 kFormats[] = {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGBA32,
                             SDL_PIXELFORMAT_RGB24, SDL_PIXELFORMAT_BGR888, SDL_PIXELFORMAT_INDEX8};
  for (Uint32 format : kFormats) {
    // Each format runs twice, without and with a colour key, on a new surface, so the key of one
    // pass cannot reach the next.
    for (bool keyed : {false, true}) {
      // Five texels a row: three bytes each leave a padded row.
      constexpr int kW = 5;
      SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kW, 2, 32, format);
      ASSERT_NE(s, nullptr) << SDL_GetPixelFormatName(format);
      // A palette's colours carry their own alpha.
      const bool alpha = SDL_ISPIXELFORMAT_ALPHA(format) || s->format->palette;
      // Drawing into a palette surface stores indices, not colours, so the palette must hold the
      // three colours before the texels can mean anything. Index n stands for kColours[n].
      if (s->format->palette) SDL_SetPaletteColors(s->format->palette, kColours, 0, 3);
      for (int x = 0; x < kW; ++x) {
        const SDL_Color c = kColours[x % 3];
        // A column covers both rows, so the two rows are equal and the comparison further down
        // does not depend on which row comes first. Over five columns the colours run 0, 1, 2, 0,
        // 1, which leaves the key colour in column 2 alone.
        SDL_Rect column{x, 0, 1, 2};
        SDL_FillRect(s, &column,
                     s->format->palette ? static_cast<Uint32>(x % 3)
                                        : SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
      }
      // The last colour is the key.
      if (keyed)
        SDL_SetColorKey(s, SDL_TRUE,
                        s->format->palette ? 2u : SDL_MapRGBA(s->format, 10, 200, 30, 255));
      auto t = TextureFromSurface(s, "surface");
      SDL_FreeSurface(s);
      ASSERT_NE(t, nullptr);
      ASSERT_EQ(t->width(), kW);
      ASSERT_EQ(t->height(), 2);
      int wrong = 0;
      for (int y = 0; y < 2; ++y)
        for (int x = 0; x < kW; ++x) {
          const SDL_Color c = kColours[x % 3];
          const std::uint8_t* p = t->rgba() + (y * kW + x) * 4;
          // The expected alpha is 0 for the key colour in a keyed pass, the colour's own alpha
          // where the format can hold it, and 255 otherwise. Column 1 thus gives 64 from ARGB8888
          // but 255 from RGB24, and column 2 gives 0 once keyed.
          const std::uint8_t a = keyed && x % 3 == 2 ? 0 : alpha || x % 3 != 1 ? c.a : 255;
          // The colour bytes of a fully clear texel are left unchecked, since they cannot be seen.
          // Misses are counted so that a broken format reports one failure, not one per texel.
          wrong += p[3] != a || (a != 0 && (p[0] != c.r || p[1] != c.g || p[2] != c.b));
        }
      EXPECT_EQ(wrong, 0) << SDL_GetPixelFormatName(format) << (keyed ? " keyed" : "");
    }
  }
}

// Mapping a surface's pages in ahead of drawing leaves its pixels, and the memory around them
// in the same pages, as they were: a surface of its own pages, a small one amid other data, and
// one over memory the caller owns, starting inside a page.
TEST(SdlSurface, PrefaultingKeepsThePixelsAndWhatSurroundsThem) {
  struct Case {
    const char* name;
    int w, h;
    std::size_t offset;  // > 0: the pixels lie in a buffer of the caller's, this far in
  };
  const Case cases[] = {
      {"large", 1000, 700, 0}, {"small", 5, 3, 0}, {"inside a buffer", 300, 200, 100}};
  for (const Case& c : cases) {
    const std::size_t bytes = static_cast<std::size_t>(c.w) * static_cast<std::size_t>(c.h) * 4;
    // The caller's buffer has a margin of the same size on both sides of the pixels: 300 x 200 x 4
    // + 2 x 100 = 240200 bytes. It stays empty when SDL allocates the pixels itself.
    std::vector<std::uint8_t> buffer(c.offset ? bytes + 2 * c.offset : 0);
    for (std::size_t i = 0; i < buffer.size(); ++i)
      buffer[i] = static_cast<std::uint8_t>(i * 7 + 1);
    const std::vector<std::uint8_t> before = buffer;
    SDL_Surface* s = c.offset
                         ? SDL_CreateRGBSurfaceWithFormatFrom(buffer.data() + c.offset, c.w, c.h,
                                                              32, c.w * 4, SDL_PIXELFORMAT_RGBA32)
                         : SDL_CreateRGBSurfaceWithFormat(0, c.w, c.h, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr) << c.name;
    auto* pixels = static_cast<std::uint8_t*>(s->pixels);
    // The bytes follow a pattern other than the buffer's, so zeroed or shifted memory shows up as
    // a difference. Rows of four-byte texels have no padding here, so the pixels can be walked as
    // one run.
    for (std::size_t i = 0; i < bytes; ++i) pixels[i] = static_cast<std::uint8_t>(i * 13 + 5);
    PrefaultPixels(s);
    std::size_t wrong = 0;
    for (std::size_t i = 0; i < bytes; ++i)
      wrong += pixels[i] != static_cast<std::uint8_t>(i * 13 + 5);
    // The pixels are compared before this call because SDL frees the ones it allocated. Memory
    // passed in by the caller is not freed with the surface, so the margins can still be read
    // below.
    SDL_FreeSurface(s);
    // One index walks both margins, forwards from the start and backwards from the end: for an
    // offset of 100 that is bytes 0 to 99 and 240199 down to 240100. With offset 0 the loop does
    // not run.
    for (std::size_t i = 0; i < c.offset; ++i)
      wrong += (buffer[i] != before[i]) +
               (buffer[buffer.size() - 1 - i] != before[buffer.size() - 1 - i]);
    EXPECT_EQ(wrong, 0u) << c.name;
  }
}

TEST(SdlDecoder, LoadsPngFiles) {
  auto path = TempFile("load.png");
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 3, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 255, 0, 255));
  ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0);
  SDL_FreeSurface(s);
  auto t = Texture::Load(path.string());
  // The file is removed before the first check on the texture, because a failing ASSERT leaves the
  // test at once and would leave the file behind.
  std::filesystem::remove(path);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->width(), 4);
  EXPECT_EQ(t->height(), 3);
  EXPECT_TRUE(Near(t->GetPixel(2, 1), kGreen));
  EXPECT_EQ(Texture::Load(TempFile("missing.png").string()), nullptr);
}

TEST(SdlDecoder, RasterisesSvgAtTheAskedSize) {
  auto path = TempFile("art.svg");
  // The stream is a temporary that is destroyed at the end of this statement, which flushes and
  // closes the file before LoadSvg opens it.
  std::ofstream(path) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10" )"
                      << R"(viewBox="0 0 20 10"><rect x="0" y="0" width="10" height="10" )"
                      << R"(fill="#ff0000"/><rect x="10" y="0" width="10" height="10" )"
                      << R"(fill="#0000ff"/></svg>)";
  auto big = Texture::LoadSvg(path.string(), 64, 32);
  // A width of 0 asks for the width that keeps the picture's proportions: 16 x 20 / 10 = 32.
  auto byHeight = Texture::LoadSvg(path.string(), 0, 16);
  std::filesystem::remove(path);
  ASSERT_NE(big, nullptr);
  EXPECT_EQ(big->width(), 64);
  EXPECT_EQ(big->height(), 32);
  // At 64 pixels wide the two colours meet at x = 32, so x = 10 and x = 54 lie well clear of the
  // blended edge.
  EXPECT_TRUE(Near(big->GetPixel(10, 16), kRed));
  EXPECT_TRUE(Near(big->GetPixel(54, 16), kBlue));
  ASSERT_NE(byHeight, nullptr);
  EXPECT_EQ(byHeight->width(), 32);
  EXPECT_EQ(byHeight->height(), 16);
  EXPECT_EQ(Texture::LoadSvg(TempFile("missing.svg").string(), 8, 8), nullptr);
}

TEST(SdlDecoder, WithoutADecoderNothingLoads) {
  auto path = TempFile("plain.png");
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0);
  SDL_FreeSurface(s);
  ASSERT_EQ(CurrentDecoder(), &SdlDecoder());
  // The decoder is shared by the whole program, so it is put back right after the one load that
  // must do without it; otherwise later tests could load nothing. The second load of the same file
  // shows that the first failed for want of a decoder and not because of the file.
  SetDecoder(nullptr);
  auto none = Texture::Load(path.string());
  SetDecoder(&SdlDecoder());
  auto some = Texture::Load(path.string());
  std::filesystem::remove(path);
  EXPECT_EQ(none, nullptr);
  EXPECT_NE(some, nullptr);
}

}  // namespace
}  // namespace sprout
