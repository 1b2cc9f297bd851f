// The level table as the one place a level is defined: the scenes that exist, the cards of the
// menu and what each card opens all follow it, on every screen shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "arithmetic/letter_game_manager.h"
#include "arithmetic/level_catalogue.h"
#include "board/draggable_letters_slider.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/inspect.h"
#include "platform/random.h"
#include "platform/sprite_renderer.h"
#include "scenes/scene_catalog.h"
#include "shell/button_go_to_scene.h"

namespace sprout {
namespace {

std::set<std::string> PlayableNames() {
  std::set<std::string> names;
  for (const LevelRow& level : LevelCatalogue())
    if (level.Playable()) names.insert(EnumName(level.type));
  return names;
}

TEST(LevelCatalogue, EveryLevelHasItsRowAndOnlyTheBuiltOnesHaveScenes) {
  RegisterScenes();
  ASSERT_EQ(LevelCatalogue().size(), std::size(EnumNames<NumberGameType>::names));
  for (const LevelRow& level : LevelCatalogue()) {
    const std::string name = EnumName(level.type);
    EXPECT_EQ(&LevelOf(level.type), &level) << name;
    EXPECT_EQ(Engine::HasScene(name + "_a"), level.Playable()) << name;
    // Multiplication and division come later: no generator and no board yet.
    const bool later =
        level.family == LevelFamily::Multiplication || level.family == LevelFamily::Division;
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

struct Screen {
  int width, height;
};

class IntroCards : public ::testing::TestWithParam<Screen> {};

TEST_P(IntroCards, OneCardPerPlayableLevelAllInViewAndApart) {
  RegisterScenes();
  Engine engine;
  engine.SetScreenSize(GetParam().width, GetParam().height);
  ASSERT_TRUE(engine.LoadSceneNow("IntroScene_a"));
  engine.Frame(1.0 / 30.0);
  GameObject* menu = engine.FindByPath("Menu");
  ASSERT_NE(menu, nullptr);
  const Rect view = Camera::main()->ViewRect();
  std::set<std::string> opened;
  std::vector<Rect> cards;
  for (Transform* t : menu->transform().children()) {
    auto* button = t->gameObject().GetComponent<ButtonGoToScene>();
    ASSERT_NE(button, nullptr) << t->gameObject().name;
    opened.insert(button->SceneName);
    EXPECT_TRUE(Engine::HasScene(button->SceneName + "_a")) << button->SceneName;
    const Rect card = t->gameObject().GetComponent<SpriteRenderer>()->bounds();
    EXPECT_TRUE(card.x >= view.x && card.y >= view.y &&
                card.x + card.width <= view.x + view.width &&
                card.y + card.height <= view.y + view.height)
        << t->gameObject().name << " out of view";
    // A finger-sized target, and its example stays on the card.
    EXPECT_GE(card.height, 0.3f) << t->gameObject().name;
    GameObject* label = t->Find("Label") ? &t->Find("Label")->gameObject() : nullptr;
    ASSERT_NE(label, nullptr);
    const Rect ink = label->GetComponent<SpriteRenderer>()->bounds();
    EXPECT_TRUE(ink.x > card.x && ink.x + ink.width < card.x + card.width)
        << t->gameObject().name << "'s example spills";
    for (const Rect& other : cards)
      EXPECT_FALSE(card.x < other.x + other.width && other.x < card.x + card.width &&
                   card.y < other.y + other.height && other.y < card.y + card.height)
          << t->gameObject().name << " overlaps another card";
    cards.push_back(card);
  }
  EXPECT_EQ(opened, PlayableNames());
  EXPECT_EQ(cards.size(), PlayableNames().size());
}

INSTANTIATE_TEST_SUITE_P(Screens, IntroCards,
                         ::testing::Values(Screen{1024, 768}, Screen{1280, 720}, Screen{1520, 720},
                                           Screen{720, 1280}),
                         [](const auto& p) {
                           return std::to_string(p.param.width) + "x" +
                                  std::to_string(p.param.height);
                         });

}  // namespace
}  // namespace sprout
