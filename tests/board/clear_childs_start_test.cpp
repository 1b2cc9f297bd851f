// A slot whose SpritesParent holds an authored child: the manager's Start clears it in the first
// frame's start pass, while the child's own components still wait in that pass.
#include <gtest/gtest.h>

#include "board/board_fixture.h"

namespace sprout {
namespace {

using ClearChildsInStartTest = testing::BoardTest;

TEST_F(ClearChildsInStartTest, TheAuthoredChildIsGoneAndTheBoardStartsNormally) {
  LetterSlot* slot = AddSlot(0, {0, 0, 0}, 3);
  Transform* sprites = slot->transform().Find("SpritesParent");
  ASSERT_NE(sprites, nullptr);
  slot->SpritesParent = sprites;
  GameObject* authored = engine.CreateObject("Authored", sprites);
  authored->AddComponent<SpriteRenderer>();
  authored->AddComponent<BoxCollider2D>();
  Ref<GameObject> ref = authored;

  Build();
  EXPECT_FALSE(ref);
  EXPECT_EQ(sprites->childCount(), 0);
  EXPECT_TRUE(engine.AllStarted());
  ASSERT_EQ(manager->slots.size(), 1u);
  SettlePops();
  EXPECT_EQ(slot->Status(), LetterBorderStatus::Idle) << "the slot opened as usual";
}

}  // namespace
}  // namespace sprout
