// A tracing scene solved through touches: the letter (or word) on the board traced three in a row
// (the next button between), each reported complete by the tracer, cheered and celebrated.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "autoplay/autoplayer.h"
#include "autoplay/completion_watch.h"
#include "platform/engine.h"
#include "tracing/letter_tracer.h"
#include "tracing/letter_tracer_letter.h"
#include "tracing/word_tracer.h"
#include "words/english_word.h"

namespace sprout::testing {

inline void ExpectTracedThreeTimes(Engine& engine, Autoplayer& player) {
  auto* tracer = engine.FindObjectOfType<LetterTracer>();
  ASSERT_NE(tracer, nullptr);
  CompletionWatch watch(engine, /*celebrated=*/true);
  watch.ExpectReady();
  // What the board shows: the letter, or the word on a word tracer.
  auto* words = dynamic_cast<WordTracer*>(tracer);
  auto shown = [&] {
    if (words) return words->word ? words->word->Word : std::string();
    return tracer->letter ? std::string(1, tracer->letter->letter) : std::string();
  };
  std::string previous;
  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE("exercise " + std::to_string(k));
    if (k > 1) {
      ASSERT_TRUE(player.NextExercise()) << player.report().reason;
      EXPECT_NE(shown(), previous) << "the next button shows the next one";
    }
    ASSERT_TRUE(player.SolveExercise()) << player.report().reason;
    EXPECT_TRUE(tracer->completed());
    previous = shown();
    watch.ExpectCompleted(k);
  }
  const AutoplayReport r = player.report();
  EXPECT_EQ(r.exercises, 3);
  EXPECT_GE(r.strokes, 3);
  EXPECT_EQ(r.drops, 0);
}

}  // namespace sprout::testing
