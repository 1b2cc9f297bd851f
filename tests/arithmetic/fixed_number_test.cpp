/*
 * Exercises FixedNumber from the outside: the digits and borrowing marks it draws, its glow and
 * pulse, its counting pictures, and which borrowing component it enables. Most tests call Build()
 * first, set the fields under test, then redraw through Show() or Initialize(), and read the
 * result back from the sprites under digitsHolder or picturesHolder. Motion is checked by running
 * frames and comparing the scale with a formula in the current time. The tables pair an input with
 * its expected outcome, and the style tests also change a global setting that has to be put back.
 */
#include <cmath>
#include <string>
#include <vector>

#include "arithmetic/fixed_number.h"
#include "arithmetic/fixed_number_subtract_borrow_diagonal.h"
#include "arithmetic/fixed_number_subtract_borrow_neighbour.h"
#include "arithmetic/number_fixture.h"
#include "platform/time.h"
#include "shell/game_settings.h"

namespace sprout {
namespace {

using testing::NumberTest;

constexpr float kEps = 1e-4f;

// Names a parameterised case after its `name`.
struct CaseName {
  // Works for a case struct with a `name` member. GoogleTest accepts only letters, digits and
  // underscores here and wants each name once per suite, so a new table row needs its own plain
  // name.
  template <class P>
  std::string operator()(const ::testing::TestParamInfo<P>& p) const {
    return p.param.name;
  }
};

void ExpectNear(Vec3 got, Vec3 want, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, kEps) << what;
  EXPECT_NEAR(got.y, want.y, kEps) << what;
  EXPECT_NEAR(got.z, want.z, kEps) << what;
}

// --- Digits --------------------------------------------------------------------------------------

struct DigitCase {
  int number;
  // Equals number except for -1, which becomes 0 and still draws nothing, while a real 0 draws d0.
  int realNumber;
  // Expected sprites in drawing order, with their world x offset from the number in units of
  // DigitDistance.
  std::vector<std::pair<std::string, float>> digits;
};

class FixedNumberDigits : public NumberTest, public ::testing::WithParamInterface<DigitCase> {};

TEST_P(FixedNumberDigits, LaysOutUpToThreeDigitsAroundTheNumber) {
  const DigitCase& c = GetParam();
  Build();
  num->DigitDistance = 0.25f;
  num->digitColor = Color{0.2f, 0.4f, 0.6f, 1};
  Show(888);  // whatever was drawn before must go
  Show(c.number);

  EXPECT_EQ(num->realNumber, c.realNumber);
  const auto drawn = Drawn(*digitsHolder);
  // Must stop the test on a mismatch, because the loop indexes c.digits by the position in drawn.
  ASSERT_EQ(drawn.size(), c.digits.size());
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    const SpriteRenderer* r = drawn[i];
    const std::string what = "digit " + std::to_string(i) + " of " + std::to_string(c.number);
    EXPECT_EQ(Name(r), c.digits[i].first) << what;
    ExpectNear(r->transform().position(), kAt + Vec3{c.digits[i].second * 0.25f, 0, 0}, what);
    ExpectNear(r->transform().localScale(), Vec3::One() * num->DigitScale, what);
    EXPECT_EQ(r->color, num->digitColor) << what;
    EXPECT_EQ(r->material, digitSet->material) << what;
    EXPECT_EQ(r->sortingOrder, kRootOrder + 1) << what;
  }
}

// Units come first in drawing order and sit on the right: 305 gives d5 at 1, d0 at 0 and d3 at -1.
// Two digits leave the middle free rather than closing up. Values outside the drawable range, here
// -2 and 1000, keep their realNumber but draw nothing.
INSTANTIATE_TEST_SUITE_P(Numbers, FixedNumberDigits,
                         ::testing::Values(DigitCase{-1, 0, {}}, DigitCase{-2, -2, {}},
                                           DigitCase{0, 0, {{"d0", 0}}},
                                           DigitCase{7, 7, {{"d7", 0}}},
                                           DigitCase{42, 42, {{"d2", 1}, {"d4", -1}}},
                                           DigitCase{305, 305, {{"d5", 1}, {"d0", 0}, {"d3", -1}}},
                                           DigitCase{999, 999, {{"d9", 1}, {"d9", 0}, {"d9", -1}}},
                                           DigitCase{1000, 1000, {}}));

