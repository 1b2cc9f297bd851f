// The desktop decoder behind Texture::Load and Texture::LoadSvg (installed by the test main).
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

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

// The process id in the name keeps two runs of the tests on one machine from using the same file.
// Only the path is built, so each test creates and removes the file itself.
std::filesystem::path TempFile(const std::string& name) {
  return std::filesystem::temp_directory_path() /
         ("sprout_" + std::to_string(::getpid()) + "_" + name);
}

TEST(SdlDecoder, SurfacesConvertWithTheTopRowOnTop) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(s, nullptr);
  SDL_Rect top{0, 0, 3, 1};
  // Blue fills both rows, then red covers row 0, which SDL keeps at the top of the picture.
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 255, 255));
  SDL_FillRect(s, &top, SDL_MapRGBA(s->format, 255, 0, 0, 255));
  auto t = TextureFromSurface(s, "surface");
  // The surface goes before the texture is looked at, so the texture has to hold pixels of its
  // own.
  SDL_FreeSurface(s);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->width(), 3);
  EXPECT_EQ(t->height(), 2);
  // Texture rows count from the bottom: in a picture two rows high, SDL's row 0 comes out as y =
  // 1.
  EXPECT_TRUE(Near(t->GetPixel(1, 1), kRed));
  EXPECT_TRUE(Near(t->GetPixel(1, 0), kBlue));
}

TEST(SdlDecoder, LoadsPngFiles) {
  auto path = TempFile("load.png");
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 3, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 255, 0, 255));
  ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0);
  SDL_FreeSurface(s);
  auto t = Texture::Load(path.string());
  // Removed before the first ASSERT, which would leave the test early and the file behind.
  std::filesystem::remove(path);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->width(), 4);
  EXPECT_EQ(t->height(), 3);
  EXPECT_TRUE(Near(t->GetPixel(2, 1), kGreen));
  EXPECT_EQ(Texture::Load(TempFile("missing.png").string()), nullptr);
}

TEST(SdlDecoder, RasterisesSvgAtTheAskedSize) {
  auto path = TempFile("art.svg");
  std::ofstream(path) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10" )"
                      << R"(viewBox="0 0 20 10"><rect x="0" y="0" width="10" height="10" )"
                      << R"(fill="#ff0000"/><rect x="10" y="0" width="10" height="10" )"
                      << R"(fill="#0000ff"/></svg>)";
  auto big = Texture::LoadSvg(path.string(), 64, 32);
  // A width of 0 is worked out from the height: art of 20 by 10 at height 16 becomes 32 wide.
  auto byHeight = Texture::LoadSvg(path.string(), 0, 16);
  std::filesystem::remove(path);
  ASSERT_NE(big, nullptr);
  EXPECT_EQ(big->width(), 64);
  EXPECT_EQ(big->height(), 32);
  // At 64 wide the art is scaled by 3.2, so red meets blue at x = 32. Columns 10 and 54 lie well
  // inside their halves, away from blended edge pixels.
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
  SetDecoder(nullptr);
  auto none = Texture::Load(path.string());
  // Put back before the checks, because the decoder is shared by the whole program and later tests
  // load through it.
  SetDecoder(&SdlDecoder());
  auto some = Texture::Load(path.string());
  std::filesystem::remove(path);
  EXPECT_EQ(none, nullptr);
  EXPECT_NE(some, nullptr);
}

}  // namespace
}  // namespace sprout
