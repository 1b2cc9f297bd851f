// The level table as the one place a level is defined: the scenes that exist and what each one
// deals follow it (the menu's balloons are checked against it in menu_scene_test.cpp).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arithmetic/letter_game_manager.h"
#include "arithmetic/level_catalogue.h"
#include "board/draggable_letters_slider.h"
#include "platform/engine.h"
#include "platform/inspect.h"
#include "platform/random.h"
#include "scenes/scene_catalog.h"

namespace sprout {
namespace {

TEST(LevelCatalogue, EveryLevelHasItsRowAndOnlyTheBuiltOnesHaveScenes) {
  RegisterScenes();
  ASSERT_EQ(LevelCatalogue().size(), std::size(EnumNames<NumberGameType>::names));
  for (const LevelRow& level : LevelCatalogue()) {
    const std::string name = EnumName(level.type);
    EXPECT_EQ(&LevelOf(level.type), &level) << name;
    EXPECT_EQ(Engine::HasScene(name + "_a"), level.Playable()) << name;
    // The last multiplication level has no exercise: no generator and no board.
    const bool later = level.type == NumberGameType::Mult_Level8;
    EXPECT_EQ(level.Playable(), !later) << name;
    if (level.Playable()) {
      EXPECT_NE(std::string(level.label), "") << name;
    }
  }
}

// Every playable level's scene runs the generator and rail range of its row.
TEST(LevelCatalogue, EachSceneDealsItsLevelWithTheRailOfItsRow) {
  RegisterScenes();
  for (const LevelRow& level : LevelCatalogue()) {
    if (!level.Playable()) continue;
    Engine engine;
    engine.SetScreenSize(1280, 800);
    Random::InitState(5);
    ASSERT_TRUE(engine.LoadSceneNow(EnumName(level.type) + "_a"));
    for (int i = 0; i < 5; ++i) engine.Frame(1.0 / 30.0);
    auto* game = engine.FindObjectOfType<LetterGameManager>();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->Type, level.type);
    EXPECT_EQ(static_cast<int>(game->numbers.size()), level.board.operands())
        << EnumName(level.type);
    auto* rail = engine.FindObjectOfType<DraggableLettersSlider>();
    EXPECT_EQ(rail != nullptr, level.rail.has_value()) << EnumName(level.type);
    if (rail && level.rail) {
      EXPECT_EQ(rail->StartNumber, level.rail->start) << EnumName(level.type);
      EXPECT_EQ(rail->EndNumber, level.rail->end) << EnumName(level.type);
    }
    bool dealt = false;
    for (auto& n : game->numbers) dealt = dealt || n->number >= 0;
    EXPECT_TRUE(dealt) << EnumName(level.type) << " shows no exercise";
  }
}

}  // namespace
}  // namespace sprout