TEST_F(NumberTest, DrawsNoDigitsWithoutAHolderOrADigitSet) {
  Build();
  num->DigitsParents = nullptr;
  Show(42);
  EXPECT_TRUE(Drawn(*digitsHolder).empty());
  EXPECT_EQ(num->realNumber, 42);

  // The holder comes back so that the missing digit set is the only reason left for drawing
  // nothing.
  num->DigitsParents = digitsHolder;
  num->digits = nullptr;
  // The object that carries the set goes too, so clearing the field is not the only thing that
  // keeps the number from it.
  engine.DestroyImmediate(&digitSet->gameObject());
  Show(42);
  EXPECT_TRUE(Drawn(*digitsHolder).empty());
}

TEST_F(NumberTest, RaisesOnInitialiseOnceTheNumberIsRedrawn) {
  Build();
  std::vector<std::pair<int, std::size_t>> seen;  // realNumber and digits drawn, at each raise
  Connection c = num->OnInitialise.Subscribe(
      [&] { seen.emplace_back(num->realNumber, Drawn(*digitsHolder).size()); });
  Show(42);
  Show(7);
  // Comparing the whole list also fixes one raise per Show. The 1 beside 7 proves that the two
  // digits of 42 were gone before the event.
  EXPECT_EQ(seen, (std::vector<std::pair<int, std::size_t>>{{42, 2}, {7, 1}}));
}

// --- Borrowing marks -----------------------------------------------------------------------------

enum class Op { Add1, Remove1, Set9, Append10 };

void Apply(FixedNumber& n, Op op) {
  switch (op) {
    case Op::Add1:
      n.Add1();
      break;
    case Op::Remove1:
      n.Remove1();
      break;
    case Op::Set9:
      n.Set9();
      break;
    case Op::Append10:
      n.Append10();
      break;
  }
}

struct MarkCase {
  const char* name;
  // Has to be a single digit, because the test takes drawn[0] as the digit and the rest as marks.
  int number;
  std::vector<Op> ops;
  int realNumber;
  // Expected marks after the digit, with their world offset from the number and their scale as
  // a part of DigitScale; DigitDistance is 0.25 in these cases.
  struct Mark {
    std::string sprite;
    Vec3 offset;
    float scale = 1;
  };
  std::vector<Mark> marks;
  bool faded;  // the digit itself fades (it lent, or a 9 replaced it)
};

class FixedNumberMarks : public NumberTest, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(FixedNumberMarks, ChangeRealNumberAndDrawTheMarksInTheirOwnInk) {
  const MarkCase& c = GetParam();
  Build();
  num->DigitDistance = 0.25f;
  num->DigitScale = 0.6f;
  num->digitColor = Color{0.2f, 0.3f, 0.4f, 1};
  Show(c.number);
  for (Op op : c.ops) Apply(*num, op);

  EXPECT_EQ(num->realNumber, c.realNumber);
  EXPECT_EQ(num->number, c.number);  // the shown value stays
  const auto drawn = Drawn(*digitsHolder);
  ASSERT_EQ(drawn.size(), 1 + c.marks.size());
  // A faded digit has an alpha of 0.3 however many changes were applied: Remove1Twice expects 0.3
  // too, not a second reduction.
  EXPECT_EQ(drawn[0]->color.a, c.faded ? 0.3f : 1.0f) << c.name;
  EXPECT_EQ(drawn[0]->color.b, 0.4f) << "a faded digit keeps its ink";
  for (std::size_t i = 0; i < c.marks.size(); ++i) {
    const SpriteRenderer* r = drawn[1 + i];
    const std::string what = std::string(c.name) + " mark " + std::to_string(i);
    EXPECT_EQ(Name(r), c.marks[i].sprite) << what;
    ExpectNear(r->transform().position(), kAt + c.marks[i].offset, what);
    ExpectNear(r->transform().localScale(), Vec3::One() * (0.6f * c.marks[i].scale), what);
    EXPECT_EQ(r->color, FixedNumber::kMarkColor) << what;
  }
}

