// The console's solve: one JSON line of what the autoplayer did, and a console failure when it
// could not finish.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/console.h"
#include "autoplay/scene_fixture.h"
#include "support/screenless_host.h"

namespace sprout {
namespace {

// Runs console scripts against the fixture's engine and checks three outputs: the exit status, the
// JSON on `out` and the message on `err`. Run builds a new host and console for each script, but
// the engine and both streams belong to the fixture, so scene state and text carry over from one
// Run to the next within a test.
class ConsoleSolve : public testing::SceneTest {
 protected:
  std::ostringstream out, err;
  int Run(const std::string& script) {
    RegisterScenes();
    // The fixed seed comes before the script loads its scene, so each Run starts from the same
    // random state.
    Random::InitState(5);
    engine.SetScreenSize(1280, 800);
    testing::ScreenlessHost host(engine);
    Console console(engine, host, out, err);
    std::istringstream in(script);
    return console.Run(in);
  }
  // Parses the whole of `out`, and parse throws on trailing text, so this works only when the
  // script printed exactly one JSON value.
  nlohmann::json Printed() const { return nlohmann::json::parse(out.str()); }
};

TEST_F(ConsoleSolve, SolvesExercisesInARowAndSaysWhatItDid) {
  ASSERT_EQ(Run("scene Add_level4\nsolve 2 0.5\n"), 0) << err.str();
  const nlohmann::json r = Printed();
  EXPECT_EQ(r["exercises"], 2);
  EXPECT_EQ(r["success"], true);
  // Two slots an exercise, each answered once, plus the wrong tiles.
  EXPECT_EQ(r["drops"].get<int>() - r["mistakes"].get<int>(), 4);
  EXPECT_GT(r["frames"].get<int>(), 0);
  EXPECT_EQ(err.str(), "");
}

TEST_F(ConsoleSolve, OpensALevelFromTheMenuAndThenSolvesIt) {
  ASSERT_EQ(Run("scene IntroScene\nsolve Sub_level4\nsolve\n"), 0) << err.str();
  // Two solves print two JSON lines, which Printed would reject, so each line is read and parsed
  // separately.
  std::istringstream lines(out.str());
  std::string menu, board;
  std::getline(lines, menu);
  std::getline(lines, board);
  const nlohmann::json opened = nlohmann::json::parse(menu);
  EXPECT_EQ(opened["scene"], "Sub_level4_a");
  EXPECT_EQ(opened["presses"], 3);
  EXPECT_EQ(opened["success"], true);
  EXPECT_EQ(nlohmann::json::parse(board)["exercises"], 1);
  EXPECT_EQ(engine.activeSceneName(), "Sub_level4_a");
}

TEST_F(ConsoleSolve, WhatCannotBeSolvedIsAFailureOfItsLine) {
  struct Case {
    const char* script;
    const char* error;  // the whole line, or its start
    bool printed;       // the autoplayer ran and told what it did first
  } cases[] = {
      {"scene IntroScene\nsolve\n", "line 2: solve: the scene has no exercise\n", true},
      {"scene Add_level1\nframes 30\nset Board/Slot0:LetterSlot.NumberValue 99\nsolve\n",
       "line 4: solve: no tile fits slot 0 (open slot 0; slot 0 Idle expects 99)\n", true},
      {"scene Add_level1\nframes 30\nset Tiles/Rail:DraggableLettersSlider.canDrag false\nsolve\n",
       "line 4: solve: the exercise was closed with a slot unanswered (open slot 0; slot 0 Idle",
       true},
      {"scene IntroScene\nsolve Mult_Level8\n", "line 2: solve: no balloon opens Mult_Level8\n",
       true},
      {"scene Add_level1\nsolve IntroScene\n", "line 2: solve: the scene has no menu\n", true},
      {"solve 0\n", "line 1: bad exercise count '0' (1 to 1000)\n", false},
      {"solve 1 2\n", "line 1: bad mistake rate '2' (0 to 1)\n", false},
      {"solve 1 0 1\n", "line 1: usage: solve [N [MISTAKE_RATE]]\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    // Run appends to these streams, so the previous case's text must go first.
    out.str("");
    err.str("");
    EXPECT_EQ(Run(c.script), 2);
    const std::string said = err.str();
    // Comparing only as many characters as `error` has lets a case give just the start of a long
    // message.
    EXPECT_EQ(said.substr(0, std::string(c.error).size()), c.error);
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << "one line";
    EXPECT_EQ(said.back(), '\n');
    if (c.printed) {
      EXPECT_EQ(Printed()["success"], false);
      // The default of 0 also accepts a result that has no exercises field.
      EXPECT_EQ(Printed().value("exercises", 0), 0);
    } else {
      // A bad argument is refused before anything is printed.
      EXPECT_EQ(out.str(), "");
    }
  }
}

}  // namespace
}  // namespace sprout
