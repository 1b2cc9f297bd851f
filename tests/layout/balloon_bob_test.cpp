// A menu balloon holds its bob still and lets it go again through its own floater.
#include <gtest/gtest.h>

#include "layout/floater.h"
#include "platform/engine_fixture.h"
#include "shell/ballon.h"

namespace sprout {
namespace {

// Calls a balloon through its base type Ballon and reads the outcome from the object's height
// after whole frames, once with a Floater beside it and once with none to pass the calls to.
class BalloonBob : public testing::EngineTest {};

TEST_F(BalloonBob, FixAndRestartReachTheBalloonsFloater) {
  GameObject* o = engine.CreateObject("Balloon");
  o->transform().SetPosition({0.3f, 1, 0});
  auto* f = o->AddComponent<Floater>();
  f->Ampl = 0.3f;
  Ballon* b = o->AddComponent<BallonMenu>();
  Frames(10);
  b->FixFloating();
  EXPECT_TRUE(f->isFixed);
  // At 2 units a second the glide covers the 0.3 amplitude within 5 frames, so 30 leave it exactly
  // on 1.
  Frames(30);
  EXPECT_FLOAT_EQ(o->transform().localPosition().y, 1) << "back at rest";
  b->RestartFloating();
  EXPECT_FALSE(f->isFixed);
  Frames(30);
  EXPECT_NE(o->transform().localPosition().y, 1) << "bobbing again";
}

TEST_F(BalloonBob, ABalloonWithoutAFloaterIgnoresTheCalls) {
  GameObject* o = engine.CreateObject("Balloon");
  o->transform().SetPosition({0, 1, 0});
  Ballon* b = o->AddComponent<BallonMenu>();
  Frames(1);
  b->FixFloating();
  b->RestartFloating();
  Frames(5);
  EXPECT_EQ(o->transform().position(), (Vec3{0, 1, 0}));
}

}  // namespace
}  // namespace sprout