// The fixture's digit sprites are 0.04 × 0.06 units; at DigitScale 0.6 a digit's ink reaches
// 0.012 to the side and 0.018 up, and every mark keeps 0.04 from it.
constexpr Vec3 kUpperLeft{-0.012f - 0.04f - 0.012f, 0.018f - 0.018f, 0};
// Half the digit, the gap and half the mark: 0.018 + 0.04 + 0.018 = 0.076 up to the centre of the
// mark.
constexpr Vec3 kAbove{0, 0.018f + 0.04f + 0.018f, 0};
// The 9 is drawn at 0.52 of the size, so its half height shrinks to 0.00936 and its centre sits
// lower, at about 0.0674.
constexpr Vec3 kNineAbove{0, 0.018f + 0.04f + 0.018f * 0.52f, 0};
// Comes to the same point as kUpperLeft, x -0.064 and y 0, because digit and mark are equally tall
// here and the 0.018 terms cancel.
constexpr Vec3 kLeft{-0.012f - 0.04f - 0.012f, 0, 0};

// Marks pile up instead of replacing each other: Remove1 twice takes 5 to 3 and leaves two d12 at
// the same place, and Set9 then Remove1 goes 0, 9, 8 with both marks kept. Append10 adds a mark
// but leaves realNumber at 3.
INSTANTIATE_TEST_SUITE_P(
    Borrowing, FixedNumberMarks,
    ::testing::Values(MarkCase{"Add1", 5, {Op::Add1}, 6, {{"d11", kUpperLeft}}, false},
                      MarkCase{"Remove1", 5, {Op::Remove1}, 4, {{"d12", kAbove}}, true},
                      MarkCase{"Set9", 0, {Op::Set9}, 9, {{"d9", kNineAbove, 0.52f}}, true},
                      MarkCase{"Append10", 3, {Op::Append10}, 3, {{"d10", kLeft}}, false},
                      MarkCase{"Remove1Twice",
                               5,
                               {Op::Remove1, Op::Remove1},
                               3,
                               {{"d12", kAbove}, {"d12", kAbove}},
                               true},
                      MarkCase{"Set9ThenRemove1",
                               0,
                               {Op::Set9, Op::Remove1},
                               8,
                               {{"d9", kNineAbove, 0.52f}, {"d12", kAbove}},
                               true}),
    CaseName());

// The marks need a digit set of at least 13 sprites; with fewer they do nothing at all.
class FixedNumberMarkSet : public NumberTest, public ::testing::WithParamInterface<int> {};

TEST_P(FixedNumberMarkSet, MarksNeedThirteenDigitSprites) {
  const int size = GetParam();
  Build(size);
  Show(5);
  for (Op op : {Op::Add1, Op::Remove1, Op::Set9, Op::Append10}) Apply(*num, op);
  const std::size_t marks = Drawn(*digitsHolder).size() - 1;
  if (size < 13) {
    EXPECT_EQ(num->realNumber, 5);
    EXPECT_EQ(marks, 0u);
  } else {
    EXPECT_EQ(num->realNumber, 9);  // + 1, - 1, = 9, unchanged
    EXPECT_EQ(marks, 4u);
  }
}

INSTANTIATE_TEST_SUITE_P(DigitSetSizes, FixedNumberMarkSet, ::testing::Values(10, 12, 13));

TEST_F(NumberTest, InitializeRemovesMarksAndResetsRealNumber) {
  Build();
  Show(5);
  num->Remove1();
  // Remove1 changed realNumber to 4 but not number, so a redraw from number brings back 5.
  num->Initialize(nullptr);
  EXPECT_EQ(num->realNumber, 5);
  ASSERT_EQ(Drawn(*digitsHolder).size(), 1u);
  EXPECT_EQ(Name(Drawn(*digitsHolder)[0]), "d5");
}

// --- Glow and pulse ------------------------------------------------------------------------------

class FixedNumberGlow : public NumberTest {
 protected:
  static constexpr Vec3 kRest{0.8f, 0.8f, 1};
  SpriteRenderer* halo = nullptr;

  void SetUp() override {
    Build();
    num->transform().SetLocalScale(kRest);
    halo = engine.CreateObject("Halo", &num->transform())->AddComponent<SpriteRenderer>();
    // Starts coloured and opaque, so the white with alpha 0.5 or 0 seen later must have been set
    // by the number.
    halo->color = Color{0.2f, 0.3f, 0.4f, 1};
    num->GlowSprite = halo;
    Show(3);
  }
  // The factor runs from 0.95 to 1.05, which takes x from 0.76 to 0.84. It multiplies the rest
  // scale and not the current one, so the size cannot drift.
  static Vec3 GlowScale() { return kRest * (1 + 0.05f * std::sin(5 * Time::time())); }
  // Frames one by one; the scale must follow `want` after every one. Returns the spread seen.
  float FollowFrames(int n, Vec3 (*want)()) {
    float lo = 1e9f, hi = -1e9f;
    for (int i = 0; i < n; ++i) {
      // One frame per check, because want() reads the time of the frame that has just run.
      Frames(1);
      const Vec3 s = num->transform().localScale();
      ExpectNear(s, want(), "frame " + std::to_string(i));
      lo = std::min(lo, s.x);
      hi = std::max(hi, s.x);
    }
    return hi - lo;
  }
};

