// The SDL drawing device, on the offscreen target the tests draw into.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/graphics_fixture.h"
#include "platform/sdl/sdl_render_device.h"

namespace sprout {
namespace {

using testing::kBackground;
using testing::kRed;
using testing::Near;

using SdlDeviceTest = testing::GraphicsTest;

Color Over(Color top, Color under) {
  const float a = top.a;
  return {top.r * a + under.r * (1 - a), top.g * a + under.g * (1 - a),
          top.b * a + under.b * (1 - a), 1};
}

struct TintCase {
  const char* name;
  float scale;  // drawn pixels per texel
  Color first, second;
};

class SdlDeviceTintTest : public testing::GraphicsTest,
                          public ::testing::WithParamInterface<TintCase> {};

// A tinted sprite is drawn from a copy with its tint applied: it must show its tint at every
// size, and a new tint (colour or alpha) must show at once, not the copy's old one.
TEST_P(SdlDeviceTintTest, ShowsItsTintAndEveryChangeOfIt) {
  const TintCase& c = GetParam();
  SpriteRenderer* r = AddSprite("s", Color::White(), {0, 0, 0});
  r->transform().SetLocalScale({c.scale, c.scale, 1});
  r->color = c.first;
  Draw();
  EXPECT_TRUE(Near(At(0.05f, 0.05f), Over(c.first, kBackground)));
  r->color = c.second;
  Draw();
  EXPECT_TRUE(Near(At(0.05f, 0.05f), Over(c.second, kBackground)));
  EXPECT_TRUE(Near(At(0.5f, 0.5f), kBackground));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SdlDeviceTintTest,
    ::testing::Values(TintCase{"Unscaled", 1, {1, 0.5f, 0.25f, 1}, {0.25f, 1, 0.5f, 1}},
                      TintCase{"Enlarged", 2.5f, {1, 0.5f, 0.25f, 1}, {0.25f, 1, 0.5f, 1}},
                      TintCase{"Shrunk", 0.6f, {1, 0.5f, 0.25f, 1}, {1, 0.5f, 0.25f, 0.4f}},
                      TintCase{"Fading", 2, {1, 1, 1, 0.8f}, {1, 1, 1, 0.3f}},
                      TintCase{"TintedThenPlain", 1.5f, {0.2f, 0.4f, 1, 1}, Color::White()}),
    testing::CaseName());

struct ChurnCase {
  const char* name;
  std::function<void(SpriteRenderer&, int frame)> change;
};

class SdlDeviceCopiesTest : public testing::GraphicsTest,
                            public ::testing::WithParamInterface<ChurnCase> {};

// A sprite that changes size or tint every frame needs a new copy each frame; the ones it
// leaves behind must go, not pile up until a budget of several screens is spent.
TEST_P(SdlDeviceCopiesTest, CopiesASpriteLeftBehindAreDropped) {
  auto& sdl = static_cast<SdlRenderDevice&>(target.device());
  SpriteRenderer* r = AddSprite("s", Color::White(), {0, 0, 0}, 60, 60);
  SpriteRenderer* still = AddSprite("still", kRed, {0.6f, 0.6f, 0}, 10, 10);
  still->transform().SetLocalScale({2, 2, 1});  // drawn from a copy of 20 x 20 throughout
  for (int frame = 0; frame < 40; ++frame) {
    GetParam().change(*r, frame);
    Draw();
  }
  const long drawn = 60L * 60 * 2 * 2;  // the largest the sprite is ever drawn
  EXPECT_LE(sdl.copiedPixels(), 2 * drawn + 20 * 20);
  EXPECT_GE(sdl.copiedPixels(), 20 * 20);  // what is still drawn keeps its copy
}

// A copy that no frame draws any more goes after a while.
TEST_F(SdlDeviceTest, ACopyNoLongerDrawnGoes) {
  auto& sdl = static_cast<SdlRenderDevice&>(target.device());
  SpriteRenderer* r = AddSprite("s", kRed, {0, 0, 0});
  r->transform().SetLocalScale({3, 3, 1});
  Draw();
  EXPECT_EQ(sdl.copiedPixels(), 60 * 60);
  r->gameObject().SetActive(false);
  for (int frame = 0; frame < 100; ++frame) Draw();
  EXPECT_EQ(sdl.copiedPixels(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SdlDeviceCopiesTest,
    ::testing::Values(ChurnCase{"Growing",
                                [](SpriteRenderer& r, int f) {
                                  const float s = 1 + static_cast<float>(f) / 40;
                                  r.transform().SetLocalScale({s, s, 1});
                                }},
                      ChurnCase{"Fading",
                                [](SpriteRenderer& r, int f) {
                                  r.transform().SetLocalScale({2, 2, 1});
                                  r.color = {1, 1, 1, 1 - static_cast<float>(f) / 50};
                                }},
                      ChurnCase{"ChangingColour",
                                [](SpriteRenderer& r, int f) {
                                  r.color = {static_cast<float>(f) / 40, 1, 1, 1};
                                }}),
    testing::CaseName());

TEST_F(SdlDeviceTest, SdlDeviceFreesTheTexturesOfDeadTextures) {
  auto& sdl = static_cast<SdlRenderDevice&>(target.device());
  SpriteRenderer* a = AddSprite("a", kRed, {});
  AddSprite("b", kRed, {0.5f, 0, 0});
  Draw();
  EXPECT_EQ(sdl.textureCount(), 2);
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
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(rgba, nullptr);
  EXPECT_EQ(rgba->w, kSize);
  EXPECT_EQ(rgba->h, kSize);
  auto pixel = [&](int x, int y) {
    const auto* p = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
    return Color{FromByte(p[0]), FromByte(p[1]), FromByte(p[2]), FromByte(p[3])};
  };
  EXPECT_TRUE(Near(pixel(150, 50), kRed));  // world (0.5, 0.5)
  EXPECT_TRUE(Near(pixel(100, 100), kBackground));
  SDL_FreeSurface(rgba);

  EXPECT_FALSE(target.SavePng("/nonexistent-folder/frame.png"));
}

}  // namespace
}  // namespace sprout
