/*
 * Exercises the touch queries, shuffles, angle and texture helpers, child searches and animation
 * sequences of Utils. The touch tests feed raw finger or mouse events to the engine's input state,
 * run a frame so that they become touches with a phase, and then query. The shuffle tests reseed
 * the shared random source where they need repeatable draws. The animation tests build on the
 * scene fixture and start sequences on a host component, whose progress depends on the frame time.
 */
#include "board/utils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "platform/camera.h"
#include "platform/engine_fixture.h"
#include "platform/game_object.h"
#include "platform/physics2d.h"
#include "platform/renderer.h"
#include "platform/sprite.h"
#include "platform/texture.h"

namespace sprout {
namespace {

// An 800 x 800 pixel screen seeing world x and y in [-4, 4]: 100 pixels a world unit, the world
// origin at pixel (400, 400). `button` is a 2 x 2 box at the origin; `cover` a 1 x 1 box drawn
// above it at (0.75, 0.75); `other` a 1 x 1 box at (3, 0).
class TouchTest : public testing::EngineTest {
 protected:
  // InputPosition converts a screen point with no depth, so the world points it reports carry the
  // camera's z. World() uses this constant to build matching expectations.
  static constexpr float kCameraZ = -10;
  Camera* camera = nullptr;
  BoxCollider2D* button = nullptr;
  BoxCollider2D* cover = nullptr;
  BoxCollider2D* other = nullptr;

