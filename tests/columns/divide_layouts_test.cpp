// Both layouts of every written division are scenes of their own, under the names a division
// balloon opens for the stored division style; each deals the same level.
#include <gtest/gtest.h>

#include <string>

#include "arithmetic/letter_game_manager.h"
#include "arithmetic/level_catalogue.h"
#include "board/letter_slot.h"
#include "board/letter_slots_manager.h"
#include "platform/engine.h"
#include "platform/renderer.h"
#include "platform/sprite_renderer.h"
#include "scenes/scene_catalog.h"
#include "shell/ballon.h"
#include "shell/game_settings.h"
#include "shell/scene_names.h"

namespace sprout {
namespace {

TEST(DivisionLayouts, EveryWrittenDivisionOpensInTheLayoutOfTheStoredStyle) {
  RegisterScenes();
  const int kept = GameSettings::DivisionStyle;
  int written = 0;
  for (const LevelRow& level : LevelCatalogue()) {
    if (!level.board.IsWrittenDivision()) continue;
    ++written;
    Engine engine;
    engine.SetScreenSize(1280, 800);
    std::string names[2];
    {
      auto* balloon = engine.CreateObject("Balloon")->AddComponent<BallonMenu>();
      balloon->SceneName = EnumName(level.type);
      balloon->checkDivisionStyle = true;
      for (int style : {0, 1}) {
        GameSettings::DivisionStyle = style;
        names[style] = AspectRatioSceneName::GetSceneName(balloon->TargetScene());
      }
    }
    EXPECT_EQ(names[0], EnumName(level.type) + "_a");
    EXPECT_EQ(names[1], EnumName(level.type) + "_2_a");
    for (const std::string& name : names) {
      ASSERT_TRUE(engine.LoadSceneNow(name)) << name;
      for (int i = 0; i < 5; ++i) engine.Frame(1.0 / 30.0);
      auto* game = engine.FindObjectOfType<LetterGameManager>();
      ASSERT_NE(game, nullptr) << name;
      EXPECT_EQ(game->Type, level.type) << name;
      EXPECT_FALSE(game->couples.empty()) << name;
      // The operands are the dividend's digits, then the divisor's: the divisor stands left of
      // the dividend in the US layout and right of it in the French one.
      const float dividend = game->numbers.front()->transform().position().x;
      const float divisor = game->numbers.back()->transform().position().x;
      EXPECT_EQ(divisor > dividend, &name == &names[1]) << name;
    }
  }
  GameSettings::DivisionStyle = kept;
  EXPECT_EQ(written, 4);
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Where a waiting box shares its cell with a slot that comes earlier (the second product's tens
// box under the first remainder), the earlier slot draws on top, so the open slot is never
// hidden under a grey one.
TEST(DivisionLayouts, AnEarlierSlotDrawsOverALaterBoxInItsCell) {
  RegisterScenes();
  int shared = 0;
  for (const LevelRow& level : LevelCatalogue()) {
    if (!level.board.IsWrittenDivision()) continue;
    for (const char* layout : {"_a", "_2_a"}) {
      Engine engine;
      engine.SetScreenSize(1280, 800);
      const std::string name = EnumName(level.type) + layout;
      ASSERT_TRUE(engine.LoadSceneNow(name)) << name;
      for (int i = 0; i < 5; ++i) engine.Frame(1.0 / 30.0);
      const auto& slots = engine.FindObjectOfType<LetterSlotsManager>()->slots;
      for (std::size_t a = 0; a < slots.size(); ++a)
        for (std::size_t b = a + 1; b < slots.size(); ++b)
          for (auto& early : slots[a]->spr)
            for (auto& late : slots[b]->spr) {
              if (!Overlap(early->bounds(), late->bounds())) continue;
              ++shared;
              EXPECT_TRUE(late->ComputeSortKey() < early->ComputeSortKey())
                  << name << ": a box of slot " << b << " covers slot " << a;
            }
    }
  }
  EXPECT_GT(shared, 0);
}

}  // namespace
}  // namespace sprout
