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
  still->color = {1, 1, 1, 0.9f};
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
  r->color = {1, 1, 1, 0.9f};  // drawn from a copy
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
                                  r.color = {1, 0.5f, 1, 1};  // tinted, so drawn from copies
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

struct StraightCase {
  const char* name;
  Color texels, tint;
  bool flipped;
  bool copied;  // whether a whole frame makes the sprite's drawn copy
};

class SdlDeviceStraightTest : public testing::GraphicsTest,
                              public ::testing::WithParamInterface<StraightCase> {};

// A whole frame draws an opaque, untinted sprite at another size than its texture straight,
// without making its copy (a screen-sized backdrop's copy would cost the first frame a screen
// of memory and a pass over it); a tinted, translucent or flipped one is drawn from its copy. Each
// shows its picture.
TEST_P(SdlDeviceStraightTest, OnlyWhatNeedsACopyGetsOne) {
  const StraightCase& c = GetParam();
  auto& sdl = static_cast<SdlRenderDevice&>(target.device());
  SpriteRenderer* r = AddSprite("s", c.texels, {0, 0, 0});
  r->transform().SetLocalScale({3, 3, 1});
  r->color = c.tint;
  r->flipX = c.flipped;
  Draw();
  EXPECT_EQ(sdl.copiedPixels() > 0, c.copied);
  const Color drawn{c.texels.r * c.tint.r, c.texels.g * c.tint.g, c.texels.b * c.tint.b,
                    c.texels.a * c.tint.a};
  EXPECT_TRUE(Near(At(0.05f, 0.05f), Over(drawn, kBackground), 0.02f));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SdlDeviceStraightTest,
    ::testing::Values(StraightCase{"Opaque", kRed, Color::White(), false, false},
                      StraightCase{"Tinted", kRed, {0.5f, 1, 1, 1}, false, true},
                      StraightCase{"Faded", kRed, {1, 1, 1, 0.5f}, false, true},
                      StraightCase{
                          "TranslucentTexels", {1, 0, 0, 0.5f}, Color::White(), false, true},
                      StraightCase{"Flipped", kRed, Color::White(), true, true}),
    testing::CaseName());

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