TEST_F(FixedNumberGlow, SwellsAroundTheRestScaleAndShowsTheHalo) {
  num->Glow();
  EXPECT_TRUE(num->isGlowing);
  EXPECT_EQ(halo->color, (Color{1, 1, 1, 0.5f}));
  EXPECT_GT(FollowFrames(12, &GlowScale), 0.02f);  // it really moves
  ExpectNear(num->originalScale, kRest, "rest scale");
}

TEST_F(FixedNumberGlow, StopRestoresTheRestScaleAndAnotherGlowWaitsForInitialize) {
  num->Glow();
  Frames(5);
  num->StopGlow();
  EXPECT_EQ(num->transform().localScale(), kRest);
  EXPECT_EQ(halo->color, (Color{1, 1, 1, 0}));
  // Running on shows that no leftover glow step still writes the scale.
  FollowFrames(5, [] { return kRest; });

  num->Glow();  // still marked as glowing since the last Initialize: nothing starts
  EXPECT_TRUE(num->isGlowing);
  EXPECT_EQ(halo->color, (Color{1, 1, 1, 0}));
  FollowFrames(5, [] { return kRest; });

  // Initialize is what clears isGlowing; StopGlow leaves it set, as the refused Glow above shows.
  num->Initialize(nullptr);
  EXPECT_FALSE(num->isGlowing);
  num->Glow();
  EXPECT_EQ(halo->color, (Color{1, 1, 1, 0.5f}));
  FollowFrames(5, &GlowScale);
}

TEST_F(FixedNumberGlow, InitializeEndsARunningGlow) {
  num->Glow();
  Frames(4);
  // Redraws in the middle of a glow without StopGlow, so the redraw alone has to end the motion,
  // restore the scale and hide the halo.
  Show(8);
  EXPECT_FALSE(num->isGlowing);
  EXPECT_EQ(halo->color, (Color{1, 1, 1, 0}));
  FollowFrames(5, [] { return kRest; });
}

TEST_F(NumberTest, PulseBreathesTheDigitsUntilFocusIsTakenAway) {
  Build();
  Show(42);
  // A scale other than 1 makes the reset by Focus visible.
  digitsHolder->SetLocalScale({0.5f, 0.5f, 0.5f});
  num->Focus(true, 0.15f);
  EXPECT_EQ(digitsHolder->localScale(), Vec3::One());  // at once; the pulse starts next frame
  float lo = 9, hi = -9;
  for (int i = 0; i < 12; ++i) {
    Frames(1);
    // Swings between 1.05 and 1.35, so the digits stay larger than at rest while this pulse runs.
    const float want = 1.2f + 0.15f * std::sin(5 * Time::time());
    ExpectNear(digitsHolder->localScale(), Vec3::One() * want, "frame " + std::to_string(i));
    lo = std::min(lo, digitsHolder->localScale().x);
    hi = std::max(hi, digitsHolder->localScale().x);
  }
  EXPECT_GT(hi - lo, 0.05f);

  num->Focus(true, 0.3f);  // replaces the running pulse
  Frames(2);
  num->Focus(false, 0.3f);
  // If the first pulse had survived the second, it would still move the scale in these frames.
  Frames(5);
  EXPECT_EQ(digitsHolder->localScale(), Vec3::One());
}

// --- Counting pictures ---------------------------------------------------------------------------

struct PictureCase {
  const char* name;
  bool drawSprites;
  bool withSprite;
  bool withList;
  std::size_t pictures;
};

class FixedNumberPictures : public NumberTest, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(FixedNumberPictures, ShowsPicturesOnlyWithSpriteListAndFlag) {
  const PictureCase& c = GetParam();
  Build(14, c.withList);
  // A leftover child that has to be gone in every case, including those that draw no new pictures.
  engine.CreateObject("Old", picturesHolder);
  num->DrawSprites = c.drawSprites;
  num->number = 7;
  num->Initialize(c.withSprite ? apple : nullptr);

