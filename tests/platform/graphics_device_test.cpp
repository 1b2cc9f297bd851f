#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/graphics_fixture.h"
#include "platform/texture_cache.h"

namespace sprout {
namespace {

using testing::kBackground;
using testing::kRed;
using testing::Near;

// Counts what the draw pass asks of a device; the counts outlive the device.
struct DeviceLog {
  int creates = 0, updates = 0, destroys = 0;
  std::vector<BlendMode> drawBlends;
};

class CountingDevice : public RenderDevice {
 public:
  explicit CountingDevice(DeviceLog& log) : log_(log) {}
  int CreateTexture(int, int) override { return ++log_.creates; }
  void UpdateTexture(int, const std::uint8_t*) override { ++log_.updates; }
  void DestroyTexture(int) override { ++log_.destroys; }
  void Clear(Color) override {}
  void DrawTriangles(int, const Vertex*, int, const int*, int) override {
    log_.drawBlends.push_back(blend_);
  }
  void SetBlendMode(BlendMode m) override { blend_ = m; }
  int width() const override { return 200; }
  int height() const override { return 200; }

 private:
  DeviceLog& log_;
  BlendMode blend_ = BlendMode::Alpha;
};

using DeviceTest = testing::GraphicsTest;

TEST_F(DeviceTest, UploadsWhenFirstDrawnAndAfterApplyAndReleasesWhenTheTextureDies) {
  DeviceLog log;
  CountingDevice device(log);
  SpriteRenderer* r = AddSprite("a", kRed, {});
  Graphics::Render(engine, device);
  Graphics::Render(engine, device);
  EXPECT_EQ(log.creates, 1);
  EXPECT_EQ(log.updates, 1);
  r->sprite->texture->Apply();
  Graphics::Render(engine, device);
  EXPECT_EQ(log.creates, 1);
  EXPECT_EQ(log.updates, 2);
  EXPECT_EQ(TextureCache::Count(device), 1u);
  r->sprite.reset();  // the only owner of sprite and texture
  EXPECT_EQ(log.destroys, 1);
  EXPECT_EQ(TextureCache::Count(device), 0u);
}

TEST_F(DeviceTest, ADeadDeviceIsForgotten) {
  // Two devices made one after the other at the same address: the second must not take the
  // first one's uploads for its own, and textures dying later must not reach the first.
  DeviceLog log;
  alignas(CountingDevice) unsigned char storage[sizeof(CountingDevice)];
  auto* device = new (storage) CountingDevice(log);
  SpriteRenderer* a = AddSprite("a", kRed, {});
  Graphics::Render(engine, *device);
  device->~CountingDevice();
  device = new (storage) CountingDevice(log);
  Graphics::Render(engine, *device);
  EXPECT_EQ(log.creates, 2);
  EXPECT_EQ(log.updates, 2);
  device->~CountingDevice();
  a->sprite.reset();
  EXPECT_EQ(log.destroys, 0);
}

TEST_F(DeviceTest, EachRendererStartsWithNormalBlending) {
  DeviceLog log;
  CountingDevice device(log);
  SpriteRenderer* glow = AddSprite("glow", kRed, {});
  glow->material = Material::Create("glow", Color::White(), BlendMode::Additive);
  AddSprite("plain", kRed, {})->sortingOrder = 1;
  Graphics::Render(engine, device);
  EXPECT_EQ(log.drawBlends, (std::vector<BlendMode>{BlendMode::Additive, BlendMode::Alpha}));
}

TEST_F(DeviceTest, SdlDeviceFreesTheTexturesOfDeadTextures) {
  auto& sdl = static_cast<SdlRenderDevice&>(target.device());
  SpriteRenderer* a = AddSprite("a", kRed, {});
  AddSprite("b", kRed, {0.5f, 0, 0});
  Draw();
  EXPECT_EQ(sdl.textureCount(), 2);
  a->sprite.reset();
  EXPECT_EQ(sdl.textureCount(), 1);
}

TEST_F(DeviceTest, WithoutACameraOnlyClears) {
  engine.DestroyImmediate(&camera->gameObject());
  AddSprite("a", kRed, {});
  Draw();
  EXPECT_TRUE(Near(At(0, 0), {0, 0, 0, 1}));
}

TEST_F(DeviceTest, SavedPngReadsBackWithTheSameSizeAndPixels) {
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