namespace sprout {
namespace {

// One draw of a redrawn frame, in screen pixels.
struct Shape {
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  bool textured = true;
};

Shape Quad(float x0, float y0, float x1, float y1, Color c = Color::White(), float u0 = 0,
           float u1 = 1) {
  return {{{{x0, y0}, {u0, 0}, c},
           {{x1, y0}, {u1, 0}, c},
           {{x1, y1}, {u1, 1}, c},
           {{x0, y1}, {u0, 1}, c}},
          {0, 1, 2, 0, 2, 3}};
}

struct RegionCase {
  const char* name;
  Shape shape;
};

class SdlDeviceRegionTest : public ::testing::TestWithParam<RegionCase> {};

// A region redrawn over a frame drawn before shows exactly the pixels of drawing the new frame
// whole, for every kind of draw that crosses the region's edge (SDL draws some of them as
// scaled copies, whose texels shift when clipped), over a plain backdrop, over an opaque
// picture that overhangs the screen (which serves as its own layer) and over a see-through one.
TEST_P(SdlDeviceRegionTest, MatchesTheWholeDraw) {
  constexpr int kSide = 64;
  std::vector<std::uint8_t> pattern(8 * 8 * 4), picture(4 * 4 * 4);
  for (std::size_t i = 0; i < pattern.size(); ++i)
    pattern[i] = static_cast<std::uint8_t>(i % 4 == 3 ? 128 + (i * 7) % 128 : (i * 37) % 256);
  for (std::size_t i = 0; i < picture.size(); ++i)
    picture[i] = static_cast<std::uint8_t>(i % 4 == 3 ? 255 : (i * 53) % 256);
  const Shape shape = GetParam().shape;
  for (const char* under : {"plain", "opaque picture", "see-through picture"}) {
    SCOPED_TRACE(under);
    const bool pictured = under[0] != 'p', opaque = under[0] == 'o';
    const Shape backdrop = pictured ? Quad(-8, -6, kSide + 8, kSide + 4)
                                    : Quad(0, 0, kSide, kSide, {0.3f, 0.6f, 0.9f, 1});
    struct Ids {
      int pattern, picture;
    };
    auto frame = [&](RenderDevice& d, Ids ids, float marker) {
      RedrawFrame f;
      f.count = 3;
      f.stable = 1;
      f.draw = [&d, ids, marker, pictured, opaque, &backdrop, &shape](
                   const ScreenRect*, std::size_t first, std::size_t last) {
        const Shape m = Quad(marker, 20, marker + 6, 26, kRed);
        const Shape* draws[] = {&backdrop, &shape, &m};
        const int textures[] = {pictured ? (opaque ? ids.picture : ids.pattern) : 0,
                                shape.textured ? ids.pattern : 0, 0};
        if (first == 0) d.Clear(kBackground);
        for (std::size_t i = first; i < last; ++i)
          d.DrawTriangles(textures[i], draws[i]->vertices.data(),
                          static_cast<int>(draws[i]->vertices.size()), draws[i]->indices.data(),
                          static_cast<int>(draws[i]->indices.size()));
      };
      return f;
    };
    auto textures = [&](RenderDevice& d) {
      const Ids ids{d.CreateTexture(8, 8), d.CreateTexture(4, 4)};
      d.UpdateTexture(ids.pattern, pattern.data());
      d.UpdateTexture(ids.picture, picture.data());
      return ids;
    };
    OffscreenTarget kept(kSide, kSide), whole(kSide, kSide);
    ASSERT_TRUE(kept.ok() && whole.ok());
    RenderDevice& k = kept.device();
    const Ids ids = textures(k);
    frame(k, ids, 40).draw(nullptr, 0, 3);
    const ScreenRect region{30, 4, 30, 56};
    ASSERT_TRUE(k.Redraw({&region, 1}, frame(k, ids, 46)));
    frame(whole.device(), textures(whole.device()), 46).draw(nullptr, 0, 3);
    const std::vector<std::uint8_t> a = kept.Pixels(), b = whole.Pixels();
    std::size_t differing = 0;
    for (std::size_t i = 0; i < a.size(); i += 4)
      differing += std::memcmp(&a[i], &b[i], 4) != 0 ? 1 : 0;
    EXPECT_EQ(differing, 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SdlDeviceRegionTest,
    ::testing::Values(
        RegionCase{"ScaledQuad", Quad(12, 12, 52, 52)},
        RegionCase{"TintedQuad", Quad(12, 12, 52, 52, {1, 0.5f, 0.5f, 0.8f})},
        RegionCase{"PlainQuad",
                   {Quad(12, 12, 52, 52, {0, 1, 0, 0.5f}).vertices, {0, 1, 2, 0, 2, 3}, false}},
        RegionCase{"MeshOfTwoQuads",
                   [] {
                     Shape left = Quad(12, 12, 32, 52, Color::White(), 0, 0.5f);
                     const Shape right = Quad(32, 12, 52, 52, Color::White(), 0.5f, 1);
                     left.vertices.insert(left.vertices.end(), right.vertices.begin(),
                                          right.vertices.end());
                     left.indices.insert(left.indices.end(), {4, 5, 6, 4, 6, 7});
                     return left;
                   }()},
        RegionCase{"QuadOfManyColours",
                   [] {
                     Shape s = Quad(12, 12, 52, 52);
                     s.vertices[1].color = {1, 0, 0, 1};
                     s.vertices[3].color = {0, 0, 1, 0.5f};
                     return s;
                   }()},
        RegionCase{"Diamond",
                   {{{{32, 8}, {0.5f, 0}, Color::White()},
                     {{56, 32}, {1, 0.5f}, Color::White()},
                     {{32, 56}, {0.5f, 1}, Color::White()},
                     {{8, 32}, {0, 0.5f}, Color::White()}},
                    {0, 1, 2, 0, 2, 3}}}),
    testing::CaseName());

}  // namespace
}  // namespace sprout
