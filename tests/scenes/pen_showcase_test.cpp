// The pen showcase: taps on the posing pen walk through every pose, taps on the other pen
// through every mood, each shown alone and named on the caption, both pens in view.
#include "scenes/pen_showcase.h"

#include <gtest/gtest.h>

#include <string>

#include "content/text_label.h"
#include "layout/debug_text.h"
#include "mascot/pen_body.h"
#include "mascot/pen_pose_manager.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/sprite_renderer.h"
#include "scenes/finger.h"
#include "scenes/scene_catalog.h"

namespace sprout {
namespace {

// Loads the showcase scene into an engine of its own for each test and runs three frames before
// looking up the PenShowcase, whose pens and caption the tests then read. Each test checks what is
// shown first and taps afterwards, so the starting pose and mood are covered without a tap.
struct ShowcaseScene {
  Engine engine;
  PenShowcase* show = nullptr;
  explicit ShowcaseScene(int w = 1280, int h = 720) {
    RegisterScenes();
    DebugText::instance = nullptr;
    engine.SetScreenSize(w, h);
    // A fatal ASSERT cannot be used in a constructor, so a failed load is only recorded here.
    EXPECT_TRUE(engine.LoadSceneNow("PenShowcase_a"));
    for (int i = 0; i < 3; ++i) engine.Frame(1.0 / 30.0);
    show = engine.FindObjectOfType<PenShowcase>();
  }
  // Runs before the engine member is destroyed, so the static pointer is already null while the
  // scene goes down.
  ~ShowcaseScene() { DebugText::instance = nullptr; }
  std::string Caption() const { return show->caption->txt->text; }
};

// The poses that are active (exactly one is expected).
std::vector<PenPose*> Shown(const PenPoseManager& m) {
  std::vector<PenPose*> out;
  for (const auto& p : m.poses)
    if (p && p->gameObject().activeSelf()) out.push_back(p);
  return out;
}

TEST(PenShowcase, TapsOnThePosingPenShowEachPoseInTurnAloneOnTheBody) {
  ShowcaseScene s;
  // Stops here if a part is absent, since everything below dereferences these pointers.
  ASSERT_TRUE(s.show && s.show->poses && s.show->moods && s.show->caption);
  PenPoseManager& m = *s.show->poses;
  ASSERT_EQ(m.poses.size(), 7u);
  testing::Finger finger(s.engine);
  const Vec3 pen = m.transform().position() + Vec3{0, 0.9f, 0};
  // Eight passes over seven poses: at k = 7 the expected type is 7 % 7 = 0, which proves that the
  // tap after the last pose returns to the first. The tap closing each pass makes eight in all.
  for (int k = 0; k <= 7; ++k) {
    const auto type = static_cast<PenPoseType>(k % 7);
    SCOPED_TRACE(EnumName(type));
    const auto shown = Shown(m);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->type, type);
    EXPECT_EQ(m.body->currentPose.get(), shown[0]);
    // Its face and arms stand on the body's mounts.
    EXPECT_LT(
        Distance(shown[0]->Face->transform().position(), m.body->FaceMount->transform().position()),
        1e-4f);
    ASSERT_TRUE(shown[0]->ArmRight) << "a pose with one arm gets a mirrored right one";
    EXPECT_LT(Distance(shown[0]->ArmRight->transform().position(),
                       m.body->RightArmMount->transform().position()),
              1e-4f);
    // A negative x scale is what mirrors the right arm; the left one keeps a positive scale.
    EXPECT_LT(shown[0]->ArmRight->transform().lossyScale().x, 0);
    EXPECT_GT(shown[0]->ArmLeft->transform().lossyScale().x, 0);
    EXPECT_NE(s.Caption().find("pose " + EnumName(type)), std::string::npos) << s.Caption();
    finger.Tap(pen);
  }
  EXPECT_EQ(s.show->taps, 8);
  EXPECT_EQ(s.show->mood, Mood::idle) << "the other pen keeps its mood";
}

TEST(PenShowcase, TapsOnTheOtherPenShowOneGroupOfFacesPerMood) {
  ShowcaseScene s;
  Pen& pen = *s.show->moods;
  testing::Finger finger(s.engine);
  const Vec3 at = pen.transform().position() + Vec3{0, 0.9f, 0};
  // Five passes over four moods, so k = 4 expects mood 0 again.
  for (int k = 0; k <= 4; ++k) {
    const auto mood = static_cast<Mood>(k % 4);
    SCOPED_TRACE(EnumName(mood));
    // The order must follow the values of Mood, because the index g is compared with k % 4 below.
    const std::vector<Ref<GameObject>>* groups[] = {&pen.idleFaces, &pen.amazedFaces,
                                                    &pen.angryFaces, &pen.happyFaces};
    for (int g = 0; g < 4; ++g)
      for (const auto& o : *groups[g]) EXPECT_EQ(o->activeSelf(), g == k % 4);
    EXPECT_NE(s.Caption().find("mood " + EnumName(mood)), std::string::npos) << s.Caption();
    finger.Tap(at);
  }
  EXPECT_EQ(s.show->pose, PenPoseType::Idle);
}

// Both pens, in every pose and mood, and the caption lie inside the view on every screen.
TEST(PenShowcase, EverythingShownLiesInView) {
  for (auto [w, h] : {std::pair{1024, 768}, {1280, 720}, {1520, 720}, {720, 1280}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    ShowcaseScene s(w, h);
    testing::Finger finger(s.engine);
    const Rect view = Camera::main()->ViewRect();
    // Pass k checks pose k together with mood k % 4, so seven passes cover every pose and go past
    // the four moods; the last pairs pose 6 with mood 2.
    for (int k = 0; k < 7; ++k) {
      for (const Renderer* r : Renderer::All()) {
        // Poses and faces not currently shown are skipped, and the background is not held to the
        // view's edges.
        if (!r->isActiveAndEnabled() || r->sortingLayer == SortingLayer::Background) continue;
        const Rect b = r->bounds();
        EXPECT_GE(b.x, view.x) << r->gameObject().Path();
        EXPECT_LE(b.x + b.width, view.x + view.width) << r->gameObject().Path();
        EXPECT_GE(b.y, view.y) << r->gameObject().Path();
        EXPECT_LE(b.y + b.height, view.y + view.height) << r->gameObject().Path();
      }
      finger.Tap(s.show->poses->transform().position() + Vec3{0, 0.9f, 0});
      finger.Tap(s.show->moods->transform().position() + Vec3{0, 0.9f, 0});
    }
    // Without drawn lines the bounds loop would have had no caption text to check and would pass
    // regardless.
    EXPECT_FALSE(s.show->caption->txt->lineObjects().empty());
  }
}

}  // namespace
}  // namespace sprout
