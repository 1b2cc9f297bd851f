// The pose rig, the mood rig and the eye.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "mascot/pen_body.h"
#include "mascot/pen_eye.h"
#include "mascot/pen_mood.h"
#include "mascot/pen_pose_manager.h"
#include "mascot/test_keys.h"
#include "platform/animator.h"
#include "platform/engine.h"
#include "platform/random.h"

namespace sprout {
namespace {

// Builds a small rig in code, a PenPoseManager at the root with a PenBody and three mounts below
// it, and checks which pose is active and where its parts end up. The fixture opens the build in
// SetUp; each test then adds its poses, calls EndBuild and runs frames before it looks at the
// manager. Poses change either through ApplyPose or through test keys fed to the engine's input.
// Two further tests use an engine of their own, without the fixture, for the mood groups and the
// pupil.
class PoseTest : public ::testing::Test {
 protected:
  Engine engine;
  GameObject* root = nullptr;
  PenPoseManager* manager = nullptr;
  PenBody* body = nullptr;

  void SetUp() override {
    Random::InitState(5);
    MascotTestKeys::Enable(false);
    engine.BeginBuild();
    root = engine.CreateObject("Rig");
    manager = root->AddComponent<PenPoseManager>();
    GameObject* b = engine.CreateObject("Body", &root->transform());
    b->AddComponent<Animator>();
    body = b->AddComponent<PenBody>();
    body->FaceMount = Mount(b, "FaceMount", {0, 1, 0});
    body->LeftArmMount = Mount(b, "LeftArmMount", {-0.5f, 0.4f, 0});
    body->RightArmMount = Mount(b, "RightArmMount", {0.5f, 0.4f, 0});
  }
  // The key switch is static and outlives the fixture, so a test that turned it on must not leave
  // it on for the next.
  void TearDown() override { MascotTestKeys::Enable(false); }
  // `at` is a world position, which lets tests compare a part's world position with the same
  // numbers.
  GameObject* Mount(GameObject* b, const char* name, Vec3 at) {
    GameObject* m = engine.CreateObject(name, &b->transform());
    m->transform().SetPosition(at);
    return m;
  }
  // A pose with a face and a left arm, and a right arm when `right`.
  PenPose* AddPose(const std::string& name, PenPoseType type, bool right = true) {
    GameObject* o = engine.CreateObject(name, &root->transform());
    auto* pose = o->AddComponent<PenPose>();
    pose->type = type;
    pose->Face = engine.CreateObject("Face", &o->transform())->AddComponent<PenFace>();
    pose->ArmLeft = engine.CreateObject("ArmL", &o->transform())->AddComponent<PenArm>();
    if (right)
      pose->ArmRight = engine.CreateObject("ArmR", &o->transform())->AddComponent<PenArm>();
    return pose;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(1.0 / 30.0);
  }
  // Counts over the manager's own list, so it gives 0 until the manager has gathered the poses.
  int ActivePoses() const {
    int n = 0;
    for (auto& p : manager->poses) n += p->gameObject().activeSelf();
    return n;
  }
};

TEST_F(PoseTest, StartKeepsExactlyOneIdlePoseWithItsPartsOnTheMounts) {
  // Idle is added second, so a manager that merely kept the first pose would fail.
  AddPose("happy", PenPoseType::Happy);
  PenPose* idle = AddPose("idle", PenPoseType::Idle);
  AddPose("sad", PenPoseType::Sad);
  engine.EndBuild();
  Frames(2);
  EXPECT_EQ(manager->poses.size(), 3u);
  EXPECT_EQ(manager->body.get(), body);
  EXPECT_EQ(body->currentPose.get(), idle);
  EXPECT_EQ(ActivePoses(), 1);
  EXPECT_EQ(idle->Face->transform().position(), (Vec3{0, 1, 0}));
  EXPECT_EQ(idle->ArmLeft->transform().position(), (Vec3{-0.5f, 0.4f, 0}));
  EXPECT_EQ(idle->ArmRight->transform().position(), (Vec3{0.5f, 0.4f, 0}));
  // 0.25 is exact in binary, so the value can be compared with EXPECT_EQ after its trip to the
  // animator.
  body->lean = 0.25f;
  Frames(1);
  EXPECT_EQ(body->GetComponent<Animator>()->GetFloat("lean"), 0.25f);
}

TEST_F(PoseTest, APoseMayComeAgainAndATypeWithoutPosesChangesNothing) {
  AddPose("idle", PenPoseType::Idle);
  AddPose("happy1", PenPoseType::Happy);
  AddPose("happy2", PenPoseType::Happy);
  engine.EndBuild();
  Frames(1);
  std::set<std::string> seen;
  bool repeated = false;
  std::string last;
  for (int i = 0; i < 30; ++i) {
    manager->ApplyPose(PenPoseType::Happy);
    const std::string now = body->currentPose->gameObject().name;
    // `last` starts empty, so the first pick can't count as a repeat.
    repeated = repeated || now == last;
    seen.insert(now);
    last = now;
    EXPECT_EQ(ActivePoses(), 1);
  }
  EXPECT_EQ(seen.size(), 2u);
  EXPECT_TRUE(repeated);
  // No Angry pose was added, so the last happy pose has to stay.
  manager->ApplyPose(PenPoseType::Angry);
  EXPECT_EQ(body->currentPose->gameObject().name, last);
}

TEST_F(PoseTest, ALeftArmOnlyPoseGetsOneMirroredRightArmAndKeepsIt) {
  AddPose("idle", PenPoseType::Idle);
  PenPose* sad = AddPose("sad", PenPoseType::Sad, /*right=*/false);
  engine.EndBuild();
  Frames(1);
  manager->ApplyPose(PenPoseType::Sad);
  ASSERT_TRUE(sad->ArmRight);
  // Kept as a raw pointer so that the second visit to Sad can be checked for the very same object,
  // not just an equal one.
  PenArm* copy = sad->ArmRight.get();
  EXPECT_NE(copy, sad->ArmLeft.get());
  EXPECT_EQ(copy->transform().parent(), &sad->transform());
  EXPECT_EQ(copy->transform().localScale(), (Vec3{-1, 1, 1}));
  manager->ApplyPose(PenPoseType::Idle);
  manager->ApplyPose(PenPoseType::Sad);
  EXPECT_EQ(sad->ArmRight.get(), copy);
  // Counting children also catches a second copy that was made but not stored in ArmRight.
  EXPECT_EQ(sad->transform().childCount(), 3);  // face, left arm, one copy
  Frames(1);
  EXPECT_EQ(copy->transform().position(), (Vec3{0.5f, 0.4f, 0}));
}

// `type` and `count` are what the test expects after `key` was held and released with the keys
// switched as `enabled` says.
struct PoseKeyCase {
  bool enabled;
  int key;
  PenPoseType type;
  int count;
};

class PoseKeys : public PoseTest, public ::testing::WithParamInterface<PoseKeyCase> {};

TEST_P(PoseKeys, PickTheirPoseAndCountIt) {
  AddPose("idle", PenPoseType::Idle);
  // Gives the enum values 1 to 6 one pose each; a type without a pose would leave the idle one in
  // place and fail its case.
  for (int t = 1; t <= 6; ++t) AddPose("pose" + std::to_string(t), static_cast<PenPoseType>(t));
  engine.EndBuild();
  Frames(1);
  MascotTestKeys::Enable(GetParam().enabled);
  // One press stays down for three frames, so acting on the held state would leave a count of 3
  // instead of 1.
  engine.input().KeyEvent(GetParam().key, true);
  Frames(3);  // held: acts once
  engine.input().KeyEvent(GetParam().key, false);
  Frames(1);
  EXPECT_EQ(body->currentPose->type, GetParam().type);
  EXPECT_EQ(manager->count, GetParam().count);
}

// The last case presses a key that works above, but with the keys off: the idle pose stays and
// nothing is counted.
INSTANTIATE_TEST_SUITE_P(Keys, PoseKeys,
                         ::testing::Values(PoseKeyCase{true, 'a', PenPoseType::Angry, 1},
                                           PoseKeyCase{true, 'h', PenPoseType::Happy, 1},
                                           PoseKeyCase{true, 'e', PenPoseType::Excited, 1},
                                           PoseKeyCase{true, 's', PenPoseType::Chocked, 1},
                                           PoseKeyCase{true, 'c', PenPoseType::Curios, 1},
                                           PoseKeyCase{true, 'q', PenPoseType::Sad, 1},
                                           PoseKeyCase{false, 'h', PenPoseType::Idle, 0}));

TEST_F(PoseTest, SpaceHeldResetsTheCount) {
  AddPose("idle", PenPoseType::Idle);
  engine.EndBuild();
  Frames(1);
  MascotTestKeys::Enable(true);
  manager->count = 5;
  engine.input().KeyEvent(' ', true);
  Frames(1);
  EXPECT_EQ(manager->count, 0);
  // Raised again without a new key event, so only a reset that acts on the held state, not on the
  // press, brings it back to 0.
  manager->count = 2;
  Frames(1);  // still held
  EXPECT_EQ(manager->count, 0);
}

TEST(PenMood, ShowsExactlyTheGroupOfItsMood) {
  Engine engine;
  auto* pen = engine.CreateObject("Pen")->AddComponent<Pen>();
  // The order must match the values of Mood, because the check below pairs group g with mood m by
  // number: at m = 1 only amazedFaces may be active.
  std::vector<Ref<GameObject>>* groups[] = {&pen->idleFaces, &pen->amazedFaces, &pen->angryFaces,
                                            &pen->happyFaces};
  for (auto* g : groups)
    for (int i = 0; i < 2; ++i) g->emplace_back(engine.CreateObject("f", &pen->transform()));
  for (int m = 0; m < 4; ++m) {
    pen->mood = static_cast<Mood>(m);
    engine.Frame(1.0 / 30.0);
    for (int g = 0; g < 4; ++g)
      for (auto& o : *groups[g]) EXPECT_EQ(o->activeSelf(), g == m) << m << " " << g;
  }
}

TEST(PenEyeTest, PutsThePupilWithinRangeAlongTheWorldAxes) {
  Engine engine;
  GameObject* head = engine.CreateObject("Head");
  head->transform().SetLocalEulerAngles({0, 0, 90});  // a turned head does not turn the axes
  GameObject* eyeObject = engine.CreateObject("Eye", &head->transform());
  eyeObject->transform().SetPosition({2, 1, 0});
  auto* eye = eyeObject->AddComponent<PenEye>();
  eye->pupil = engine.CreateObject("Pupil", &eyeObject->transform());
  eye->pupilRange = 0.5f;
  eye->pupilMoveX = 1;
  eye->pupilMoveY = -0.5f;
  engine.Frame(1.0 / 30.0);
  // Expected x is 2 + 1 * 0.5 = 2.5 and y is 1 - 0.5 * 0.5 = 0.75. Had the offset followed the
  // head's quarter turn, its x and y parts would have traded places.
  const Vec3 p = eye->pupil->transform().position();
  EXPECT_NEAR(p.x, 2.5f, 1e-5f);
  EXPECT_NEAR(p.y, 0.75f, 1e-5f);
}

}  // namespace
}  // namespace sprout
