// The debug text: one class-wide instance, and SetText shown on the label of its object.
#include "layout/debug_text.h"

#include <gtest/gtest.h>

#include "platform/engine_fixture.h"
#include "platform/sprite_renderer.h"

namespace sprout {
namespace {

// Checks how DebugText claims a class-wide instance when enabled and how it passes text to the
// TextLabel on its own object. The instance is static and so shared by these tests, which is why
// the fixture clears it before and after a test: otherwise a test's first component could find the
// place already taken.
class DebugTextTest : public testing::EngineTest {
 protected:
  void SetUp() override { DebugText::instance = nullptr; }
  void TearDown() override { DebugText::instance = nullptr; }
  // The label goes on first, so it is already there when DebugText is added; without one, txt
  // stays null.
  DebugText* Make(const char* name, bool withLabel = true) {
    GameObject* o = engine.CreateObject(name);
    if (withLabel) o->AddComponent<TextLabel>();
    return o->AddComponent<DebugText>();
  }
};

TEST_F(DebugTextTest, TheFirstEnabledIsTheInstanceUntilItGoes) {
  DebugText* first = Make("First");
  DebugText* second = Make("Second");
  EXPECT_EQ(DebugText::instance.get(), first);

  second->gameObject().SetActive(false);
  second->gameObject().SetActive(true);
  EXPECT_EQ(DebugText::instance.get(), first) << "a later one does not take over";

  engine.Destroy(&first->gameObject());
  Frames(1);
  EXPECT_FALSE(DebugText::instance) << "a destroyed instance reads null";
  // The emptied place is not handed on by itself: second, though enabled all along, claims it only
  // by being enabled again.
  second->gameObject().SetActive(false);
  second->gameObject().SetActive(true);
  EXPECT_EQ(DebugText::instance.get(), second) << "the next one enabled takes its place";
}

TEST_F(DebugTextTest, SetTextShowsTheTextAndALineBreakOnItsLabel) {
  DebugText* d = Make("Debug");
  Frames(1);
  ASSERT_TRUE(d->txt);
  EXPECT_EQ(d->txt.get(), d->GetComponent<TextLabel>());
  d->SetText("score 12");
  EXPECT_EQ(d->txt->text, "score 12\n");
  Frames(1);
  ASSERT_EQ(d->txt->lineObjects().size(), 1u) << "the text on screen, the break adds no ink";
  EXPECT_GT(d->txt->lineObjects()[0]->GetComponent<SpriteRenderer>()->bounds().width, 0.3f);
}

TEST_F(DebugTextTest, WithoutALabelSetTextDoesNothing) {
  DebugText* d = Make("Bare", false);
  Frames(1);
  EXPECT_FALSE(d->txt);
  d->SetText("nothing");  // must not crash
  EXPECT_EQ(d->transform().childCount(), 0);
}

}  // namespace
}  // namespace sprout
