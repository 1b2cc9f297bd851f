// The pen's eyes follow a finger that is down and come back to rest when it lifts; they show
// only over a face whose eyes can look about.
#include "mascot/pen_gaze.h"

#include <gtest/gtest.h>

#include <cmath>

#include "mascot/rig_fixture.h"
#include "platform/camera.h"

namespace sprout {
namespace {

class GazeTest : public testing::RigTest {
 protected:
  PenGaze* gaze = nullptr;
  PenEye* eye = nullptr;
  PenFace* idle = nullptr;
  GameObject* eyes = nullptr;

  void SetUp() override {
    RigTest::SetUp();
    engine.SetScreenSize(800, 800);
    GameObject* cam = engine.CreateObject("Main Camera");
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<Camera>()->orthographicSize = 2;
    idle = AddFace("idle", PenFaceType::Idle);
    AddFace("good", PenFaceType::Good);
    eyes = engine.CreateObject("Eyes", &pen->transform());
    GameObject* e = engine.CreateObject("Eye", &eyes->transform());
    e->transform().SetLocalPosition({0.5f, 0, 0});
    eye = e->AddComponent<PenEye>();
    eye->pupil = engine.CreateObject("Pupil", &e->transform());
    gaze = pen->AddComponent<PenGaze>();
    gaze->FaceSlot = rig->FaceSlot;
    gaze->eyesRoot = eyes;
    gaze->eyes.emplace_back(eye);
    gaze->range = 0.1f;
    gaze->reach = 0.5f;
    gaze->speed = 6;
    // The idle face's pupils rest a little to the left; its variant is not a look.
    gaze->looks.push_back({idle->StateSprite, {1.2f, 1}, {-0.5f, 0}});
    Build();
  }
  void Down(Vec3 world) {
    engine.input().FingerDown(3, Camera::main()->WorldToScreenPoint(world).xy());
  }
  void MoveTo(Vec3 world) {
    engine.input().FingerMove(3, Camera::main()->WorldToScreenPoint(world).xy());
  }
  Vec3 PupilOffset() const {
    return eye->pupil->transform().position() - eye->transform().position();
  }
};

TEST_F(GazeTest, PupilsTurnToAFingerThatIsDownAndGoBackToRestWhenItLifts) {
  Frames(10);
  ASSERT_TRUE(eyes->activeSelf()) << "shown over the idle face";
  EXPECT_FLOAT_EQ(eye->transform().localScale().x, 1.2f) << "sized as that face's eyes";
  EXPECT_NEAR(PupilOffset().x, -0.05f, 1e-5f) << "resting where that face's pupils rest";
  EXPECT_FALSE(gaze->following);

  // A finger far up and to the right: the pupil travels its whole range that way, a sixth of
  // its range a frame at 6 a second (1/30 s frames: 0.2 of the travel unit).
  Down({0.5f + 3, 3, 0});
  Frames(1);
  EXPECT_TRUE(gaze->following);
  const Vec2 first{eye->pupilMoveX, eye->pupilMoveY};
  EXPECT_NEAR(std::hypot(first.x + 0.5f, first.y), 0.2f, 1e-4f) << "glides, no jump";
  Frames(20);
  const float d = std::sqrt(2.0f) / 2;
  EXPECT_NEAR(eye->pupilMoveX, d, 1e-4f);
  EXPECT_NEAR(eye->pupilMoveY, d, 1e-4f);
  EXPECT_NEAR(PupilOffset().x, d * 0.1f, 1e-5f);
  EXPECT_NEAR(PupilOffset().y, d * 0.1f, 1e-5f);

  // Close by, below the eye: the pupil turns down, only part of the way.
  MoveTo({0.5f, -0.25f, 0});
  Frames(20);
  EXPECT_NEAR(eye->pupilMoveX, 0, 1e-3f);
  EXPECT_NEAR(eye->pupilMoveY, -0.5f, 1e-3f);

  engine.input().FingerUp(3);
  Frames(2);
  EXPECT_FALSE(gaze->following);
  Frames(20);
  EXPECT_NEAR(eye->pupilMoveX, -0.5f, 1e-5f);
  EXPECT_NEAR(eye->pupilMoveY, 0, 1e-5f);
}

TEST_F(GazeTest, TheEyesHideOverAFaceThatCannotLookAndKeepFollowingMeanwhile) {
  Down({-3, 0.5f, 0});
  Frames(2);
  rig->PlayFace(PenFaceType::Good);
  Frames(1);
  EXPECT_FALSE(eyes->activeSelf()) << "the good face's eyes are not a look";
  Frames(20);
  EXPECT_NEAR(eye->pupilMoveX, -1, 0.02f) << "still turning to the finger out of sight";

  rig->PlayFace(PenFaceType::Idle);
  Frames(1);
  EXPECT_TRUE(eyes->activeSelf());
  EXPECT_NEAR(PupilOffset().x, eye->pupilMoveX * 0.1f, 1e-5f) << "in place the frame it shows";

  // A blink closes the idle face's eyes: the rig's eyes go with them.
  auto* shown = rig->FaceSlot->GetComponentInChildren<SpriteRenderer>();
  ASSERT_TRUE(shown);
  bool hiddenWhileClosed = false;
  for (int i = 0; i < 150 && !hiddenWhileClosed; ++i) {
    Frames(1);
    if (shown->sprite == idle->BlinkSprite) hiddenWhileClosed = !eyes->activeSelf();
  }
  EXPECT_TRUE(hiddenWhileClosed) << "a blink within five seconds hides the eyes";
}

TEST_F(GazeTest, TheTravelGrowsWithTheRig) {
  pen->transform().SetLocalScale({0.5f, 0.5f, 1});
  Down({0.25f, 3, 0});
  Frames(30);
  EXPECT_NEAR(eye->pupilMoveY, 1, 1e-4f);
  EXPECT_NEAR(PupilOffset().y, 0.05f, 1e-5f) << "half the rig, half the travel";
}

}  // namespace
}  // namespace sprout