  // An orthographic size of 4 is half the visible height, so 800 pixels cover 8 world units. Px()
  // relies on this ratio and on the camera standing at x and y 0; change one and the other must
  // follow.
  void SetUp() override {
    engine.SetScreenSize(800, 800);
    GameObject* cam = engine.CreateObject("Main Camera");
    cam->transform().SetPosition({0, 0, kCameraZ});
    camera = cam->AddComponent<Camera>();
    camera->orthographicSize = 4;
    button = Box("button", {0, 0}, {2, 2});
    cover = Box("cover", {0.75f, 0.75f}, {1, 1});
    // The cover spans 0.25 to 1.25 on both axes and the button -1 to 1, so they overlap from 0.25
    // to 1. The higher order makes the cover win there, while points such as (0.5, -0.5) still
    // reach the button.
    cover->gameObject().AddComponent<SortingGroup>()->sortingOrder = 5;
    other = Box("other", {3, 0}, {1, 1});
  }
  BoxCollider2D* Box(const char* name, Vec2 at, Vec2 size) {
    GameObject* o = engine.CreateObject(name);
    o->transform().SetPosition(Vec3(at));
    auto* box = o->AddComponent<BoxCollider2D>();
    box->size = size;
    return box;
  }
  // Pixel position of a world point.
  static Vec2 Px(float x, float y) { return {400 + 100 * x, 400 + 100 * y}; }
  // The world point the helpers report for a world point touched on screen.
  static Vec3 World(float x, float y) { return {x, y, kCameraZ}; }
  InputState& in() { return engine.input(); }
};

TEST_F(TouchTest, NothingIsPressedOrPositionedWithoutATouch) {
  Frames(1);
  // Filled with stray values on purpose: a failed InputDown must overwrite the caller's touch with
  // a default one, not leave the old finger in it.
  Touch t{7, {1, 2}, {3, 4}, TouchPhase::Moved};
  EXPECT_FALSE(Utils::InputDown(button, t));
  EXPECT_EQ(t.fingerId, 0);
  EXPECT_EQ(t.position, Vec2{});
  EXPECT_EQ(t.deltaPosition, Vec2{});
  EXPECT_EQ(t.phase, Touch{}.phase);
  EXPECT_FALSE(Utils::InputPressed(t));
  EXPECT_FALSE(Utils::InputUp(t));
  EXPECT_EQ(Utils::InputPosition(t), Vec3{});
  EXPECT_FALSE(Utils::InputDown());
  EXPECT_FALSE(Utils::InputUp());
  EXPECT_FALSE(Utils::InputPressed());
  EXPECT_EQ(Utils::InputPosition(), Vec3{});
  EXPECT_FALSE(Utils::GetTouch(button).has_value());
  EXPECT_FALSE(Utils::InputCollide(button));
  EXPECT_TRUE(Utils::MultipleInputPressed(button).empty());
  EXPECT_EQ(Utils::InputDrag(), Vec2{});
  EXPECT_EQ(Utils::InputDrag(button), Vec2{});
}

// Each case replays its events one frame at a time and asks once, after the last frame. Only a
// touch in its first frame counts, so a case with two feeds shows that an older touch is refused
// even when it lies on the button.
TEST_F(TouchTest, InputDownReportsOnlyTouchesThatBeginOnTheColliderItself) {
  using Feed = std::function<void(InputState&)>;
  struct Case {
    const char* name;
    std::vector<Feed> frames;  // raw events before each frame; InputDown is asked after the last
    bool pressed;
    int fingerId;
  };
  const Case cases[] = {
      {"one finger inside", {[](InputState& i) { i.FingerDown(3, Px(0.5f, -0.5f)); }}, true, 3},
      {"one finger outside", {[](InputState& i) { i.FingerDown(3, Px(2, 2)); }}, false, 0},
      {"on another collider", {[](InputState& i) { i.FingerDown(3, Px(3, 0)); }}, false, 0},
      {"on the collider drawn above it",
       {[](InputState& i) { i.FingerDown(3, Px(0.75f, 0.75f)); }},
       false,
       0},
      {"two fingers, the later index wins",
       {[](InputState& i) {
         i.FingerDown(1, Px(-0.5f, 0));
         i.FingerDown(2, Px(0.5f, 0));
       }},
       true,
       2},
      {"two fingers, by index not by id",
       {[](InputState& i) {
         // Finger 9 lands first and takes index 0, finger 4 index 1. The expected 4 shows that the
         // later index decides, not the larger id.
         i.FingerDown(9, Px(-0.5f, 0));
         i.FingerDown(4, Px(0.5f, 0));
       }},
       true,
       4},
      {"a later finger outside does not hide an earlier one inside",
       {[](InputState& i) {
         i.FingerDown(1, Px(0, 0));
         i.FingerDown(2, Px(-3, 0));
       }},
       true,
       1},
      {"began outside, then moved in",
       {[](InputState& i) { i.FingerDown(5, Px(-3, 0)); },
        [](InputState& i) { i.FingerMove(5, Px(0, 0)); }},
       false,
       0},
      {"held inside since the previous frame",
       {[](InputState& i) { i.FingerDown(5, Px(0, 0)); }, [](InputState&) {}},
       false,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops the fingers the previous case left down; the frame after it lets the input settle
    // before new events arrive.
    in().Clear();
    Frames(1);
    for (const Feed& feed : c.frames) {
      feed(in());
      Frames(1);
    }
    Touch t;
    EXPECT_EQ(Utils::InputDown(button, t), c.pressed);
    EXPECT_EQ(t.fingerId, c.fingerId);
    // Holds for the misses too, because a default touch also has the phase Began. The phase alone
    // therefore can't tell a hit from a miss; the return value has to be used.
    EXPECT_EQ(t.phase, TouchPhase::Began);
  }
}

// The touch is taken once by InputDown and then passed to the other queries, which look up the
// finger by its id in the current frame. Finger 7 stays down as touch 0 to show what is reported
// once finger 8 is gone.
TEST_F(TouchTest, AKeptTouchFollowsItsFingerUntilItIsLifted) {
  in().FingerDown(7, Px(-3, 2));  // another finger, held throughout: touch 0
  in().FingerDown(8, Px(0.5f, -0.5f));
  Frames(1);
  Touch t;
  ASSERT_TRUE(Utils::InputDown(button, t));
  ASSERT_EQ(t.fingerId, 8);

  struct Step {
    std::function<void(InputState&)> feed;
    bool pressed, up;
    Vec3 position;
  };
  // Moving to (2, 1) leaves the button, yet the touch stays pressed: after the press the collider
  // no longer matters. A lifted finger is still listed for one frame, at its last point; after
  // that InputPosition falls back to touch 0, and to zero when no touch is left.
  const Step steps[] = {
      {[](InputState&) {}, true, false, World(0.5f, -0.5f)},                         // stationary
      {[](InputState& i) { i.FingerMove(8, Px(2, 1)); }, true, false, World(2, 1)},  // moved off
      {[](InputState& i) { i.FingerUp(8); }, false, true, World(2, 1)},              // ended
      {[](InputState&) {}, false, false, World(-3, 2)},  // gone: touch 0's point
      {[](InputState& i) { i.FingerUp(7); }, false, false, World(-3, 2)},
      {[](InputState&) {}, false, false, Vec3{}},  // no touch left at all
  };
  int frame = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE("step " + std::to_string(++frame));
    s.feed(in());
    Frames(1);
    EXPECT_EQ(Utils::InputPressed(t), s.pressed);
    EXPECT_EQ(Utils::InputUp(t), s.up);
    EXPECT_EQ(Utils::InputPosition(t), s.position);
  }
}

// A cancelled touch must end a drag like a lift does, in both the form that follows a kept touch
// and the form that looks at touch 0.
TEST_F(TouchTest, ACancelledTouchCountsAsLifted) {
  in().FingerDown(2, Px(0, 0));
  Frames(1);
  Touch t;
  ASSERT_TRUE(Utils::InputDown(button, t));
  in().FingerUp(2, /*cancelled=*/true);
  Frames(1);
  EXPECT_TRUE(Utils::InputUp(t));
  EXPECT_TRUE(Utils::InputUp());
  EXPECT_FALSE(Utils::InputPressed(t));
}

TEST_F(TouchTest, TheFirstTouchFormsFollowTouchZeroThroughItsPhases) {
  struct Step {
    std::function<void(InputState&)> feed;
    bool down, pressed, up;
  };
  // The forms without arguments see touch 0 alone. Finger 6 lands in the second step but is touch
  // 1, so InputDown stays false. When finger 4 has gone, finger 6 moves up to index 0 and reads as
  // pressed, not as newly down.
  const Step steps[] = {
      {[](InputState& i) { i.FingerDown(4, Px(1, 1)); }, true, false, false},
      {[](InputState& i) { i.FingerDown(6, Px(-1, -1)); }, false, true, false},  // stationary
      {[](InputState& i) { i.FingerMove(4, Px(1, 2)); }, false, true, false},
      {[](InputState& i) { i.FingerUp(4); }, false, false, true},
      {[](InputState&) {}, false, true, false},  // finger 6 is touch 0 now
  };
  int frame = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE("step " + std::to_string(++frame));
    s.feed(in());
    Frames(1);
    EXPECT_EQ(Utils::InputDown(), s.down);
    EXPECT_EQ(Utils::InputPressed(), s.pressed);
    EXPECT_EQ(Utils::InputUp(), s.up);
  }
  EXPECT_EQ(Utils::InputPosition(), World(-1, -1));
}

TEST_F(TouchTest, ColliderQueriesOverSeveralTouches) {
  in().FingerDown(1, Px(-3, 0));          // outside
  in().FingerDown(2, Px(-0.5f, 0));       // on the button, will stay
  in().FingerDown(3, Px(-0.75f, -0.5f));  // on the button, will move
  in().FingerDown(4, Px(0.5f, -0.5f));    // on the button, will be lifted
  Frames(1);
  // The second frame sets the phases apart: finger 2 is stationary, finger 3 moved by 25 pixels,
  // finger 4 ended.
  in().FingerMove(3, Px(-0.5f, -0.5f));
  in().FingerUp(4);
  Frames(1);

  std::optional<Touch> first = Utils::GetTouch(button);
  ASSERT_TRUE(first.has_value());
  // Fingers 2 and 3 are both on the button; the one with the lower index is returned.
  EXPECT_EQ(first->fingerId, 2);
  EXPECT_FALSE(Utils::InputCollide(button));  // touch 0 is outside
  // The ended finger 4 is left out, the stationary and the moved one are both listed in index
  // order. Unlike InputPosition, these points have z 0.
  EXPECT_EQ(Utils::MultipleInputPressed(button),
            (std::vector<Vec3>{{-0.5f, 0, 0}, {-0.5f, -0.5f, 0}}));
  // Position changes go through the position conversion, like the screen point they are not.
  Vec2 moved = camera->ScreenToWorldPoint(Vec3(Vec2{25, 0})).xy();
  EXPECT_EQ(Utils::InputDrag(button), moved);
  EXPECT_EQ(Utils::InputDrag(), Vec2{});  // touch 0 did not move
  EXPECT_EQ(Utils::InputDrag(other), Vec2{});
}

TEST_F(TouchTest, WithoutACameraNothingIsHit) {
  // Finding what lies under a finger needs a camera, so the collider form fails. The plain
  // InputDown reads just the phase of touch 0 and still answers true, while the position falls
  // back to zero.
  engine.DestroyImmediate(&camera->gameObject());
  in().FingerDown(1, Px(0, 0));
  Frames(1);
  Touch t;
  EXPECT_FALSE(Utils::InputDown(button, t));
  EXPECT_TRUE(Utils::InputDown());
  EXPECT_EQ(Utils::InputPosition(), Vec3{});
}

TEST_F(TouchTest, MouseFormsUseButtonOne) {
  // The pointer moves before the button goes down, so the press lands on the origin. That point is
  // on the button and clear of the cover, which begins at 0.25.
  in().MouseMove(Px(0, 0));
  in().MouseButton(1, true);
  Frames(1);
  EXPECT_TRUE(Utils::InputDownMouse(button));
  EXPECT_FALSE(Utils::InputDownMouse(other));
  EXPECT_TRUE(Utils::InputPressedMouse());
  in().MouseButton(1, false);
  Frames(1);
  EXPECT_FALSE(Utils::InputDownMouse(button));
  EXPECT_TRUE(Utils::InputUpMouse());
  EXPECT_FALSE(Utils::InputPressedMouse());
}

// --- Shuffles ------------------------------------------------------------------------------------

TEST(UtilsShuffle, ShortListsStayAsTheyAre) {
  std::vector<int> none;
  std::vector<std::string> one{"only"};
  // Comparing addresses checks that the list itself is returned and not a copy, which lets a call
  // be used inside an expression.
  EXPECT_EQ(&Utils::Shuffle(none), &none);
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(&Utils::Shuffle(one), &one);
  EXPECT_EQ(one, std::vector<std::string>{"only"});
}

TEST(UtilsShuffle, DrawsForwardFromTheSharedSource) {
  // Forward Fisher-Yates: position i takes the item at a draw in [i, count), i ascending.
  Random::InitState(2024);
  std::vector<int> shuffled{0, 1, 2, 3, 4, 5, 6, 7};
  Utils::Shuffle(shuffled);
  Random::InitState(2024);
  std::vector<int> expected{0, 1, 2, 3, 4, 5, 6, 7};
  // Repeats the algorithm from the same seed. The match needs the same number of draws in the same
  // order: seven for eight items, as the last position has no choice left. An extra draw would
  // shift everything that later reads the shared source.
  for (int i = 0; i < 7; ++i) std::swap(expected[i], expected[Random::Range(i, 8)]);
  EXPECT_EQ(shuffled, expected);
}

TEST(UtilsShuffle, EveryOrderOfThreeIsEquallyLikely) {
  // The fixed seed makes the counts the same on every run, so the bounds below can't fail by
  // chance.
  Random::InitState(7);
  std::map<std::vector<std::string>, int> seen;
  for (int n = 0; n < 6000; ++n) {
    std::vector<std::string> v{"a", "b", "c"};
    ++seen[Utils::Shuffle(v)];
  }
  // The map holds just the orders that occurred, so a missing one would go unnoticed in the loop
  // below without this check.
  ASSERT_EQ(seen.size(), 6u);
  // 1000 expected each; a biased shuffle (draws over the whole list) gives about 889 or 1111.
  for (const auto& [order, count] : seen) {
    // The spread of a fair count is about 29 (the root of 6000 x 1/6 x 5/6), so a margin of 80
    // leaves room for it and still excludes 889 and 1111.
    EXPECT_GT(count, 920);
    EXPECT_LT(count, 1080);
  }
}

TEST(UtilsShuffle, IntegerArraysBecomeOneSingleCycle) {
  // Integer spans follow a stricter rule than lists: no item may keep its place. Two items can
  // then only swap, whatever is drawn, and repeating the check covers many draws.
  for (int n = 0; n < 50; ++n) {
    int two[] = {1, 2};
    Utils::Shuffle(two);
    EXPECT_EQ(two[0], 2);
    EXPECT_EQ(two[1], 1);

    std::vector<int> v{0, 1, 2, 3, 4, 5};
    // The explicit span picks the integer form; passing the vector itself would select the list
    // form, which may leave items in place.
    Utils::Shuffle(std::span<int>(v));
    // Treats each value as the index to visit next. A single cycle returns to 0 after exactly six
    // steps, while {1, 0, ...} would return after two. The length limit ends the walk if a faulty
    // result never leads back to 0.
    int at = 0, length = 0;
    do {
      at = v[static_cast<std::size_t>(at)];
      ++length;
    } while (at != 0 && length <= 6);
    EXPECT_EQ(length, 6) << "following the permutation from 0 must visit every item";
  }
  int one[] = {9};
  Utils::Shuffle(one);
  EXPECT_EQ(one[0], 9);
  Utils::Shuffle(std::span<int>{});
}

// --- Geometry and scene --------------------------------------------------------------------------

TEST(UtilsAngles, ConvertToAngle180) {
  // Both 180 and -180 come back unchanged, so the two ends of the range are kept apart, and 540
  // and -540 land on the end with their own sign. Inputs more than one turn away, such as 720, are
  // reduced as well.
  const std::pair<float, float> cases[] = {{540, 180},   {-190, 170}, {181, -179},  {180, 180},
                                           {-180, -180}, {720, 0},    {-540, -180}, {361, 1},
                                           {-45, -45},   {0, 0}};
  for (auto [input, expected] : cases)
    EXPECT_FLOAT_EQ(Utils::ConvertToAngle180(input), expected) << "input " << input;
}

TEST(UtilsTextures, GetPivotIsAFractionOfTheRect) {
  auto texture = Texture::Create(64, 32);
  // The rect starts at (16, 8), away from the texture's corner, so a pivot measured from the
  // texture or divided by its size would not give 0.75 and 0.25.
  auto sub = Sprite::Create(texture, Rect{16, 8, 32, 16}, {0.75f, 0.25f});
  EXPECT_EQ(Utils::GetPivot(*sub), (Vec2{0.75f, 0.25f}));
  Sprite whole;
  whole.rect = {0, 0, 64, 32};
  whole.pivot = {16, 24};  // in pixels from the rect's corner
  EXPECT_EQ(Utils::GetPivot(whole), (Vec2{0.25f, 0.75f}));
}

TEST(UtilsTextures, ScaleTextureSamplesEachPixelAtItsCornerFraction) {
  // Red grows to the right, green upwards.
  auto source = Texture::Create(2, 2);
  // Pixels are listed row by row from y 0, so the second entry is the red texel at (1, 0) and the
  // third the green one at (0, 1).
  source->SetPixels(std::vector<Color>{{0, 0, 0, 1}, {1, 0, 0, 1}, {0, 1, 0, 1}, {1, 1, 0, 1}});
  auto scaled = Utils::ScaleTexture(*source, 4, 3);
  ASSERT_NE(scaled, nullptr);
  EXPECT_EQ(scaled->width(), 4);
  EXPECT_EQ(scaled->height(), 3);
  EXPECT_GT(scaled->version(), Texture::Create(1, 1)->version()) << "the texels were applied";
  // Samples at u = 0, 1/4, 1/2, 3/4 and v = 0, 1/3, 2/3 of a two-texel source.
  const std::uint8_t red[] = {0, 0, 128, 255};
  // Texel centres lie at 1/4 and 3/4, with the edge value held outside them. At v = 1/3 the sample
  // is (1/3 - 1/4) / (1/2) = 1/6 of the way, which is 42.5 of 255 and rounds to 43; at 2/3 it is
  // 5/6, giving 213.
  const std::uint8_t green[] = {0, 43, 213};
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) {
      SCOPED_TRACE("pixel " + std::to_string(x) + ", " + std::to_string(y));
      Color c = scaled->GetPixel(x, y);
      EXPECT_EQ(ToByte(c.r), red[x]);
      EXPECT_EQ(ToByte(c.g), green[y]);
      EXPECT_EQ(ToByte(c.a), 255);
    }
  EXPECT_EQ(Utils::ScaleTexture(*source, 0, 3), nullptr);
}

