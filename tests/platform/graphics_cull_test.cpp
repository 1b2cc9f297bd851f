// What reaches the drawing device: nothing that cannot change a pixel, and unrotated quads cut
// to the screen on whole pixels.
#include <gtest/gtest.h>

#include <vector>

#include "platform/graphics_fixture.h"
#include "platform/material.h"

namespace sprout {
namespace {

using testing::GraphicsTest;
using testing::kRed;

// Keeps the vertices of every draw; textures are only counted.
class CapturingDevice final : public RenderDevice {
 public:
  // Holds the draws since the last Clear. The test that renders repeatedly into one device still
  // expects a single draw, so it depends on each Render clearing first.
  std::vector<std::vector<Vertex>> draws;
  // Hands out 1, 2, 3 and so on, so no two textures share an id and none gets 0.
  int CreateTexture(int, int) override { return ++textures_; }
  void UpdateTexture(int, const std::uint8_t*) override {}
  void DestroyTexture(int) override {}
  void Clear(Color) override { draws.clear(); }
  // Copies the vertices so that a test can examine them after Render has returned.
  void DrawTriangles(int, const Vertex* v, int n, const int*, int) override {
    draws.emplace_back(v, v + n);
  }
  // The expected pixels in these tests follow from this size: the origin falls on pixel (100,
  // 100), and one unit spans 100 pixels.
  int width() const override { return 200; }
  int height() const override { return 200; }

 private:
  int textures_ = 0;
};

struct CullCase {
  const char* name;
  Vec3 position;  // of a 20 × 20 pixel sprite
  Color color;
  // At 1 the sprite keeps the material it was created with; below 1 the test gives it a new one
  // with this alpha.
  float materialAlpha;
  bool drawn;
};

class CullTest : public GraphicsTest, public ::testing::WithParamInterface<CullCase> {};

TEST_P(CullTest, OnlyWhatCanChangeAPixelIsDrawn) {
  const CullCase& c = GetParam();
  SpriteRenderer* r = AddSprite("s", kRed, c.position);
  r->color = c.color;
  if (c.materialAlpha < 1) r->material = Material::Create("m", Color{1, 1, 1, c.materialAlpha});
  CapturingDevice device;
  Graphics::Render(engine, device);
  EXPECT_EQ(device.draws.size(), c.drawn ? 1u : 0u);
}

// At 100 pixels a unit, x = -1.1 puts the sprite's centre at -10, so it covers -20 to 0 and only
// touches the edge. At x = 1.0 it covers 190 to 210, and half is seen. An alpha of 0.001 is about
// 0.26 of 255, less than one byte step, while 0.02 is about 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, CullTest,
    ::testing::Values(CullCase{"Shown", {0, 0, 0}, Color::White(), 1, true},
                      CullCase{"Transparent", {0, 0, 0}, Color{1, 1, 1, 0}, 1, false},
                      CullCase{"BelowOneByteOfAlpha", {0, 0, 0}, Color{1, 1, 1, 0.001f}, 1, false},
                      CullCase{"TransparentMaterial", {0, 0, 0}, Color::White(), 0, false},
                      CullCase{"FaintButSeen", {0, 0, 0}, Color{1, 1, 1, 0.02f}, 1, true},
                      CullCase{"OffTheLeft", {-1.1f, 0, 0}, Color::White(), 1, false},
                      CullCase{"OffTheTop", {0, 1.1f, 0}, Color::White(), 1, false},
                      CullCase{"OffTheRightCorner", {1.1f, -1.1f, 0}, Color::White(), 1, false},
                      CullCase{"HalfOnTheRight", {1.0f, 0, 0}, Color::White(), 1, true}),
    testing::CaseName());

// Cutting the quad must move its texture coordinates by the same share, or the whole image would
// be squeezed into the visible part. The height already fits, so y stays at 50 and 150.
TEST_F(GraphicsTest, AQuadLargerThanTheScreenIsCutToItWithItsTexture) {
  // 300 × 100 pixels from x -50 to 250, y 50 to 150.
  AddSprite("wide", kRed, {0, 0, 0}, 300, 100);
  CapturingDevice device;
  Graphics::Render(engine, device);
  ASSERT_EQ(device.draws.size(), 1u);
  for (const Vertex& v : device.draws[0]) {
    EXPECT_TRUE(v.position.x == 0 || v.position.x == 200) << v.position.x;
    EXPECT_TRUE(v.position.y == 50 || v.position.y == 150) << v.position.y;
    // The screen shows texels 50 to 250 of 300.
    EXPECT_NEAR(v.uv.x, v.position.x == 0 ? 50.0f / 300 : 250.0f / 300, 1e-5f);
  }
}

TEST_F(GraphicsTest, AMoveByLessThanAPixelDrawsTheSameQuad) {
  SpriteRenderer* r = AddSprite("s", kRed, {0.1234f, 0.2345f, 0});
  CapturingDevice device;
  Graphics::Render(engine, device);
  ASSERT_EQ(device.draws.size(), 1u);
  // Copied, because the next Render replaces the captured draws.
  const std::vector<Vertex> before = device.draws[0];
  for (const Vertex& v : before) {
    // The cast drops any fraction, so the two sides are equal only for a whole number.
    EXPECT_EQ(v.position.x, static_cast<float>(static_cast<int>(v.position.x))) << "whole pixels";
    EXPECT_EQ(v.position.y, static_cast<float>(static_cast<int>(v.position.y)));
  }
  // In pixels, x goes from 12.34 to 12.54 and y from 23.45 to 23.35, so neither passes a whole
  // pixel.
  r->transform().SetLocalPosition({0.1254f, 0.2335f, 0});  // a fifth of a pixel
  Graphics::Render(engine, device);
  ASSERT_EQ(device.draws.size(), 1u);
  for (std::size_t i = 0; i < before.size(); ++i)
    EXPECT_EQ(device.draws[0][i].position, before[i].position);
  // Now x is 13.34 pixels, one full pixel from the start, and the quad has to move. This guards
  // against a quad that never follows its sprite.
  r->transform().SetLocalPosition({0.1334f, 0.2345f, 0});  // a pixel
  Graphics::Render(engine, device);
  EXPECT_NE(device.draws[0][0].position, before[0].position);
}

}  // namespace
}  // namespace sprout
