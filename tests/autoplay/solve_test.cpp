// Every registered scene played through touches alone: each exercise board is solved three
// times in a row, with a few wrong tiles on the way, to the cheer and the fireworks; each tracing
// board has three letters traced.
#include <gtest/gtest.h>

#include <string>

#include "arithmetic/letter_game_manager.h"
#include "autoplay/scene_fixture.h"
#include "autoplay/tracing_checks.h"
#include "board/draggable_letter.h"
#include "board/letter_slots_manager.h"
#include "platform/game_object.h"
#include "platform/particle_system.h"
#include "scenes/board_demo.h"
#include "sound/fire_works.h"
#include "sound/sound_effects.h"
#include "words/guess_game.h"
#include "words/word_compose_board.h"

namespace sprout {
namespace {

class EveryScene : public testing::SceneTest, public ::testing::WithParamInterface<std::string> {
 protected:
  int completions = 0;  // OnGameComplete raised
  int answers = 0;      // right answers (OnActivateNextSlot raised)
  Connection completed_, answered_;

  void Listen(LetterSlotsManager& slots) {
    completed_ = slots.OnGameComplete.Subscribe([this](int) { ++completions; });
    answered_ =
        slots.OnActivateNextSlot.Subscribe([this](int, int, DraggableLetter*) { ++answers; });
  }
  // A guessing board: each item answered by a press, to the cheer and the fireworks.
  void SolveGuesses(GuessGame& game, Autoplayer& player) {
    Ref<GuessGame> g = &game;
    auto* effects = engine.FindObjectOfType<SoundEffects>();
    auto* fireworks = engine.FindObjectOfType<FireWorks>();
    ASSERT_TRUE(effects && effects->CompleteCheering && fireworks);
    for (int k = 1; k <= 3; ++k) {
      SCOPED_TRACE("item " + std::to_string(k));
      if (k > 1) {
        ASSERT_TRUE(player.NextExercise()) << player.report().reason;
        EXPECT_FALSE(g->GameFinished);
      }
      ASSERT_TRUE(player.SolveExercise()) << player.report().reason;
      EXPECT_TRUE(g->GameFinished);
      EXPECT_EQ(Plays(effects->CompleteCheering->name), k);
      EXPECT_TRUE(fireworks->particleEffects->isPlaying());
      EXPECT_EQ(Logged(), "");
    }
    const AutoplayReport r = player.report();
    EXPECT_EQ(r.exercises, 3);
    // One right press per item; every other press was a deliberate mistake.
    EXPECT_EQ(r.drops - r.mistakes, 3);
  }
  int Plays(const std::string& clip) const {
    int n = 0;
    for (const PlayRecord& p : Audio().plays()) n += p.clip == clip;
    return n;
  }
};

TEST_P(EveryScene, IsSolvedThreeTimesInARowByTouch) {
  Load(GetParam(), 7);
  auto* slots = engine.FindObjectOfType<LetterSlotsManager>();
  auto player = Player(
      {.seed = 11, .mistakeRate = 0.3, .framesPerExercise = testing::ExerciseFrames(engine)});
  if (!slots && engine.FindObjectOfType<LetterTracer>()) {
    testing::ExpectTracedThreeTimes(engine, *player);
    return;
  }
  if (auto* guess = engine.FindObjectOfType<GuessGame>(); guess && !slots) {
    SolveGuesses(*guess, *player);
    return;
  }
  if (!slots) {
    // Nothing to solve here: the autoplayer says so rather than pretending.
    EXPECT_FALSE(player->SolveExercise());
    EXPECT_EQ(player->report().reason, "the scene has no exercise");
    return;
  }
  Listen(*slots);
  Component* game = engine.FindObjectOfType<LetterGameManager>();
  if (!game) game = engine.FindObjectOfType<WordComposeBoard>();
  auto* demo = engine.FindObjectOfType<BoardDemoController>();
  ASSERT_TRUE(game || demo) << "an exercise board without a controller";
  std::string cheer;
  FireWorks* fireworks = nullptr;
  if (game) {
    auto* effects = engine.FindObjectOfType<SoundEffects>();
    fireworks = engine.FindObjectOfType<FireWorks>();
    ASSERT_NE(effects, nullptr);
    ASSERT_NE(fireworks, nullptr);
    ASSERT_NE(effects->CompleteCheering, nullptr);
    cheer = effects->CompleteCheering->name;
  }

  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE("exercise " + std::to_string(k));
    if (k > 1) {
      ASSERT_TRUE(player->NextExercise()) << player->report().reason;
    }
    ASSERT_TRUE(player->SolveExercise()) << player->report().reason;
    EXPECT_EQ(completions, k);
    if (game) {
      EXPECT_EQ(Plays(cheer), k);
      ASSERT_NE(fireworks->particleEffects.get(), nullptr);
      EXPECT_TRUE(fireworks->particleEffects->isPlaying());
    } else {
      EXPECT_EQ(demo->completed, k);
    }
    EXPECT_EQ(testing::UnexpectedLog(), "");
  }
  const AutoplayReport r = player->report();
  EXPECT_EQ(r.exercises, 3);
  EXPECT_TRUE(r.success);
  // Every tile let go over the open box was judged: the right ones answered, the others not.
  EXPECT_EQ(r.drops - r.mistakes, answers);
}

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

}  // namespace
}  // namespace sprout
