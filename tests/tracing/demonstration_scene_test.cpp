// The demonstration on the real letter and digit scenes, as a child sees it: once a letter is
// finished, its replay draws a trail where it writes.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/graphics.h"
#include "platform/particle_system.h"
#include "platform/sdl/sdl_offscreen.h"
#include "scenes/scene_catalog.h"
#include "shell/game_settings.h"
#include "tracing/letter_tracer.h"
#include "tracing/letter_tracer_auto.h"
#include "tracing/letter_tracer_drag.h"
#include "tracing/letter_tracer_letter.h"
#include "tracing/simple_bezier_curve.h"

namespace sprout {
namespace {

constexpr double kFrame = 1.0 / 30.0;
constexpr int kWidth = 640, kHeight = 400;

class DemonstrationPixels : public ::testing::TestWithParam<const char*> {
 protected:
  Engine engine;
  OffscreenTarget target{kWidth, kHeight};
  LetterTracer* tracer = nullptr;

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(kFrame);
  }
  Vec2 Screen(Vec3 world) const { return Camera::main()->WorldToScreenPoint(world).xy(); }

  // Traces the shown letter through a finger, one curve point after the other.
  void TraceLetter() {
    for (int s = 0; s < 20 && !tracer->completed(); ++s) {
      for (int i = 0; i < 30 && !tracer->DragReady; ++i) Frames(1);
      ASSERT_TRUE(tracer->DragReady);
      const int stroke = tracer->currentSectionIndex;
      engine.input().FingerDown(0, Screen(tracer->drag->transform().position()));
      Frames(1);
      for (int i = 0; i < 300 && tracer->curve && tracer->currentSectionIndex == stroke; ++i) {
        const int next = std::min(tracer->curvePosition + 1, tracer->curve->PointCount() - 1);
        engine.input().FingerMove(0, Screen(tracer->curve->GetCurvePointWorldPosition(next)));
        Frames(1);
      }
      engine.input().FingerUp(0);
      Frames(1);
    }
    ASSERT_TRUE(tracer->completed());
  }

  // The pixels of the drawn frame within `r` pixels of the world point `at`.
  std::vector<std::uint8_t> Around(Vec3 at, int r) {
    Graphics::Render(engine, target.device());
    const std::vector<std::uint8_t> all = target.Pixels();
    const Vec2 p = Screen(at);
    const int cx = static_cast<int>(p.x), cy = kHeight - 1 - static_cast<int>(p.y);
    std::vector<std::uint8_t> out;
    for (int y = std::max(0, cy - r); y <= std::min(kHeight - 1, cy + r); ++y)
      for (int x = std::max(0, cx - r); x <= std::min(kWidth - 1, cx + r); ++x)
        for (int c = 0; c < 4; ++c)
          out.push_back(
              all[(static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)) * 4 +
                  static_cast<std::size_t>(c)]);
    return out;
  }
};

// While the demonstration glides, the pixels where it writes differ from the same frame drawn
// without its trail: the child sees the letter being written.
TEST_P(DemonstrationPixels, TheReplayDrawsItsTrailWhereItWrites) {
  ASSERT_TRUE(target.ok()) << target.error();
  RegisterScenes();
  GameSettings::settingVal1 = 0;
  engine.SetScreenSize(kWidth, kHeight);
  ASSERT_TRUE(engine.LoadSceneNow(GetParam()));
  Frames(3);
  tracer = engine.FindObjectOfType<LetterTracer>();
  ASSERT_NE(tracer, nullptr);
  LetterTracerAuto* demo = tracer->auto_.get();
  ASSERT_TRUE(demo && demo->effects);
  TraceLetter();
  int gliding = 0, seen = 0;
  for (int f = 0; f < 150; ++f) {
    Frames(1);
    ParticleSystem& trail = *demo->effects;
    if (!trail.gameObject().activeInHierarchy()) continue;
    ++gliding;
    const Vec3 at = demo->transform().position();
    const auto with = Around(at, 12);
    trail.SetEnabled(false);
    const auto without = Around(at, 12);
    trail.SetEnabled(true);
    seen += with != without;
  }
  ASSERT_GT(gliding, 10);
  EXPECT_GT(seen, gliding * 3 / 4)
      << "the trail showed in " << seen << " of " << gliding << " gliding frames";
}

INSTANTIATE_TEST_SUITE_P(Scenes, DemonstrationPixels,
                         ::testing::Values("LetterTracing_a", "NumberTracing_a"));

}  // namespace
}  // namespace sprout
