#include <gtest/gtest.h>

#include <vector>

#include "platform/graphics_fixture.h"
#include "platform/texture_cache.h"

namespace sprout {
namespace {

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

TEST_F(DeviceTest, WithoutACameraOnlyClears) {
  engine.DestroyImmediate(&camera->gameObject());
  AddSprite("a", kRed, {});
  Draw();
  EXPECT_TRUE(Near(At(0, 0), {0, 0, 0, 1}));
}

}  // namespace
}  // namespace sprout
