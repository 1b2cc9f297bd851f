// The tracer's companions on their own: the paintable mask, a star's waiting and collecting,
// the handle's pitch, the pulse and the progress bar.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio_source.h"
#include "platform/engine_fixture.h"
#include "platform/sprite_mask.h"
#include "platform/sprite_renderer.h"
#include "tracing/letter_tracer_drag.h"
#include "tracing/letter_tracer_draw_mask.h"
#include "tracing/letter_tracer_star.h"

namespace sprout {
namespace {

// Each test calls Make itself, because the mask object's place decides whether Init leaves a
// painted disc behind: at (0, 0) the disc lands on the letter, at (5, 5) it falls outside and the
// texture stays clear. Texels painted afterwards then come only from the test's own brush calls.
class MaskTest : public testing::EngineTest {
 protected:
  LetterTracerDrawMask* mask = nullptr;
  SpriteRenderer* letter = nullptr;

  // A `w` x `h` texel letter at 128 texels a unit, centred on the origin (256 x 256: over
  // (-1, -1)..(1, 1)); the mask object sits at `maskAt`.
  void Make(Vec3 maskAt, int w = 256, int h = 256) {
    GameObject* l = engine.CreateObject("Letter");
    letter = l->AddComponent<SpriteRenderer>();
    // The pivot at half width and height puts the letter's position at its centre, so 256 texels
    // at 128 a unit reach one unit to each side.
    letter->sprite = Sprite::Create(Texture::Create(w, h, Color::White()), {0.5f, 0.5f}, 128);
    GameObject* m = engine.CreateObject("Mask");
    m->transform().SetPosition(maskAt);
    m->AddComponent<SpriteMask>();
    mask = m->AddComponent<LetterTracerDrawMask>();
    mask->maskedSprite = letter;
    // Init comes last: it sizes the mask's texture after the letter and paints the first disc at
    // the mask object, so maskedSprite and the position must already be set.
    mask->Init();
  }
  int Painted() const {
    int n = 0;
    // Cleared texels carry kClearAlpha, not a painted alpha, so a texel counts as painted only
    // above one half.
    for (int y = 0; y < mask->texture->height(); ++y)
      for (int x = 0; x < mask->texture->width(); ++x) n += mask->texture->GetPixel(x, y).a > 0.5f;
    return n;
  }
};

// Offsets within a disc of radius r.
int DiscTexels(int r) {
  // The rim counts as inside, as it does for the brush: r = 1 gives 5 texels, the centre and its
  // four direct neighbours.
  int n = 0;
  for (int dy = -r; dy <= r; ++dy)
    for (int dx = -r; dx <= r; ++dx) n += dx * dx + dy * dy <= r * r;
  return n;
}

TEST_F(MaskTest, StartsClearedAndPaintsOneDiscAtTheCentre) {
  Make({5, 5, 0});  // its first disc falls outside the letter and is skipped
  ASSERT_EQ(mask->texture->width(), 256);
  ASSERT_EQ(mask->texture->height(), 256);
  EXPECT_EQ(mask->sm->sprite, mask->s);
  EXPECT_EQ(mask->s->pivot, letter->sprite->pivot);
  // With the letter's pivot, texel size and density, the mask sprite spans the same extent around
  // its own origin as the letter does around its.
  EXPECT_EQ(mask->s->pixelsPerUnit, 128);
  EXPECT_EQ(Painted(), 0);
  EXPECT_EQ(mask->texture->rgba()[3], LetterTracerDrawMask::kClearAlpha);
  const auto version = mask->texture->version();
  mask->Drawbrush({0, 0});
  EXPECT_GT(mask->texture->version(), version);  // uploaded
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x) {
      // World (0, 0) lies halfway along bounds from -1 to 1, hence texel 128 of 256; 400 is the
      // square of the brush radius 20.
      const int dx = x - 128, dy = y - 128;
      const Color c = mask->texture->GetPixel(x, y);
      if (dx * dx + dy * dy <= 400) {
        ASSERT_EQ(c, Color::White()) << x << "," << y;
      } else {
        ASSERT_EQ(c.a, FromByte(LetterTracerDrawMask::kClearAlpha)) << x << "," << y;
      }
    }
  mask->Clear();
  EXPECT_EQ(Painted(), 0);
}

TEST_F(MaskTest, TheFirstDiscIsPaintedAtTheMaskObject) {
  Make({0, 0, 0});
  EXPECT_EQ(Painted(), DiscTexels(20));
  // Texel (128, 148) is exactly 20 above the centre, so it is painted only if the rim belongs to
  // the disc.
  EXPECT_EQ(mask->texture->GetPixel(128, 148), Color::White());
}

TEST_F(MaskTest, MapsWorldPointsThroughTheLettersBounds) {
  Make({5, 5, 0});
  // Moved after Init, the letter covers (2, 0) to (4, 2), so the mapping has to read the current
  // bounds. World x 2.5 is a quarter of the way: 0.25 * 256 = 64. At 1.9 the result is -12.8,
  // which truncates to -12 where rounding down would give -13.
  letter->transform().SetPosition({3, 1, 0});  // the mask follows the letter as placed
  struct Case {
    Vec2 world;
    int x, y;
  } cases[] = {{{2, 0}, 0, 0},        {{4, 2}, 256, 256},
               {{3, 1}, 128, 128},    {{2.5f, 1}, 64, 128},
               {{1.9f, 1}, -12, 128}, {{1.99f, 1}, -1, 128}};  // truncated towards zero
  for (const Case& c : cases) {
    auto [x, y] = mask->PixelPosition(c.world, nullptr, {});
    EXPECT_EQ(x, c.x) << c.world.x << "," << c.world.y;
    EXPECT_EQ(y, c.y) << c.world.x << "," << c.world.y;
  }
}

// A letter taller than wide: each side of the mask follows its own side of the letter.
TEST_F(MaskTest, FollowsEachSideOfALetterThatIsNotSquare) {
  Make({5, 5, 0}, 128, 256);
  ASSERT_EQ(mask->texture->width(), 128);
  ASSERT_EQ(mask->texture->height(), 256);
  letter->transform().SetPosition({3, 1, 0});  // over (2.5, 0)..(3.5, 2)
  struct Case {
    Vec2 world;
    int x, y;
  } cases[] = {{{2.5f, 0}, 0, 0},
               {{3.5f, 2}, 128, 256},
               {{3, 1}, 64, 128},
               {{2.75f, 1.5f}, 32, 192},
               {{3.25f, 0.25f}, 96, 32}};
  // Each axis scales by its own side: (2.75, 1.5) is a quarter across and three quarters up,
  // giving 0.25 * 128 = 32 and 0.75 * 256 = 192.
  for (const Case& c : cases) {
    auto [x, y] = mask->PixelPosition(c.world, nullptr, {});
    EXPECT_EQ(x, c.x) << c.world.x << "," << c.world.y;
    EXPECT_EQ(y, c.y) << c.world.x << "," << c.world.y;
  }
  mask->Drawbrush({2.75f, 1.5f});
  EXPECT_EQ(mask->texture->GetPixel(32, 192), Color::White());
  EXPECT_EQ(Painted(), DiscTexels(20));  // the whole disc lies inside
}

TEST_F(MaskTest, BrushTexelsOutsideTheTextureAreSkipped) {
  Make({5, 5, 0});
  struct Case {
    int x, y, expected;
  } cases[] = {{0, 0, 0},     {-5, 128, 0},  {255, 255, 0}, {300, 300, 0},
               {128, -20, 1}, {-21, 128, 0}, {276, 128, 0}, {275, 128, 1}};
  for (const Case& c : cases) {
    // Painted counts the whole texture, so the disc of the previous case has to go first.
    mask->Clear();
    EXPECT_TRUE(mask->DrawBrush(c.x, c.y, Color::White(), *mask->texture, 20));
    // Counts independently how much of the disc overlaps the texture. Centred at x = 275 it
    // reaches column 255 with a single texel; at 276 it stops at column 256, just outside, and
    // nothing may be painted.
    int inside = 0;
    for (int dy = -20; dy <= 20; ++dy)
      for (int dx = -20; dx <= 20; ++dx) {
        const int x = c.x + dx, y = c.y + dy;
        inside += dx * dx + dy * dy <= 400 && x >= 0 && y >= 0 && x < 256 && y < 256;
      }
    if (c.expected == 0 && inside == 0) {
      EXPECT_EQ(Painted(), 0);
    } else {
      EXPECT_EQ(Painted(), inside) << c.x << "," << c.y;
      EXPECT_GT(inside, 0);
    }
  }
}

class StarTest : public testing::EngineTest {
 protected:
  LetterTracerStar* star = nullptr;
  void SetUp() override {
    GameObject* o = engine.CreateObject("Star");
    o->AddComponent<SpriteRenderer>();
    star = o->AddComponent<LetterTracerStar>();
    star->PreparedColor1 = {0, 1, 0, 1};
    // One frame lets the star start up, so each test begins from its resting scale and colour.
    Frames(1);
  }
  float Scale() const { return star->transform().localScale().x; }
};

TEST_F(StarTest, WaitsGrowingAndShrinkingBetweenItsColours) {
  EXPECT_EQ(Scale(), 0.5f);
  EXPECT_EQ(star->spr->color, Color::White());
  star->Prepare();  // its first step runs at once
  Frames(8);        // 0.3 s: the top of the growing phase
  EXPECT_NEAR(Scale(), 1, 0.02f);
  EXPECT_NEAR(star->spr->color.g, 0, 0.05f);  // PreparedColor2, red
  Frames(9);
  EXPECT_NEAR(Scale(), 0.5f, 0.02f);
  Frames(4);
  // Over 0.6 by now, so the check after the next Prepare, one step of nine or about 0.556, can
  // pass only if the phase really began anew.
  const float growing = Scale();
  star->Prepare();  // restarts from the growing phase
  EXPECT_GT(growing, 0.6f);
  EXPECT_NEAR(Scale(), 0.5f + 0.5f * (1.0f / 9), 0.01f);
}

TEST_F(StarTest, APopStopsTheWaitingThenRisesGrowsAndVanishes) {
  star->Prepare();
  Frames(5);
  const Vec3 from = star->transform().position();
  star->Pop();
  EXPECT_TRUE(star->isPopped());
  EXPECT_FALSE(star->waiting());
  EXPECT_EQ(star->spr->color, star->PreparedColor1);
  Frames(30);  // one second of two
  EXPECT_NEAR(Scale(), 1.0f, 0.05f);
  EXPECT_NEAR(star->transform().position().y - from.y, 1.5f, 0.1f);
  EXPECT_NEAR(star->transform().position().x, from.x, 0.1f);  // a small wobble
  // Together with the 30 frames above this makes 61, one more than the two seconds need, so the
  // last step has run and the scale is exactly 0.
  Frames(31);
  EXPECT_EQ(Scale(), 0);
}

class HandleTest : public testing::EngineTest {};

TEST_F(HandleTest, PitchStepsByAHundredthTwentiethWithinOneToOnePointThree) {
  GameObject* o = engine.CreateObject("Handle");
  auto* source = o->AddComponent<AudioSource>();
  auto* drag = o->AddComponent<LetterTracerDrag>();
  // No frame runs in this test, so the handle is initialised by hand, once its audio source is on
  // the object.
  drag->Initialize();
  ASSERT_EQ(drag->audioSource.get(), source);
  struct Case {
    float from;
    bool up;
    // A step is 0.05, held to the range 1 to 1.3: 1.28 would become 1.33 and stops at 1.3, 1.02
    // would become 0.97 and stops at 1.
    float to;
  } cases[] = {{1.28f, true, 1.3f}, {1.02f, false, 1}, {1.1f, true, 1.15f}, {1, false, 1}};
  for (const Case& c : cases) {
    source->SetPitch(c.from);
    c.up ? drag->IncreasePicth() : drag->DecreasePicth();
    EXPECT_NEAR(source->pitch, c.to, 1e-5f) << c.from;
  }
}

TEST_F(HandleTest, ProgressFillsByStepsUpToItsTotal) {
  auto* bar = engine.CreateObject("Bar")->AddComponent<LetterTracerProgress>();
  Frames(1);
  bar->SetTotalProgress(4);
  EXPECT_EQ(bar->Width(), 0);
  for (int i = 0; i < 3; ++i) bar->AddProgress();
  EXPECT_NEAR(bar->Width(), 0.75f, 1e-6f);
  bar->AddProgress();
  // The fifth step goes beyond the total of 4 and must change nothing.
  bar->AddProgress();
  EXPECT_EQ(bar->Progress, 4);
  EXPECT_NEAR(bar->Width(), 1, 1e-6f);
  bar->Reset();
  EXPECT_EQ(bar->Width(), 0);
}

TEST_F(HandleTest, PulseSwellsGentlyAndStopsAtRest) {
  auto* pulse = engine.CreateObject("Letter")->AddComponent<LetterTracerAnimator>();
  Frames(1);
  pulse->Animate();
  // Both start outside the expected range, so the first sample replaces them.
  float low = 2, high = 0;
  for (int i = 0; i < 100; ++i) {
    Frames(1);
    low = std::min(low, pulse->transform().localScale().x);
    high = std::max(high, pulse->transform().localScale().x);
  }
  EXPECT_NEAR(high, 1.05f, 0.005f);
  EXPECT_NEAR(low, 0.95f, 0.005f);
  pulse->Stop();
  // No frame passes after Stop, so the scale has to be reset within the call itself.
  EXPECT_EQ(pulse->transform().localScale(), Vec3::One());
  EXPECT_FALSE(pulse->pulsing());
}

}  // namespace
}  // namespace sprout
