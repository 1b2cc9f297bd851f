// The text label: one sprite per line of ink, laid out down from the label's object.
#include "content/text_label.h"

#include <gtest/gtest.h>

#include "content/glyphs.h"
#include "platform/engine_fixture.h"
#include "platform/sprite_renderer.h"

namespace sprout {
namespace {

// Builds labels in a running engine. A label makes its line objects during a frame, so each test
// sets the fields, runs Frames and then looks at the sprites.
class TextLabelTest : public testing::EngineTest {
 protected:
  TextLabel* Label(const char* text, TextAlignment a = TextAlignment::Left) {
    GameObject* o = engine.CreateObject("Label");
    // The checks below count from this position: x is 1 and y is 2.
    o->transform().SetPosition({1, 2, 0});
    auto* l = o->AddComponent<TextLabel>();
    l->text = text;
    l->alignment = a;
    return l;
  }
  static SpriteRenderer* Line(TextLabel* l, int i) {
    // at() throws for a missing line instead of reading past the end.
    return l->lineObjects().at(i)->GetComponent<SpriteRenderer>();
  }
};

TEST_F(TextLabelTest, EachLineOfInkIsASpriteOneLineHeightBelowThePrevious) {
  TextLabel* l = Label("ab\n\nCD7");
  l->lineHeight = 0.25f;
  Frames(1);
  ASSERT_EQ(l->lineObjects().size(), 2u) << "the empty middle line draws nothing";
  // One line height holds `pixelHeight` texels, which gives the scale of the sprites.
  const float ppu = l->pixelHeight / l->lineHeight;
  for (int i = 0; i < 2; ++i) {
    const Rect b = Line(l, i)->bounds();
    EXPECT_NEAR(b.x, 1, 1e-4f) << "left aligned at the object's x";
    // The empty row still takes up its height: the second sprite is on row 2, centred at 2 - 2 *
    // 0.25 = 1.5.
    EXPECT_NEAR(b.y + b.height / 2, 2 - i * 2 * l->lineHeight, 1e-4f) << "row " << i * 2;
    EXPECT_EQ(Line(l, i)->color, l->color);
  }
  // The lines are the game's glyphs of their text at the label's size.
  auto cd7 = GlyphSprite("CD7", Font::kRegular, l->pixelHeight, ppu);
  ASSERT_TRUE(cd7);
  EXPECT_FLOAT_EQ(Line(l, 1)->sprite->rect.width, cd7->rect.width);
  EXPECT_GT(Line(l, 1)->bounds().width, Line(l, 0)->bounds().width);
}

TEST_F(TextLabelTest, CentredLinesStraddleTheObject) {
  TextLabel* l = Label("wide line\ni", TextAlignment::Center);
  Frames(1);
  ASSERT_EQ(l->lineObjects().size(), 2u);
  for (int i = 0; i < 2; ++i) {
    const Rect b = Line(l, i)->bounds();
    // Lines of very different widths share the object's x as their middle.
    EXPECT_NEAR(b.x + b.width / 2, 1, 1e-4f);
  }
}

TEST_F(TextLabelTest, ChangingTheTextOrTheLookRedrawsAndDropsTheOldLines) {
  TextLabel* l = Label("one\ntwo");
  Frames(1);
  ASSERT_EQ(l->lineObjects().size(), 2u);
  // This reference does not keep the object alive; it turns false once the object is destroyed.
  Ref<GameObject> old = l->lineObjects()[0];
  const float width = Line(l, 0)->bounds().width;

  Frames(2);
  EXPECT_TRUE(old) << "an unchanged label keeps its sprites";

  l->text = "three";
  Frames(1);
  EXPECT_FALSE(old) << "the old line objects are gone";
  ASSERT_EQ(l->lineObjects().size(), 1u);
  // Counts the children too, so an old line cannot stay in the scene after leaving the list.
  EXPECT_EQ(l->transform().childCount(), 1);

  l->text = "one";
  // Only the line height changes, so the same number of texels covers twice the distance. The text
  // is "one" again to match the width measured at the start.
  l->lineHeight *= 2;
  Frames(1);
  ASSERT_EQ(l->lineObjects().size(), 1u);
  EXPECT_NEAR(Line(l, 0)->bounds().width, 2 * width, 0.02f) << "twice the line, twice the glyphs";

  // Empty text removes the last line instead of leaving an old sprite on show.
  l->text = "";
  Frames(1);
  EXPECT_TRUE(l->lineObjects().empty());
}

}  // namespace
}  // namespace sprout
