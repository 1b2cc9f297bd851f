// A quick child on the real tracing scenes: every stroke of every letter, digit and word,
// traced along its guide at 3 units a second, is followed to its end.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "platform/camera.h"
#include "platform/engine.h"
#include "scenes/scene_catalog.h"
#include "shell/game_settings.h"
#include "tracing/letter_tracer.h"
#include "tracing/letter_tracer_drag.h"
#include "tracing/letter_tracer_letter.h"
#include "tracing/simple_bezier_curve.h"
#include "tracing/word_tracer.h"
#include "words/english_word.h"

namespace sprout {
namespace {

constexpr double kFrame = 1.0 / 30.0;
constexpr float kPace = 3;  // units a second

using Case = std::tuple<const char*, int, int>;  // scene, settingVal1, settingVal2

class BriskTracing : public ::testing::TestWithParam<Case> {
 protected:
  Engine engine;
  LetterTracer* tracer = nullptr;

  void TearDown() override { GameSettings::settingVal1 = GameSettings::settingVal2 = 0; }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(kFrame);
  }
  Vec2 Screen(Vec3 world) const { return Camera::main()->WorldToScreenPoint(world).xy(); }

  // The point `along` units along the polyline `p` (its end past its length).
  static Vec3 Along(const std::vector<Vec3>& p, float along) {
    for (std::size_t i = 0; i + 1 < p.size(); ++i) {
      const float d = Distance(p[i], p[i + 1]);
      if (along <= d && d > 0) return p[i] + (p[i + 1] - p[i]) * (along / d);
      along -= d;
    }
    return p.back();
  }

  // Presses the handle and draws the stroke at the pace, then holds the finger still at its
  // end for one frame and lifts it; true when the tracer went on to the next stroke.
  ::testing::AssertionResult Stroke() {
    for (int i = 0; i < 30 && !tracer->DragReady; ++i) Frames(1);
    if (!tracer->DragReady) return ::testing::AssertionFailure() << "the handle is not ready";
    const int stroke = tracer->currentSectionIndex;
    engine.input().FingerDown(0, Screen(tracer->drag->transform().position()));
    Frames(1);
    std::vector<Vec3> path;
    float length = 0;
    if (tracer->curve)
      for (int i = 0; i < tracer->curve->PointCount(); ++i) {
        path.push_back(tracer->curve->GetCurvePointWorldPosition(i));
        if (i > 0) length += Distance(path[path.size() - 2], path.back());
      }
    for (float along = 0; tracer->currentSectionIndex == stroke && along < length;) {
      along += kPace * static_cast<float>(kFrame);
      engine.input().FingerMove(0, Screen(Along(path, along)));
      Frames(1);
    }
    Frames(1);
    const int reached = tracer->curvePosition;
    engine.input().FingerUp(0);
    Frames(1);
    if (tracer->currentSectionIndex != stroke || tracer->completed())
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "stroke " << stroke << " was left at point " << reached << " of " << path.size();
  }

  // Traces the shown letter or word to its end.
  void Trace(const std::string& what) {
    for (int s = 0; s < 40 && !tracer->completed(); ++s) ASSERT_TRUE(Stroke()) << what;
    EXPECT_TRUE(tracer->completed()) << what;
  }
};

TEST_P(BriskTracing, EveryStrokeIsFollowedToItsEnd) {
  const auto& [scene, v1, v2] = GetParam();
  RegisterScenes();
  GameSettings::settingVal1 = v1;
  GameSettings::settingVal2 = v2;
  engine.SetScreenSize(1280, 800);
  ASSERT_TRUE(engine.LoadSceneNow(scene));
  Frames(3);
  tracer = engine.FindObjectOfType<LetterTracer>();
  ASSERT_NE(tracer, nullptr);
  if (auto* words = dynamic_cast<WordTracer*>(tracer)) {
    ASSERT_FALSE(words->_words.empty());
    for (std::size_t i = 0; i < words->_words.size(); ++i) {
      if (i > 0) words->GoNext();
      Trace(words->word->Word);
    }
  } else {
    ASSERT_FALSE(tracer->_letters.empty());
    for (std::size_t i = 0; i < tracer->_letters.size(); ++i) {
      if (i > 0) tracer->GoNext();
      Trace(std::string(1, tracer->letter->letter));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, BriskTracing,
                         ::testing::Values(Case{"LetterTracing_a", 0, 0},
                                           Case{"LetterTracing_a", 1, 0},
                                           Case{"NumberTracing_a", 0, 0},
                                           Case{"WordTracing_a", 0, 0}, Case{"WordTracing_a", 2, 0},
                                           Case{"WordTracing_a", 0, 1}));

}  // namespace
}  // namespace sprout
