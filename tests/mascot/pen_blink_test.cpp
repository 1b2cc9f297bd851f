// Blinking: when the eyes close, for how long, and what they reopen on.
#include <gtest/gtest.h>

#include <vector>

#include "mascot/rig_fixture.h"

namespace sprout {
namespace {

// Runs a PenBlink beside a SpriteRenderer on one object and judges it by the sprite on show after
// each engine frame of 1/30 s. SetUp seeds Random first, so the drawn waits repeat from run to
// run. One test times two minutes of blinking; the other swaps the open sprite while the eyes are
// shut.
class PenBlinkTest : public ::testing::Test {
 protected:
  Engine engine;
  PenBlink* blink = nullptr;
  SpriteRenderer* r = nullptr;
  std::shared_ptr<Sprite> open = testing::Named("open"), closed = testing::Named("closed");

  void SetUp() override {
    Random::InitState(3);
    GameObject* o = engine.CreateObject("Face");
    r = o->AddComponent<SpriteRenderer>();
    r->sprite = open;
    blink = o->AddComponent<PenBlink>();
    blink->SpriteOpen = open;
    blink->SpriteClosed = closed;
  }
  void Frame() { engine.Frame(1.0 / 30.0); }
};

TEST_F(PenBlinkTest, ClosesEveryTwoToFourSecondsForALittleOverATenth) {
  std::vector<double> closes, lengths;
  double closedAt = -1;
  for (int i = 0; i < 30 * 120; ++i) {
    Frame();
    if (i == 0) {
      EXPECT_GE(blink->nextBlink, 2.f);
      EXPECT_LE(blink->nextBlink, 4.f);
    }
    const bool isClosed = r->sprite == closed;
    EXPECT_EQ(isClosed, blink->b);
    // closedAt doubles as the state: -1 means open, so only the first closed frame of a blink is
    // recorded.
    if (isClosed && closedAt < 0) {
      closedAt = engine.time();
      closes.push_back(closedAt);
    } else if (!isClosed && closedAt >= 0) {
      lengths.push_back(engine.time() - closedAt);
      closedAt = -1;
    }
  }
  // Must stop the test when it fails, since front() on an empty vector is undefined.
  ASSERT_GE(closes.size(), 30u);
  EXPECT_LE(closes.front(), 4 + 1.0 / 30);
  double shortest = 10, longest = 0;
  for (std::size_t i = 1; i < closes.size(); ++i) {
    const double gap = closes[i] - closes[i - 1];
    EXPECT_GT(gap, 2.0);
    EXPECT_LE(gap, 4 + 2.0 / 30);
    shortest = std::min(shortest, gap);
    longest = std::max(longest, gap);
  }
  EXPECT_LT(shortest, 2.6);  // the gaps are drawn across the whole range
  EXPECT_GT(longest, 3.4);
  for (double l : lengths) {
    EXPECT_GE(l, 0.1 - 1e-6);  // three frames of 1/30 s
    EXPECT_LE(l, 0.1 + 1.5 / 30);
  }
}

TEST_F(PenBlinkTest, ReopensOnWhateverIsOpenAtThatMoment) {
  while (r->sprite != closed) Frame();
  auto variant = testing::Named("variant");
  blink->SpriteOpen = variant;
  // Six frames are 0.2 s: past the longest closure allowed above (0.15 s), yet far short of the
  // next blink.
  for (int i = 0; i < 6; ++i) Frame();
  EXPECT_EQ(r->sprite, variant);
  EXPECT_FALSE(blink->b);
}

}  // namespace
}  // namespace sprout