class SceneHelpersTest : public testing::EngineTest {
 protected:
  GameObject* Make(const char* name, GameObject* parent = nullptr) {
    return engine.CreateObject(name, parent ? &parent->transform() : nullptr);
  }
  // How far the world rotation about z is from `degrees`, the short way round.
  static float OffBy(const Transform& t, float degrees) {
    // Wrapping the difference matters because one rotation has several readings: 315 against -45
    // differs by 360, which wraps to 0.
    return std::fabs(Utils::ConvertToAngle180(t.eulerAngles().z - degrees));
  }
};

TEST_F(SceneHelpersTest, LookAt2DTurnsTheWorldRotationAboutZ) {
  GameObject* parent = Make("parent");
  // With a turned parent, a helper that set the local rotation instead of the world one would be
  // 45 degrees off.
  parent->transform().SetEulerAngles({0, 0, 45});
  Transform& t = Make("arrow", parent)->transform();
  t.SetPosition({1, 1, 0});
  // The arrow stands at (1, 1), so (1, 3) is straight up and (2, 0) down to the right. The depth
  // of 5 in the second point must not affect the angle.
  const std::pair<Vec3, float> cases[] = {
      {{1, 3, 0}, 90}, {{0, 1, 5}, 180}, {{2, 0, 0}, -45}, {{4, 1, 0}, 0}};
  for (auto [point, angle] : cases) {
    Utils::LookAt2D(t, point);
    EXPECT_LT(OffBy(t, angle), 1e-3f) << "towards " << point.x << ", " << point.y;
  }
  t.SetEulerAngles({0, 0, 30});
  Utils::LookAt2D(t, t.position());  // no direction: left as it is
  EXPECT_LT(OffBy(t, 30), 1e-3f);

  Utils::LookAt2DDirection(t, {0, -2, 0});
  EXPECT_LT(OffBy(t, -90), 1e-3f);
  // A zero direction turns the object to angle 0, whereas LookAt2D towards its own position leaves
  // the rotation alone.
  Utils::LookAt2DDirection(t, {});
  EXPECT_LT(OffBy(t, 0), 1e-3f);
}

