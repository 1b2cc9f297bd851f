// The SDL drawing device, on the offscreen target the tests draw into.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/graphics_fixture.h"
#include "platform/sdl/sdl_render_device.h"

namespace sprout {
namespace {

using testing::kBackground;
using testing::kRed;
using testing::Near;

using SdlDeviceTest = testing::GraphicsTest;

TEST_F(SdlDeviceTest, SdlDeviceFreesTheTexturesOfDeadTextures) {
  // The cast is unchecked and holds only while the fixture's target draws with the SDL device.
  auto& sdl = static_cast<SdlRenderDevice&>(target.device());
  SpriteRenderer* a = AddSprite("a", kRed, {});
  AddSprite("b", kRed, {0.5f, 0, 0});
  Draw();
  EXPECT_EQ(sdl.textureCount(), 2);
  // No frame is drawn between the reset and the count, so the device has to let go of its texture
  // as the sprite's own one dies.
  a->sprite.reset();
  EXPECT_EQ(sdl.textureCount(), 1);
}

TEST_F(SdlDeviceTest, SavedPngReadsBackWithTheSameSizeAndPixels) {
  AddSprite("a", kRed, {0.5f, 0.5f, 0});
  Draw();
  auto path = std::filesystem::temp_directory_path() /
              ("sprout_" + std::to_string(::getpid()) + "_frame.png");
  ASSERT_TRUE(target.SavePng(path.string()));
  char signature[8] = {};
  std::ifstream(path, std::ios::binary).read(signature, 8);
  EXPECT_EQ(std::memcmp(signature, "\x89PNG\r\n\x1a\n", 8), 0);

  SDL_Surface* loaded = IMG_Load(path.c_str());
  std::filesystem::remove(path);
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  // RGBA32 fixes the byte order in memory as red, green, blue, alpha on either endianness, which
  // the pixel reader below relies on.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(rgba, nullptr);
  EXPECT_EQ(rgba->w, kSize);
  EXPECT_EQ(rgba->h, kSize);
  auto pixel = [&](int x, int y) {
    // Rows are stepped by pitch rather than by width times 4, since SDL may pad them.
    const auto* p = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
    return Color{FromByte(p[0]), FromByte(p[1]), FromByte(p[2]), FromByte(p[3])};
  };
  // Image rows count downwards, so a sprite moved up in the world is found at the smaller y, 50.
  EXPECT_TRUE(Near(pixel(150, 50), kRed));  // world (0.5, 0.5)
  EXPECT_TRUE(Near(pixel(100, 100), kBackground));
  SDL_FreeSurface(rgba);

  // A path that cannot be written is reported by the return value.
  EXPECT_FALSE(target.SavePng("/nonexistent-folder/frame.png"));
}

}  // namespace
}  // namespace sprout
