// Camera size and edge placement on screens from 5:4 to beyond 19:9, upright and sideways.
#include <gtest/gtest.h>

#include <memory>

#include "layout/screen_ratio.h"
#include "layout/edge_placers.h"
#include "platform/camera.h"
#include "platform/engine_fixture.h"
#include "platform/sprite.h"
#include "platform/sprite_renderer.h"
#include "platform/texture.h"

namespace sprout {
namespace {

// Gives each layout component a main camera, a screen size and one frame, then reads what it did
// to the camera or to its own object. The components are handed no camera by the tests; they have
// to find the one SetUp creates. That camera stands away from the origin, so a placement that
// ignored its position would miss. The size is set before the first frame, and some tests change
// it later to see the components follow.
class LayoutTest : public testing::EngineTest {
 protected:
  Camera* cam = nullptr;
  void SetUp() override {
    GameObject* o = engine.CreateObject("MainCamera");
    o->transform().SetPosition({0.5f, -0.25f, -10});
    cam = o->AddComponent<Camera>();
  }
};

struct SizeCase {
  int w, h;
  float expected;
};

// LayoutTest is already a gtest Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class CameraSizeByRatio : public LayoutTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(CameraSizeByRatio, FollowsTheReferenceSizes) {
  const SizeCase c = GetParam();
  engine.SetScreenSize(c.w, c.h);
  auto* size = engine.CreateObject("Sizer")->AddComponent<AspectRatioCameraSize>();
  // The three sizes belong to 4:3, 16:9 and 19:9 in that order, and the component works out the
  // size for ratios in between.
  size->Settings = std::make_shared<AspectRatioCameraSettings>(1.5f, 1.68f, 1.9f);
  Frames(1);
  EXPECT_EQ(size->cam.get(), cam) << "takes the main camera";
  EXPECT_NEAR(cam->orthographicSize, c.expected, 1e-4f) << c.w << "x" << c.h;
}

// The ratio is the long side over the short one, so 1080x1920 counts as 16:9. Outside the three
// references the nearest size holds: 1.25 gives 1.5 and 2.22 gives 1.9. Between them it is linear:
// 1400 / 900 = 1.556 lies halfway from 1.333 to 1.778, hence (1.5 + 1.68) / 2 = 1.59.
INSTANTIATE_TEST_SUITE_P(Screens, CameraSizeByRatio,
                         ::testing::Values(SizeCase{1024, 768, 1.5f},    // 4:3
                                           SizeCase{1920, 1080, 1.68f},  // 16:9
                                           SizeCase{1080, 1920, 1.68f},  // the same, upright
                                           SizeCase{2280, 1080, 1.9f},   // 19:9
                                           SizeCase{2400, 1080, 1.9f},   // wider still
                                           SizeCase{1280, 1024, 1.5f},   // narrower than 4:3
                                           // midway between 4:3 and 16:9
                                           SizeCase{1400, 900, 1.59f}));

TEST_F(LayoutTest, WithoutSettingsTheCameraKeepsItsSize) {
  cam->orthographicSize = 3;
  engine.SetScreenSize(1024, 768);
  engine.CreateObject("Sizer")->AddComponent<AspectRatioCameraSize>();
  Frames(1);
  EXPECT_EQ(cam->orthographicSize, 3);
}

TEST_F(LayoutTest, MoveXAndMoveYTakeTheirValueByRatioAndFollowAResize) {
  engine.SetScreenSize(1024, 768);
  GameObject* o = engine.CreateObject("Moved");
  // Starts at 9 on both axes, away from every expected value, so a component that did nothing
  // would show. Each one writes only its own coordinate, which lets both share an object and
  // leaves z at 2.
  o->transform().SetPosition({9, 9, 2});
  auto* mx = o->AddComponent<AspectRatioMoveX>();
  mx->X_4_3 = -1;
  mx->X_16_9 = 0;
  mx->X_19_9 = 3;
  auto* my = o->AddComponent<AspectRatioMoveY>();
  my->Y_4_3 = 1;
  my->Y_16_9 = 2;
  my->Y_19_9 = 2;
  Frames(1);
  EXPECT_FLOAT_EQ(o->transform().position().x, -1);
  EXPECT_FLOAT_EQ(o->transform().position().y, 1);
  EXPECT_FLOAT_EQ(o->transform().position().z, 2);
  engine.SetScreenSize(2280, 1080);
  Frames(1);
  EXPECT_FLOAT_EQ(o->transform().position().x, 3);
  EXPECT_FLOAT_EQ(o->transform().position().y, 2);
}

// Where each placer puts its object, relative to the screen's corners in world units.
struct PlaceCase {
  const char* name;
  // A plain function pointer, so that a table row can choose the component type at run time.
  Component* (*add)(GameObject&);
  float cornerX, cornerY;  // 0 left / bottom, 0.5 centre pixel, 1 right / top
  float dx, dy;            // offset from that point
  // True only for the top-right placer, which leaves z at 3; the other five set it to 0.
  bool keepsZ;
};

// Each instantiation has the same signature, so it fits PlaceCase::add whatever T is.
template <class T>
Component* Add(GameObject& o) {
  return o.AddComponent<T>();
}

class EdgePlacers : public LayoutTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(EdgePlacers, PinTheirObjectToTheirCornerAtTheirOffset) {
  const PlaceCase c = GetParam();
  engine.SetScreenSize(1081, 600);  // odd: the centre is pixel 540
  GameObject* o = engine.CreateObject("Pinned");
  o->transform().SetPosition({0, 0, 3});
  Component* p = c.add(*o);
  // Offsets of 0.3 (right / top) and 0.2 (bottom / left) where the placer has them.
  if (auto* q = dynamic_cast<AspectRatioBottomCenterPlacer*>(p)) q->OffsetBottom = 0.2f;
  // A cast to the wrong type gives null, so a block acts only on its own placer. The offsets are
  // in place before the first frame uses them.
  if (auto* q = dynamic_cast<AspectRatioBottomLeftCornorPlacer*>(p)) {
    q->OffsetLeft = 0.3f;
    q->OffsetBottom = 0.2f;
  }
  if (auto* q = dynamic_cast<AspectRatioBottomRightCornorPlacer*>(p)) {
    q->OffsetRight = 0.3f;
    q->OffsetBottom = 0.2f;
  }
  // Here OffsetBottom is measured down from the top edge: 0.2 gives the dy of -0.2 in the
  // TopCenter row.
  if (auto* q = dynamic_cast<AspectRatioTopCenterPlacer*>(p)) q->OffsetBottom = 0.2f;
  if (auto* q = dynamic_cast<AspectRatioTopLeftCornorPlacer*>(p)) {
    q->OffsetLeft = 0.3f;
    q->OffsetTop = 0.2f;
  }
  // The top-right placer keeps its defaults, 0.8 and 0.8.
  Frames(1);
  // The centre is a whole pixel, 1081 / 2 = 540. Multiplying 0.5 by 1081 would give 540.5 and put
  // the expected point half a pixel off.
  const Vec3 at = cam->ScreenToWorldPoint(
      {c.cornerX == 0.5f ? 540.0f : c.cornerX * 1081.0f, c.cornerY * 600.0f, 0});
  const Vec3 pos = o->transform().position();
  EXPECT_NEAR(pos.x, at.x + c.dx, 1e-4f);
  EXPECT_NEAR(pos.y, at.y + c.dy, 1e-4f);
  EXPECT_FLOAT_EQ(pos.z, c.keepsZ ? 3.0f : 0.0f);

