// The demonstration board played the way a child plays it: fingers on the rail and the slots.
#include <gtest/gtest.h>

#include "board/draggable_letters_slider.h"
#include "board/letter_slot.h"
#include "board/letter_slots_manager.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "scenes/board_demo.h"
#include "scenes/finger.h"
#include "scenes/scene_catalog.h"

namespace sprout {
namespace {

class BoardDemoTest : public ::testing::Test {
 protected:
  Engine engine;
  testing::Finger finger{engine};
  LetterSlotsManager* manager = nullptr;

  void SetUp() override {
    RegisterScenes();
    Audio().Reset();
    engine.SetScreenSize(1280, 800);
    ASSERT_TRUE(engine.LoadSceneNow("BoardDemo_a"));
    Frames(20);
    manager = engine.FindObjectOfType<LetterSlotsManager>();
    ASSERT_NE(manager, nullptr);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(1.0 / 30.0);
  }
  // Carries rail tile n to the slot at `slot`.
  void Answer(int n, const char* slot) {
    finger.CarryRailTile(n, engine.FindByPath(slot)->transform().position());
  }
  LetterSlot* Slot(int i) { return manager->slots.at(static_cast<std::size_t>(i)); }
  std::vector<std::string> Shown(const char* path) {
    std::vector<std::string> names;
    for (auto* r : engine.FindByPath(path)->GetComponentsInChildren<SpriteRenderer>())
      if (r->sprite && r->gameObject().name != "Glow" && r->gameObject().name != "Mark")
        names.push_back(r->sprite->name);
    return names;
  }
};

TEST_F(BoardDemoTest, AChildSolvesBothSumsWithTheRail) {
  EXPECT_EQ(Slot(0)->Status(), LetterBorderStatus::Idle);
  Answer(12, "Board/Slot0");  // wrong: 7 + 8 is not 12
  EXPECT_EQ(Slot(0)->Status(), LetterBorderStatus::Error);
  EXPECT_EQ(manager->current_index, 0);

  Answer(15, "Board/Slot0");
  EXPECT_EQ(Slot(0)->Status(), LetterBorderStatus::Correct);
  EXPECT_EQ(Shown("Board/Slot0/SpritesParent"), std::vector<std::string>{"5"});
  // The ten went up to the carry box above the tens.
  Transform* carry = engine.FindByPath("Board/CarryBox0")->transform().children().at(0);
  EXPECT_NEAR(
      Distance(carry->position(), engine.FindByPath("Board/CarryBox0")->transform().position()), 0,
      0.02);

  Answer(7, "Board/Slot1");
  Answer(14, "Board/Slot2");
  EXPECT_EQ(Slot(2)->Status(), LetterBorderStatus::Correct);
  auto* demo = engine.FindObjectOfType<BoardDemoController>();
  EXPECT_EQ(demo->completed, 1);
  // The right-answer sound rises along the answering order.
  std::vector<float> pitches;
  for (const PlayRecord& p : Audio().plays())
    if (p.clip == "slot_correct") pitches.push_back(p.pitch);
  ASSERT_EQ(pitches.size(), 3u);
  EXPECT_FLOAT_EQ(pitches[0], 1.0f);
  EXPECT_FLOAT_EQ(pitches[1], 1.06f);
  EXPECT_FLOAT_EQ(pitches[2], 1.12f);
  // A while later the board deals itself again.
  Frames(100);
  EXPECT_EQ(Slot(0)->Status(), LetterBorderStatus::Idle);
  EXPECT_EQ(manager->current_index, 0);
}

}  // namespace
}  // namespace sprout
