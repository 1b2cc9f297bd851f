// The hop of joy: on a change to a good face only, up and back down to where it stood.
#include <gtest/gtest.h>

#include <algorithm>

#include "mascot/pen_hop.h"
#include "mascot/rig_fixture.h"

namespace sprout {
namespace {

class PenHopTest : public testing::RigTest {
 protected:
  PenHop* hop = nullptr;
  GameObject* body = nullptr;

  void SetUp() override {
    RigTest::SetUp();
    body = engine.CreateObject("Body", &pen->transform());
    body->transform().SetLocalPosition({0.3f, 0, 0});
    hop = pen->AddComponent<PenHop>();
    hop->body = body;
    AddFace("idle", PenFaceType::Idle);
    AddFace("good", PenFaceType::Good);
    AddFace("bad", PenFaceType::Bad);
    Build();
  }
  // The highest the body got over `frames`, and where it ended.
  std::pair<float, float> Follow(int frames) {
    float top = 0;
    for (int i = 0; i < frames; ++i) {
      Frames(1);
      top = std::max(top, body->transform().localPosition().y);
    }
    return {top, body->transform().localPosition().y};
  }
};

TEST_F(PenHopTest, AGoodFaceHopsAndLandsWhereTheBodyStood) {
  rig->PlayFace(PenFaceType::Good);
  const auto [top, end] = Follow(20);
  EXPECT_NEAR(top, hop->height, 0.01f);
  EXPECT_EQ(end, 0.f);
  EXPECT_EQ(body->transform().localPosition().x, 0.3f);
}

TEST_F(PenHopTest, OtherFacesAndAnUnchangedGoodFaceDoNotHop) {
  rig->PlayFace(PenFaceType::Bad);
  EXPECT_EQ(Follow(20).first, 0.f);
  rig->PlayFace(PenFaceType::Idle);
  EXPECT_EQ(Follow(20).first, 0.f);
  rig->PlayFace(PenFaceType::Good);
  Follow(20);
  rig->PlayFace(PenFaceType::Good);  // the only good face: it stays, no second hop
  EXPECT_EQ(Follow(20).first, 0.f);
}

}  // namespace
}  // namespace sprout