// Notes the name its object carries when it is destroyed.
class NameAtDestroy : public Component {
  SPROUT_COMPONENT(NameAtDestroy)
 public:
  // Borrowed from the test. It must be set before the object is destroyed, since OnDestroy uses it
  // without a check, and the list must outlive the object.
  std::vector<std::string>* names = nullptr;

 protected:
  void OnDestroy() override { names->push_back(gameObject().name); }
};

TEST_F(SceneHelpersTest, ClearChildsRemovesEveryChildBeforeItReturns) {
  GameObject* holder = Make("holder");
  std::vector<std::string> names;
  GameObject* last = nullptr;
  for (const char* n : {"digit 1", "digit 2", "carry"}) {
    last = Make(n, holder);
    last->AddComponent<NameAtDestroy>()->names = &names;
  }
  Make("mark", last);  // a grandchild goes with its parent
  GameObject* sibling = Make("sibling");
  const std::size_t before = engine.objectCount();

  Utils::ClearChilds(holder->transform());
  EXPECT_EQ(holder->transform().childCount(), 0);
  // Three children and the grandchild "mark" make four.
  EXPECT_EQ(engine.objectCount(), before - 4);  // gone now, not at the end of the frame
  // Each child has been renamed by the time it is destroyed, so its old name is already free. The
  // grandchild carries no recorder and adds no entry.
  EXPECT_EQ(names, (std::vector<std::string>{"ClearChilds", "ClearChilds", "ClearChilds"}));

  Utils::ClearChilds(holder->transform());  // nothing left: nothing happens
  EXPECT_EQ(engine.objectCount(), before - 4);
  EXPECT_EQ(sibling->name, "sibling");
  EXPECT_EQ(holder->name, "holder");
}

