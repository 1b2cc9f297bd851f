// The tracing scenes in every case the menu opens them with: lower-case and upper-case letters
// (settingVal1 0 and 1), the digits, and words in both cases and from both lists, each traced
// three in a row by touch.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <tuple>

#include "autoplay/scene_fixture.h"
#include "autoplay/tracing_checks.h"
#include "shell/game_settings.h"
#include "tracing/letter_tracer_letter.h"
#include "tracing/word_tracer.h"
#include "words/english_word.h"

namespace sprout {
namespace {

struct TracingCase {
  const char* scene;
  int settingVal1, settingVal2;
  int (*isCase)(int);  // every letter of the scene's list passes it
};

class TracingScene : public testing::SceneTest,
                     public ::testing::WithParamInterface<TracingCase> {};

TEST_P(TracingScene, TracesThreeLettersInARowByTouch) {
  const TracingCase c = GetParam();
  GameSettings::settingVal1 = c.settingVal1;
  GameSettings::settingVal2 = c.settingVal2;
  Load(c.scene, 5);
  auto* tracer = engine.FindObjectOfType<LetterTracer>();
  ASSERT_NE(tracer, nullptr);
  if (auto* words = dynamic_cast<WordTracer*>(tracer)) {
    for (const auto& l : words->allletters) EXPECT_TRUE(c.isCase(l->letter)) << l->letter;
    for (const auto& w : words->_words) EXPECT_LT(w->Word.size(), 6u) << w->Word;
    EXPECT_FALSE(words->_words.empty());
  } else {
    ASSERT_FALSE(tracer->_letters.empty());
    for (const auto& l : tracer->_letters) EXPECT_TRUE(c.isCase(l->letter)) << l->letter;
  }
  auto player = Player({.seed = 4});
  testing::ExpectTracedThreeTimes(engine, *player);
}

// Every glyph can be traced through: no corner where the handle cannot follow the finger.
class EveryLetter : public TracingScene {};

TEST_P(EveryLetter, OfTheListIsTracedToItsEnd) {
  const TracingCase c = GetParam();
  GameSettings::settingVal1 = c.settingVal1;
  Load(c.scene, 6);
  auto* tracer = engine.FindObjectOfType<LetterTracer>();
  ASSERT_NE(tracer, nullptr);
  const int count = static_cast<int>(tracer->_letters.size());
  auto player = Player({.seed = 8});
  ASSERT_TRUE(player->Solve(count))
      << player->report().reason << " at letter " << tracer->letter->letter;
  EXPECT_EQ(player->report().exercises, count);
  EXPECT_EQ(tracer->letterIndex, count - 1);
  EXPECT_EQ(Logged(), "");
}

std::string CaseName(const ::testing::TestParamInfo<TracingCase>& p) {
  return std::string(p.param.scene).substr(0, 6) + std::to_string(p.param.settingVal1) +
         std::to_string(p.param.settingVal2);
}

// The words are written with the same letter templates.
INSTANTIATE_TEST_SUITE_P(Lists, EveryLetter,
                         ::testing::Values(TracingCase{"LetterTracing_a", 0, 0, ::islower},
                                           TracingCase{"LetterTracing_a", 1, 0, ::isupper},
                                           TracingCase{"NumberTracing_a", 0, 0, ::isdigit}),
                         CaseName);

INSTANTIATE_TEST_SUITE_P(Cases, TracingScene,
                         ::testing::Values(TracingCase{"LetterTracing_a", 0, 0, ::islower},
                                           TracingCase{"LetterTracing_a", 1, 0, ::isupper},
                                           TracingCase{"NumberTracing_a", 0, 0, ::isdigit},
                                           TracingCase{"WordTracing_a", 0, 0, ::islower},
                                           TracingCase{"WordTracing_a", 2, 0, ::isupper},
                                           TracingCase{"WordTracing_a", 0, 1, ::islower}),
                         CaseName);

}  // namespace
}  // namespace sprout
