// Every registered scene played through touches alone: each exercise board is solved three
// times in a row, with a few wrong tiles on the way, each exercise reported complete by its
// controller, cheered and celebrated with fireworks, its slots answered in the order the board
// opens them; each tracing board has three letters traced, each guessing board three items.
#include <gtest/gtest.h>

#include <string>

#include "arithmetic/letter_game_manager.h"
#include "autoplay/completion_watch.h"
#include "autoplay/scene_fixture.h"
#include "autoplay/slot_order.h"
#include "autoplay/tracing_checks.h"
#include "board/draggable_letter.h"
#include "board/letter_slots_manager.h"
#include "platform/game_object.h"
#include "scenes/board_demo.h"
#include "shell/game_settings.h"
#include "words/guess_game.h"
#include "words/word_compose_board.h"

namespace sprout {
namespace {

class SolvedScene : public testing::SceneTest {
 protected:
  // Loads `scene` and plays three exercises of whatever board it has.
  void SolveThreeTimes(const std::string& scene);
  // A guessing board: each item answered by a press, to the cheer and the fireworks.
  void SolveGuesses(Autoplayer& player) {
    testing::CompletionWatch watch(engine, /*celebrated=*/true);
    watch.ExpectReady();
    for (int k = 1; k <= 3; ++k) {
      SCOPED_TRACE("item " + std::to_string(k));
      if (k > 1) {
        ASSERT_TRUE(player.NextExercise()) << player.report().reason;
      }
      ASSERT_TRUE(player.SolveExercise()) << player.report().reason;
      watch.ExpectCompleted(k);
    }
    const AutoplayReport r = player.report();
    EXPECT_EQ(r.exercises, 3);
    // One right press per item; every other press was a deliberate mistake.
    EXPECT_EQ(r.drops - r.mistakes, 3);
  }
};

void SolvedScene::SolveThreeTimes(const std::string& scene) {
  Load(scene, 7);
  auto* slots = engine.FindObjectOfType<LetterSlotsManager>();
  auto player = Player(
      {.seed = 11, .mistakeRate = 0.3, .framesPerExercise = testing::ExerciseFrames(engine)});
  if (!slots && engine.FindObjectOfType<LetterTracer>()) {
    testing::ExpectTracedThreeTimes(engine, *player);
    return;
  }
  if (engine.FindObjectOfType<GuessGame>() && !slots) {
    SolveGuesses(*player);
    return;
  }
  if (!slots) {
    // Nothing to solve here: the autoplayer says so rather than pretending.
    EXPECT_FALSE(player->SolveExercise());
    EXPECT_EQ(player->report().reason, "the scene has no exercise");
    return;
  }
  int answers = 0;  // right answers (OnActivateNextSlot raised)
  Connection answered =
      slots->OnActivateNextSlot.Subscribe([&](int, int, DraggableLetter*) { ++answers; });
  const bool game =
      engine.FindObjectOfType<LetterGameManager>() || engine.FindObjectOfType<WordComposeBoard>();
  auto* demo = engine.FindObjectOfType<BoardDemoController>();
  ASSERT_TRUE(game || demo) << "an exercise board without a controller";
  // The demonstration board celebrates nothing; every game does.
  testing::CompletionWatch watch(engine, game);
  watch.ExpectReady();
  testing::SlotOrderWatch order(engine, *slots);

  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE("exercise " + std::to_string(k));
    if (k > 1) {
      ASSERT_TRUE(player->NextExercise()) << player->report().reason;
    }
    order.Begin();
    ASSERT_TRUE(player->SolveExercise()) << player->report().reason;
    watch.ExpectCompleted(k);
    order.ExpectAnsweredInOrder();
    if (!game) {
      EXPECT_EQ(demo->completed, k);
    }
  }
  const AutoplayReport r = player->report();
  EXPECT_EQ(r.exercises, 3);
  EXPECT_TRUE(r.success);
  // Every tile let go over the open box was judged: the right ones answered, the others not.
  EXPECT_EQ(r.drops - r.mistakes, answers);
}

class EveryScene : public SolvedScene, public ::testing::WithParamInterface<std::string> {};

TEST_P(EveryScene, IsSolvedThreeTimesInARowByTouch) {
  SolveThreeTimes(GetParam());
}

// A tablet held upright lays every scene out anew (the exercise in the middle, as large as the
// width allows): each is still solved by touch alone.
class EveryTallScene : public SolvedScene, public ::testing::WithParamInterface<std::string> {};

TEST_P(EveryTallScene, IsSolvedThreeTimesInARowByTouch) {
  screenWidth = 800;
  screenHeight = 1280;
  SolveThreeTimes(GetParam());
}

// The word and guessing scenes as the menu also opens them, with other mode values: the longer
// English words, the upper-case letters to guess. (The tracing scenes' cases have their own
// suite.)
struct MenuVariant {
  const char* scene;
  int settingVal1, settingVal2;
};

class EveryVariant : public SolvedScene, public ::testing::WithParamInterface<MenuVariant> {};

TEST_P(EveryVariant, IsSolvedThreeTimesInARowByTouch) {
  GameSettings::settingVal1 = GetParam().settingVal1;
  GameSettings::settingVal2 = GetParam().settingVal2;
  SolveThreeTimes(GetParam().scene);
}

INSTANTIATE_TEST_SUITE_P(Menu, EveryVariant,
                         ::testing::Values(MenuVariant{"EnglishWordCompose_a", 0, 1},
                                           MenuVariant{"LetterGuess_a", 1, 0}),
                         [](const ::testing::TestParamInfo<MenuVariant>& p) {
                           return std::string(p.param.scene).substr(0, 7) +
                                  std::to_string(p.param.settingVal1) +
                                  std::to_string(p.param.settingVal2);
                         });

// Holds every carried tile `lift` units above where the board put it, as a board may hold a
// tile above the fingertip so that the finger does not hide it.
class LiftHeldTiles : public Component {
  SPROUT_COMPONENT(LiftHeldTiles)
 public:
  float lift = 0;
  int lifted = 0;  // frames it held a tile off the finger

 protected:
  void LateUpdate() override {
    for (DraggableLetter* t : engine().FindObjectsOfType<DraggableLetter>())
      if (t->isCopy && t->dragging) {
        t->transform().SetPosition(t->transform().position() + Vec3{0, lift, 0});
        ++lifted;
      }
  }
};

class HeldOffTheFinger : public testing::SceneTest, public ::testing::WithParamInterface<float> {};

TEST_P(HeldOffTheFinger, TheTileNotTheFingerReachesTheBox) {
  Load("Add_level4_a", 3);
  // Farther than the snapping distance: a drop aimed with the finger would glide home.
  auto* lifter = engine.CreateObject("Lift")->AddComponent<LiftHeldTiles>();
  lifter->lift = GetParam();
  auto player = Player({.seed = 2});
  ASSERT_TRUE(player->SolveExercise()) << player->report().reason;
  EXPECT_EQ(player->report().drops, 2);
  EXPECT_GT(lifter->lifted, 0);
}

INSTANTIATE_TEST_SUITE_P(Lift, HeldOffTheFinger, ::testing::Values(0.8f, -0.8f));

INSTANTIATE_TEST_SUITE_P(Registered, EveryScene, ::testing::ValuesIn(testing::RegisteredScenes()),
                         testing::TestName);
INSTANTIATE_TEST_SUITE_P(Tall, EveryTallScene, ::testing::ValuesIn(testing::RegisteredScenes()),
                         testing::TestName);

}  // namespace
}  // namespace sprout