TEST_F(SceneHelpersTest, GetChildByNameSearchesDepthFirstThroughInactiveObjects) {
  GameObject* root = Make("root");
  GameObject* a = Make("a", root);
  GameObject* hidden = Make("hidden", a);
  GameObject* deep = Make("target", hidden);
  GameObject* b = Make("b", root);
  // This one is nearer to the root but comes after "a", so a breadth-first search would return it
  // instead of the deeper one.
  Make("target", root);
  hidden->SetActive(false);
  b->SetActive(false);
  // The root itself can match, and a name has to match whole: "tar" does not find "target", and an
  // empty name finds nothing.
  const std::pair<const char*, GameObject*> cases[] = {
      {"root", root}, {"target", deep},    {"b", b}, {"hidden", hidden}, {"tar", nullptr},
      {"", nullptr},  {"missing", nullptr}};
  for (auto [name, expected] : cases) {
    Transform* found = Utils::GetChildByName(root->transform(), name);
    EXPECT_EQ(found ? &found->gameObject() : nullptr, expected) << "name '" << name << "'";
  }
}

// --- Animations ----------------------------------------------------------------------------------

// Owns the animation sequences under test.
class Host : public Component {
  SPROUT_COMPONENT(Host)
};

class AnimationTest : public SceneHelpersTest {
 protected:
  Host* host = nullptr;
  void SetUp() override {
    host = Make("host")->AddComponent<Host>();
    Frames(1);  // so that the frame time is 1/30 s when a sequence starts
  }
};