  EXPECT_EQ(picturesHolder->childCount(), static_cast<int>(c.pictures));
  for (Transform* p : picturesHolder->children()) EXPECT_EQ(p->gameObject().name, "apple");
  ASSERT_EQ(Drawn(*digitsHolder).size(), 1u);  // the digit is drawn either way
  EXPECT_EQ(Name(Drawn(*digitsHolder)[0]), "d7");
}

// The first row meets all three conditions and gets 7 pictures for the number 7; each other row
// takes one condition away and gets none.
INSTANTIATE_TEST_SUITE_P(Cases, FixedNumberPictures,
                         ::testing::Values(PictureCase{"All", true, true, true, 7},
                                           PictureCase{"NoSprite", true, false, true, 0},
                                           PictureCase{"FlagOff", false, true, true, 0},
                                           PictureCase{"NoList", true, true, false, 0}),
                         CaseName());

TEST_F(NumberTest, PicturesFollowTheNumbersSpacingLayoutAndScale) {
  Build();
  num->DrawSpritesHorizontal = true;
  num->SpriteDistance = 0.8f;
  num->SpriteScale = 0.6f;
  num->number = 3;
  num->Initialize(apple);
  EXPECT_EQ(num->numberspriteGenerator.get(), num->GetComponent<NumberSpriteGenerator>());
  Frames(14);  // one frame, then 0.4 s of growth
  const Vec3 p = picturesHolder->position();
  ASSERT_EQ(picturesHolder->childCount(), 3);
  for (int k = 0; k < 3; ++k) {
    Transform* pic = picturesHolder->GetChild(k);
    ExpectNear(pic->position(), p + Vec3{0.4f * static_cast<float>(k), 0, 0}, "picture");
    ExpectNear(pic->localScale(), Vec3::One() * 0.6f, "picture");
  }
}

// --- Borrowing style -----------------------------------------------------------------------------

struct StyleCase {
  int style;
  bool withDiagonal, withNeighbour;
  bool diagonalOn, neighbourOn;
};

class FixedNumberStyle : public testing::EngineTest,
                         public ::testing::WithParamInterface<StyleCase> {
 protected:
  // Read when the fixture is constructed, before the test body changes the global, and put back in
  // TearDown so other tests keep their style.
  int saved = GameSettings::SubstractionsStyle;
  void TearDown() override { GameSettings::SubstractionsStyle = saved; }
};

TEST_P(FixedNumberStyle, TheStoredStyleChoosesOneBorrowingComponent) {
  const StyleCase& c = GetParam();
  GameSettings::SubstractionsStyle = c.style;
  engine.BeginBuild();
  GameObject* o = engine.CreateObject("Minuend");
  auto* n = o->AddComponent<FixedNumber>();
  Component* diagonal =
      c.withDiagonal ? o->AddComponent<FixedNumberSubtractBorrowDiagonal>() : nullptr;
  Component* neighbour =
      c.withNeighbour ? o->AddComponent<FixedNumberSubtractBorrowNeighbour>() : nullptr;
  engine.EndBuild();
  if (diagonal) {
    EXPECT_EQ(diagonal->enabled(), c.diagonalOn);
  }
  if (neighbour) {
    EXPECT_EQ(neighbour->enabled(), c.neighbourOn);
  }

  // Chosen again every time the number is enabled.
  GameSettings::SubstractionsStyle = c.style == 0 ? 1 : 0;
  n->SetEnabled(false);
  n->SetEnabled(true);
  if (diagonal && neighbour) {
    EXPECT_EQ(diagonal->enabled(), !c.diagonalOn);
    EXPECT_EQ(neighbour->enabled(), !c.neighbourOn);
  }
}

// Style 0 picks the neighbour component, 1 and 2 the diagonal one. The last two rows hold only the
// component their style would turn off, and it stays enabled, so a number is not left without a
// way to borrow.
INSTANTIATE_TEST_SUITE_P(Styles, FixedNumberStyle,
                         ::testing::Values(StyleCase{0, true, true, false, true},
                                           StyleCase{1, true, true, true, false},
                                           StyleCase{2, true, true, true, false},
                                           StyleCase{0, true, false, true, true},
                                           StyleCase{1, false, true, true, true}));

}  // namespace
}  // namespace sprout