  // A new screen takes effect on the next frame.
  engine.SetScreenSize(600, 1081);
  Frames(1);
  const Vec3 again = cam->ScreenToWorldPoint(
      {c.cornerX == 0.5f ? 300.0f : c.cornerX * 600.0f, c.cornerY * 1081.0f, 0});
  EXPECT_NEAR(o->transform().position().x, again.x + c.dx, 1e-4f);
  EXPECT_NEAR(o->transform().position().y, again.y + c.dy, 1e-4f);
}

// Offsets point into the screen, so dx is negative at the right edge and dy at the top.
INSTANTIATE_TEST_SUITE_P(
    Corners, EdgePlacers,
    ::testing::Values(
        PlaceCase{"BottomCenter", Add<AspectRatioBottomCenterPlacer>, 0.5f, 0, 0, 0.2f, false},
        PlaceCase{"BottomLeft", Add<AspectRatioBottomLeftCornorPlacer>, 0, 0, 0.3f, 0.2f, false},
        PlaceCase{"BottomRight", Add<AspectRatioBottomRightCornorPlacer>, 1, 0, -0.3f, 0.2f, false},
        PlaceCase{"TopCenter", Add<AspectRatioTopCenterPlacer>, 0.5f, 1, 0, -0.2f, false},
        PlaceCase{"TopLeft", Add<AspectRatioTopLeftCornorPlacer>, 0, 1, 0.3f, -0.2f, false},
        PlaceCase{"TopRight", Add<AspectRatioTopRightCornorPlacer>, 1, 1, -0.8f, -0.8f, true}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(LayoutTest, TheTopStretchSpansTheScreenWithItsTopOnTheTopEdge) {
  engine.SetScreenSize(1600, 800);
  GameObject* o = engine.CreateObject("Bar");
  auto* r = o->AddComponent<SpriteRenderer>();
  // A 200 x 50 pixel sprite pivoted at its bottom-left quarter point, 100 pixels a unit.
  auto tex = Texture::Create(200, 50);
  // The sprite measures 2 x 0.5 units with its pivot 0.5 from the left and 0.125 from the bottom.
  // The object's position is therefore not the middle of the bar, and the checks use the drawn
  // bounds: the width has to be stretched to the view's, while the height of 0.5 is already right.
  r->sprite = Sprite::Create(tex, Rect{0, 0, 200, 50}, {0.25f, 0.25f}, 100);
  auto* bar = o->AddComponent<AspectRatioTopStretch>();
  bar->height = 0.5f;
  Frames(1);
  const Rect view = cam->ViewRect();
  const Rect drawn = r->bounds();
  EXPECT_NEAR(drawn.x, view.x, 1e-4f);
  EXPECT_NEAR(drawn.width, view.width, 1e-4f);
  EXPECT_NEAR(drawn.y + drawn.height, view.y + view.height, 1e-4f);
  EXPECT_NEAR(drawn.height, 0.5f, 1e-4f);
}

}  // namespace
}  // namespace sprout