TEST_F(AnimationTest, ScaleAnimationStepsAtOnceAndEndsOnTheTarget) {
  Transform& t = Make("tile")->transform();
  // The first step runs inside StartSequence. One frame is 1/30 s of 0.1 s, a third of the way: x
  // goes from 0.7 to 0.7 - 0.6 / 3 = 0.5, and to 0.3 a frame later.
  SequenceHandle h =
      host->StartSequence(ScaleAnimation(&t, {0.7f, 1.1f, 1}, {0.1f, 0.2f, 1}, 0.1f));
  EXPECT_NEAR(t.localScale().x, 0.5f, 1e-4f);  // a third of the way, before any further frame
  EXPECT_NEAR(t.localScale().y, 0.8f, 1e-4f);
  Frames(1);
  EXPECT_NEAR(t.localScale().x, 0.3f, 1e-4f);
  Frames(4);
  // Exactly the target, which interpolating to the end would miss by a rounding step here.
  EXPECT_EQ(t.localScale(), (Vec3{0.1f, 0.2f, 1}));
  EXPECT_FALSE(host->IsRunning(h));
}

TEST_F(AnimationTest, TransformAnimationMovesInTheWorldAndEndsOnTheTargets) {
  // The parent is moved and turned so that world and local values differ: a position written as
  // local would show up near x 10.
  GameObject* parent = Make("parent");
  parent->transform().SetPosition({10, 0, 0});
  parent->transform().SetEulerAngles({0, 0, 30});
  Transform& t = Make("tile", parent)->transform();
  const Quat from = Quat::Euler(0, 0, 0), to = Quat::Euler(0, 0, 90);
  SequenceHandle h = host->StartSequence(TransformAnimation(
      &t, {0, 0, 0}, {3, 0, 0}, {1.7f, 1.7f, 1.7f}, {0.7f, 0.7f, 0.7f}, from, to, 0.1f));
  EXPECT_NEAR(t.position().x, 1, 1e-4f);
  // The expected angle comes from Nlerp, because normalised interpolation is not linear in the
  // angle: a third of the way to 90 gives about 29.3 degrees, not 30.
  EXPECT_LT(OffBy(t, Nlerp(from, to, 1.0f / 3).EulerAngles().z), 1e-3f);
  EXPECT_NEAR(t.localScale().x, 1.7f - 1.0f / 3, 1e-4f);
  Frames(5);
  EXPECT_FALSE(host->IsRunning(h));
  EXPECT_NEAR(t.position().x, 3, 1e-4f);
  EXPECT_NEAR(t.position().y, 0, 1e-4f);
  EXPECT_LT(OffBy(t, 90), 1e-3f);
  EXPECT_EQ(t.localScale(), (Vec3{0.7f, 0.7f, 0.7f}));
}

TEST_F(AnimationTest, AnAnimatedObjectDestroyedMidwayEndsTheAnimation) {
  GameObject* tile = Make("tile");
  SequenceHandle h =
      host->StartSequence(ScaleAnimation(&tile->transform(), {1, 1, 1}, {2, 2, 2}, 1.0f));
  // The animation lasts a second, so it is still far from done when its object goes. The frames
  // after the destruction give the sequence the step in which it has to notice and stop.
  Frames(2);
  engine.DestroyImmediate(tile);
  Frames(2);
  EXPECT_FALSE(host->IsRunning(h));
}

}  // namespace
}  // namespace sprout
