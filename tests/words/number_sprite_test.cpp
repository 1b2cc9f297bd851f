/*
 * Checks which picture a NumberSprite puts on the SpriteRenderer beside it. Start builds a scene
 * with an optional digit set and one object whose renderer already holds a plain sprite, then runs
 * a frame; each test reads the result off that renderer.
 */
#include <memory>
#include <string>

#include "board/digits.h"
#include "platform/engine_fixture.h"
#include "platform/game_object.h"
#include "platform/sprite_renderer.h"
#include "platform/texture.h"
#include "words/number_sprite.h"

namespace sprout {
namespace {

class NumberSpriteTest : public testing::EngineTest {
 protected:
  SpriteRenderer* shown = nullptr;
  std::shared_ptr<Sprite> before = Sprite::Create(Texture::Create(2, 2, Color::White()));

  // A NumberSprite showing `number`, started with or without a digit set in the scene.
  void Start(int number, bool withDigits) {
    engine.BeginBuild();
    if (withDigits) {
      auto* digits = engine.CreateObject("Digits")->AddComponent<Digits>();
      for (int i = 0; i < 10; ++i) {
        digits->DigitsSprites.push_back(Sprite::Create(Texture::Create(2, 2, Color::White())));
        // The ten sprites are all alike, white and two by two, so the name is what tells them
        // apart: index 6 becomes "d6".
        digits->DigitsSprites.back()->name = "d" + std::to_string(i);
      }
    }
    GameObject* o = engine.CreateObject("Six");
    shown = o->AddComponent<SpriteRenderer>();
    shown->sprite = before;
    o->AddComponent<NumberSprite>()->Number = number;
    engine.EndBuild();
    Frames(1);
  }
};

TEST_F(NumberSpriteTest, ShowsItsDigitFromTheScenesDigitSet) {
  Start(6, true);
  ASSERT_TRUE(shown->sprite);
  EXPECT_EQ(shown->sprite->name, "d6");
}

TEST_F(NumberSpriteTest, WithoutADigitSetKeepsItsSprite) {
  Start(6, false);
  EXPECT_EQ(shown->sprite, before);
}

}  // namespace
}  // namespace sprout
