// Both layouts of every written division are scenes of their own, under the names a division
// balloon opens for the stored division style; each deals the same level.
#include <gtest/gtest.h>

#include <string>

#include "arithmetic/letter_game_manager.h"
#include "arithmetic/level_catalogue.h"
#include "platform/engine.h"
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

}  // namespace
}  // namespace sprout
