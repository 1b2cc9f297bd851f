// The face rig: which face a reaction picks, what it shows and when, and the test keys.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "mascot/rig_fixture.h"

namespace sprout {
namespace {

using testing::RigTest;

// Builds a small rig from made-up faces, asks it for reactions and reads back which sprites hang
// in its face and arm slots. Faces are added first and Build then starts the rig, which collects
// them and shows an idle one if there is any. Sprite names carry the face's name and a suffix for
// the part or stage, so comparing a name tells both the face and what it is doing. Timed behaviour
// is followed frame by frame at 1/30 s.
TEST_F(RigTest, StartShowsTheFirstIdleFaceWithItsArmsAndABlink) {
  AddFace("good", PenFaceType::Good);
  AddFace("idle", PenFaceType::Idle);
  AddFace("idle2", PenFaceType::Idle);
  Build();
  ASSERT_EQ(rig->Faces.size(), 3u);  // inactive faces are collected too
  // The good face was added first, so this shows that the start goes by type and then by order.
  EXPECT_EQ(Shown(), "idle");
  EXPECT_EQ(rig->currentFace->gameObject().name, "idle");
  EXPECT_EQ(FaceSprite()->sortingOrder, 2);
  EXPECT_EQ(Arm(rig->LeftArmSlot), "idle_armL");
  EXPECT_EQ(Arm(rig->RightArmSlot), "idle_armR");
  // The right arm is mirrored through a negative x scale; the left one keeps its own shape.
  EXPECT_EQ(Part(rig->RightArmSlot)->transform().localScale(), (Vec3{-1, 1, 1}));
  EXPECT_EQ(Part(rig->LeftArmSlot)->transform().localScale(), (Vec3{1, 1, 1}));
  EXPECT_EQ(Part(rig->LeftArmSlot)->sortingOrder, -1);
  auto* blink = FaceSprite()->gameObject().GetComponent<PenBlink>();
  ASSERT_NE(blink, nullptr);
  EXPECT_EQ(blink->SpriteOpen->name, "idle");
  EXPECT_EQ(blink->SpriteClosed->name, "idle_blink");
}

// A reaction never repeats the face just shown when another of its kind exists.
struct ChoiceCase {
  int faces;
  PenFaceType type;
};

class FaceChoice : public RigTest, public ::testing::WithParamInterface<ChoiceCase> {};

// With two faces the rule forces a strict alternation, f0, f1, f0. With three, two candidates
// remain on each call, and 40 calls leave ample room to reach them all.
TEST_P(FaceChoice, NeverRepeatsTheFaceJustShownAndReachesEveryFace) {
  AddFace("idle", PenFaceType::Idle);
  for (int i = 0; i < GetParam().faces; ++i) AddFace("f" + std::to_string(i), GetParam().type);
  Build();
  std::string previous;
  std::set<std::string> seen;
  for (int i = 0; i < 40; ++i) {
    rig->PlayFace(GetParam().type);
    Frames(1);
    const std::string now = Shown();
    // previous is empty on the first call, so that comparison holds for whichever face comes up.
    EXPECT_NE(now, previous) << "call " << i;
    EXPECT_EQ(now.substr(0, 1), "f");
    seen.insert(now);
    previous = now;
  }
  EXPECT_EQ(seen.size(), static_cast<std::size_t>(GetParam().faces));
}

INSTANTIATE_TEST_SUITE_P(Kinds, FaceChoice,
                         ::testing::Values(ChoiceCase{2, PenFaceType::Good},
                                           ChoiceCase{2, PenFaceType::Bad},
                                           ChoiceCase{3, PenFaceType::Good}));

TEST_F(RigTest, ASingleFaceOfAKindStaysShowingWithoutRestarting) {
  AddFace("idle", PenFaceType::Idle);
  AddFace("good", PenFaceType::Good);
  Build();
  rig->PlayFace(PenFaceType::Good);
  Frames(1);
  // A Ref reads null once its object is destroyed, so it tells a sprite that was kept from one
  // that was rebuilt; a raw pointer could not.
  Ref<SpriteRenderer> first = FaceSprite();
  rig->PlayFace(PenFaceType::Good);
  Frames(1);
  EXPECT_TRUE(first);
  EXPECT_EQ(FaceSprite(), first.get());
  EXPECT_EQ(Shown(), "good");
}

TEST_F(RigTest, IdleRestartsTheFirstIdleFaceEvenWhenShown) {
  AddFace("idle", PenFaceType::Idle);
  AddFace("idle2", PenFaceType::Idle);
  Build();
  Ref<SpriteRenderer> first = FaceSprite();
  rig->PlayFace(PenFaceType::Idle);
  Frames(1);
  EXPECT_FALSE(first);  // a new face sprite: the sequence started again
  EXPECT_NE(FaceSprite(), nullptr);
  EXPECT_EQ(Shown(), "idle");
  // The restart replaces the old sprite and does not stack a second one on top of it.
  EXPECT_EQ(rig->FaceSlot->transform().childCount(), 1);
}

TEST_F(RigTest, WithoutAQualifyingFaceNothingChanges) {
  AddFace("good", PenFaceType::Good);
  Build();
  EXPECT_EQ(rig->FaceSlot->transform().childCount(), 0);  // no idle face to start with
  EXPECT_FALSE(rig->currentFace);
  rig->PlayFace(PenFaceType::Good);
  Frames(1);
  EXPECT_EQ(Shown(), "good");
  // A kind with no face is ignored: the shown sprite and currentFace both stay with the good face.
  rig->PlayFace(PenFaceType::Bad);   // none
  rig->PlayFace(PenFaceType::Idle);  // none
  Frames(1);
  EXPECT_EQ(Shown(), "good");
  EXPECT_EQ(rig->currentFace->gameObject().name, "good");
}

TEST_F(RigTest, AShockedFaceShowsItsShockForOneSecondThenSettles) {
  AddFace("idle", PenFaceType::Idle);
  AddFace("wow", PenFaceType::Good, 1, /*shocked=*/true);
  Build();
  rig->PlayFace(PenFaceType::Good);
  EXPECT_EQ(Shown(), "wow_shocked");
  EXPECT_EQ(Arm(rig->LeftArmSlot), "wow_shockL");
  EXPECT_EQ(Arm(rig->RightArmSlot), "wow_shockR");
  // Blinking belongs to the settled face, so the component appears only after the shock.
  EXPECT_EQ(FaceSprite()->gameObject().GetComponent<PenBlink>(), nullptr);
  // The change is due at 1 s, or 30 frames. The two checks stand on either side of it, at 28 and
  // 32 frames, so a frame of rounding does no harm.
  Frames(28);  // 0.93 s
  EXPECT_EQ(Shown(), "wow_shocked");
  Frames(4);
  EXPECT_EQ(Shown(), "wow");
  EXPECT_EQ(Arm(rig->LeftArmSlot), "wow_armL");
  EXPECT_EQ(Arm(rig->RightArmSlot), "wow_armR");
  EXPECT_NE(FaceSprite()->gameObject().GetComponent<PenBlink>(), nullptr);
}

// Follows the blink's open sprite (what the face shows between blinks) and the lean.
struct Segment {
  std::string sprite;
  // Filled in when the next segment begins, so the last one in a list keeps 0.
  double seconds;
  float lean;
};

// Records a new segment whenever the open sprite's name changes, with the lean at that moment. The
// sprite actually drawn would not do, since a blink swaps it and would cut a segment in two. A
// moment without a blink component counts as an empty name.
std::vector<Segment> Watch(Engine& engine, PenAnimator* rig, Animator* anim, double seconds) {
  std::vector<Segment> out;
  std::string last;
  double since = engine.time();
  for (int i = 0; i < static_cast<int>(seconds * 30); ++i) {
    engine.Frame(1.0 / 30.0);
    SpriteRenderer* r = RigTest::Part(rig->FaceSlot);
    auto* blink = r ? r->gameObject().GetComponent<PenBlink>() : nullptr;
    const std::string now = blink && blink->SpriteOpen ? blink->SpriteOpen->name : "";
    if (now != last) {
      if (!out.empty()) out.back().seconds = engine.time() - since;
      out.push_back({now, 0, anim->GetFloat("Lean")});
      since = engine.time();
      last = now;
    }
  }
  return out;
}

TEST_F(RigTest, VariantsComeAfterThreeToNineSecondsAndLastTwoToFourPlusAFrame) {
  AddFace("idle", PenFaceType::Idle, 2);
  Build();
  // Even the longest pair, 9 s of the main expression and 4 s of a variant, fits about 18 times
  // into 240 s, so twelve segments are surely reached.
  const std::vector<Segment> segments = Watch(engine, rig, anim, 240);
  ASSERT_GE(segments.size(), 12u);
  std::set<long> stateLengths, variantLengths;
  // The first segment began before the watch and the last is cut short.
  for (std::size_t i = 1; i + 1 < segments.size(); ++i) {
    const Segment& s = segments[i];
    const bool variant = s.sprite != "idle";
    // Takes off the extra frame a variant lasts: 3.03 s becomes 3. Both kinds should then be whole
    // seconds, give or take two frames, which is the 0.07 below.
    const double d = s.seconds - (variant ? 1.0 / 30.0 : 0);
    const long whole = std::lround(d);
    EXPECT_NEAR(d, static_cast<double>(whole), 0.07) << s.sprite << " segment " << i;
    EXPECT_EQ(s.lean, variant ? 1.f : 0.f);
    if (variant) {
      EXPECT_TRUE(s.sprite == "idle_v0" || s.sprite == "idle_v1") << s.sprite;
      EXPECT_GE(whole, 2);
      EXPECT_LE(whole, 4);
      variantLengths.insert(whole);
    } else {
      EXPECT_GE(whole, 3);
      EXPECT_LE(whole, 9);
      stateLengths.insert(whole);
    }
    // Segment 1 is skipped here because segment 0 was already under way when the watch began.
    if (i > 1) {
      EXPECT_NE(variant, segments[i - 1].sprite != "idle");  // they alternate
    }
  }
  EXPECT_GE(stateLengths.size(), 3u);  // drawn, not fixed
  EXPECT_GE(variantLengths.size(), 2u);
}

TEST_F(RigTest, WithoutVariantsTheMainExpressionStays) {
  AddFace("idle", PenFaceType::Idle, 0);
  Build();
  // 40 s is far beyond the 9 s after which a variant comes at the latest, so a single segment
  // means none was due.
  const std::vector<Segment> segments = Watch(engine, rig, anim, 40);
  ASSERT_EQ(segments.size(), 1u);
  EXPECT_EQ(segments[0].sprite, "idle");
  EXPECT_EQ(anim->GetFloat("Lean"), 0.f);
}

// The keys act only when the test keys are on (the game's --dev option), in the order A, X, C.
struct KeyCase {
  bool enabled;
  std::vector<int> keys;
  std::string shown;
};

class FaceKeys : public RigTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(FaceKeys, SwitchFaces) {
  AddFace("idle", PenFaceType::Idle);
  AddFace("good", PenFaceType::Good);
  AddFace("bad", PenFaceType::Bad);
  Build();
  // Good is shown first, so an ignored key leaves "good", while A and X lead to other faces.
  rig->PlayFace(PenFaceType::Good);
  MascotTestKeys::Enable(GetParam().enabled);
  // All keys go down before the same frame, so the result depends on the rig's own order and not
  // on the order of the list: for X and A together, A's idle face is replaced by X's bad one.
  for (int k : GetParam().keys) engine.input().KeyEvent(k, true);
  Frames(1);
  for (int k : GetParam().keys) engine.input().KeyEvent(k, false);
  Frames(1);
  EXPECT_EQ(Shown(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Keys, FaceKeys,
                         ::testing::Values(KeyCase{true, {'x'}, "bad"},
                                           KeyCase{true, {'a'}, "idle"},
                                           KeyCase{true, {'a', 'c'}, "good"},  // C after A
                                           KeyCase{true, {'x', 'a'}, "bad"},   // X after A
                                           KeyCase{false, {'x'}, "good"},
                                           KeyCase{false, {'a'}, "good"}));

}  // namespace
}  // namespace sprout
