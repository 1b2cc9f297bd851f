// How the autoplayer plays: its deliberate mistakes, its reach along the rail, and a seed that
// fixes its play.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "autoplay/scene_fixture.h"
#include "board/draggable_letters_slider.h"
#include "board/draggable_letters_slider_move_button.h"
#include "board/letter_slot.h"
#include "board/letter_slots_manager.h"
#include "platform/game_object.h"
#include "platform/physics2d.h"

namespace sprout {
namespace {

class AutoplayerTest : public testing::SceneTest {
 protected:
  LetterSlotsManager* slots = nullptr;
  int answers = 0;
  Connection answered_;

  void Open(const std::string& scene) {
    Load(scene, 4);
    for (int i = 0; i < 20; ++i) Step();  // the controller deals the first exercise
    slots = engine.FindObjectOfType<LetterSlotsManager>();
    ASSERT_NE(slots, nullptr);
    answered_ =
        slots->OnActivateNextSlot.Subscribe([this](int, int, DraggableLetter*) { ++answers; });
    Audio().Reset();
  }
  int Plays(const std::string& clip) const {
    int n = 0;
    for (const PlayRecord& p : Audio().plays()) n += p.clip == clip;
    return n;
  }
};

class Mistakes : public AutoplayerTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(Mistakes, AtFullRateEverySlotHearsOneWrongTileFirst) {
  Open(GetParam());
  auto player = Player({.seed = 9, .mistakeRate = 1});
  ASSERT_TRUE(player->SolveExercise()) << player->report().reason;
  const AutoplayReport r = player->report();
  EXPECT_EQ(r.mistakes, answers);
  EXPECT_EQ(r.drops, 2 * answers);
  EXPECT_EQ(Plays("slot_error"), answers);
}

TEST_P(Mistakes, AtRateZeroNoneIsMade) {
  Open(GetParam());
  auto player = Player({.seed = 9, .mistakeRate = 0});
  ASSERT_TRUE(player->SolveExercise()) << player->report().reason;
  EXPECT_EQ(player->report().mistakes, 0);
  EXPECT_EQ(player->report().drops, answers);
  EXPECT_EQ(Plays("slot_error"), 0);
}

INSTANTIATE_TEST_SUITE_P(Boards, Mistakes,
                         ::testing::Values("Add_level1_a", "Add_level6_a", "Comp_level3_a",
                                           "Sub_level5_a"),
                         [](const auto& p) {
                           return testing::TestName({p.param, p.index});
                         });

// The first slot asks for the last tile of a long rail, off the screen: the autoplayer brings
// it in with the arrows, or with sideways drags when there are no arrows.
class FarAlongTheRail : public AutoplayerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(FarAlongTheRail, IsBroughtIntoReach) {
  Open("Add_level7_a");
  auto* rail = engine.FindObjectOfType<DraggableLettersSlider>();
  ASSERT_NE(rail, nullptr);
  if (!GetParam())
    for (auto* arrow : engine.FindObjectsOfType<DraggableLettersSliderMoveButton>())
      arrow->gameObject().SetActive(false);
  LetterSlot* first = slots->slots.at(0);
  first->NumberValue = rail->EndNumber;
  const float x0 = rail->transform().position().x;
  float leftmost = x0;
  Autoplayer player(engine, [&] {
    Step();
    leftmost = std::min(leftmost, rail->transform().position().x);
  });
  ASSERT_TRUE(player.SolveExercise()) << player.report().reason;
  EXPECT_EQ(first->Status(), LetterBorderStatus::Correct);
  // The last tile sat 1.4 rail spacings beyond the right edge at least.
  EXPECT_LT(leftmost, x0 - 1.5f);
}

INSTANTIATE_TEST_SUITE_P(Rail, FarAlongTheRail, ::testing::Values(true, false),
                         [](const auto& p) { return p.param ? "WithArrows" : "ByDragging"; });

// One play of two exercises of `scene` on a fresh engine.
AutoplayReport PlayTwice(const std::string& scene) {
  Engine engine;
  RegisterScenes();
  Random::InitState(4);
  engine.SetScreenSize(1280, 800);
  EXPECT_TRUE(engine.LoadSceneNow(scene));
  Autoplayer player(engine, [&] { engine.Frame(1.0 / 30.0); }, {.seed = 21, .mistakeRate = 0.5});
  EXPECT_TRUE(player.Solve(2)) << player.report().reason;
  return player.report();
}

TEST(AutoplayerSeed, FixesThePlay) {
  const AutoplayReport a = PlayTwice("Sub_level6_a"), b = PlayTwice("Sub_level6_a");
  EXPECT_EQ(a.exercises, 2);
  EXPECT_EQ(a.frames, b.frames);
  EXPECT_EQ(a.drops, b.drops);
  EXPECT_EQ(a.mistakes, b.mistakes);
  EXPECT_EQ(a.borrows, b.borrows);
}

}  // namespace
}  // namespace sprout
