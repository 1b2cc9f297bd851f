// The tracing scenes in every case the menu opens them with: lower-case and upper-case letters
// (settingVal1 0 and 1) and the digits, each traced three letters in a row by touch.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <tuple>

#include "autoplay/scene_fixture.h"
#include "autoplay/tracing_checks.h"
#include "shell/game_settings.h"
#include "tracing/letter_tracer_letter.h"

namespace sprout {
namespace {

struct TracingCase {
  const char* scene;
  int settingVal1;
  int (*isCase)(int);  // every letter of the scene's list passes it
};

class TracingScene : public testing::SceneTest,
                     public ::testing::WithParamInterface<TracingCase> {};

TEST_P(TracingScene, TracesThreeLettersInARowByTouch) {
  const TracingCase c = GetParam();
  GameSettings::settingVal1 = c.settingVal1;
  Load(c.scene, 5);
  auto* tracer = engine.FindObjectOfType<LetterTracer>();
  ASSERT_NE(tracer, nullptr);
  ASSERT_FALSE(tracer->_letters.empty());
  for (const auto& l : tracer->_letters) EXPECT_TRUE(c.isCase(l->letter)) << l->letter;
  auto player = Player({.seed = 4});
  testing::ExpectTracedThreeTimes(engine, *player);
}

INSTANTIATE_TEST_SUITE_P(Cases, TracingScene,
                         ::testing::Values(TracingCase{"LetterTracing_a", 0, ::islower},
                                           TracingCase{"LetterTracing_a", 1, ::isupper},
                                           TracingCase{"NumberTracing_a", 0, ::isdigit}),
                         [](const auto& p) {
                           return std::string(p.param.scene).substr(0, 6) +
                                  std::to_string(p.param.settingVal1);
                         });

}  // namespace
}  // namespace sprout
