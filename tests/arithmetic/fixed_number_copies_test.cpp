#include <string>
#include <vector>

#include "arithmetic/fixed_number_copies.h"
#include "arithmetic/number_fixture.h"
#include "board/letter_slot.h"

namespace sprout {
namespace {

constexpr float kEps = 1e-4f;

void ExpectNear(Vec3 got, Vec3 want, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, kEps) << what;
  EXPECT_NEAR(got.y, want.y, kEps) << what;
  EXPECT_NEAR(got.z, want.z, kEps) << what;
}

// The fixture's number is the template; a slot with one to three boxes and a holder for the
// copies are added per test.
class CopiesTest : public testing::NumberTest {
 protected:
  static constexpr Vec3 kSlotAt{-1, 1, 0};
  LetterSlot* slot = nullptr;
  Transform* written = nullptr;  // parent of the copies

  void MakeSlot(int boxes, bool carryBox, int value) {
    Build();
    Show(5);  // the template shows something of its own, which copies must not keep
    GameObject* o = engine.CreateObject("Slot");
    o->transform().SetPosition(kSlotAt);
    slot = o->AddComponent<LetterSlot>();
    slot->NumberValue = value;
    for (int b = 0; b < boxes; ++b) {
      GameObject* box =
          b == 0 ? o : engine.CreateObject("Box" + std::to_string(b), &o->transform());
      box->transform().SetLocalPosition(b == 0 ? Vec3{}
                                               : Vec3{-0.5f * static_cast<float>(b), 0, 0});
      slot->spr.push_back(box->AddComponent<SpriteRenderer>());
    }
    if (carryBox) {
      GameObject* carry = engine.CreateObject("Carry");
      carry->transform().SetPosition(kSlotAt + Vec3{-0.5f, 1, 0});
      slot->carryPosition = &carry->transform();
    }
    written = &engine.CreateObject("Written")->transform();
    written->SetPosition({0.25f, 0.5f, 0});
  }
  Vec3 BoxAt(int b) const { return slot->spr[static_cast<std::size_t>(b)]->transform().position(); }
};

struct CopyCase {
  const char* name;
  int boxes;
  bool carryBox;
  int value;
  std::vector<int> numbers;  // of the copies, in the returned order; copy i sits on box i
};

class InstantiateFixedNumberTest : public CopiesTest,
                                   public ::testing::WithParamInterface<CopyCase> {};

TEST_P(InstantiateFixedNumberTest, CopiesTheTemplateOntoTheSlotsBoxes) {
  const CopyCase& c = GetParam();
  MakeSlot(c.boxes, c.carryBox, c.value);
  const std::vector<FixedNumber*> copies = InstantiateFixedNumber(*slot, *num, written, "w", 0.8f);

  ASSERT_EQ(copies.size(), c.numbers.size());
  EXPECT_EQ(written->childCount(), static_cast<int>(c.numbers.size()));
  for (std::size_t i = 0; i < copies.size(); ++i) {
    const FixedNumber* n = copies[i];
    const std::string what = std::string(c.name) + " copy " + std::to_string(i);
    ASSERT_NE(n, num) << what;
    EXPECT_EQ(n->gameObject().name, "w_0") << what;
    EXPECT_EQ(n->transform().parent(), written) << what;
    ExpectNear(n->transform().position(), BoxAt(static_cast<int>(i)), what);
    ExpectNear(n->transform().localScale(), Vec3::One() * 0.8f, what);
    EXPECT_EQ(n->number, c.numbers[i]) << what;
    EXPECT_EQ(n->realNumber, c.numbers[i]) << what;
    // Its own digit holder, redrawn: one digit on the box, nothing left from the template.
    ASSERT_TRUE(n->DigitsParents) << what;
    EXPECT_EQ(n->DigitsParents->gameObject().parent(), &n->gameObject()) << what;
    const auto drawn = Drawn(*n->DigitsParents);
    ASSERT_EQ(drawn.size(), 1u) << what;
    EXPECT_EQ(Name(drawn[0]), "d" + std::to_string(c.numbers[i])) << what;
    ExpectNear(drawn[0]->transform().position(), BoxAt(static_cast<int>(i)), what);
  }
  // The template is left as it was.
  EXPECT_EQ(num->number, 5);
  ASSERT_EQ(Drawn(*digitsHolder).size(), 1u);
  EXPECT_EQ(Name(Drawn(*digitsHolder)[0]), "d5");
}

INSTANTIATE_TEST_SUITE_P(
    Slots, InstantiateFixedNumberTest,
    ::testing::Values(CopyCase{"Single", 1, false, 7, {7}},
                      // A carry box is not a box of the slot: only the units are copied.
                      CopyCase{"SingleWithCarry", 1, true, 12, {2}},
                      CopyCase{"DoubleTwoDigits", 2, false, 12, {2, 1}},
                      CopyCase{"DoubleTen", 2, false, 10, {0, 1}},
                      CopyCase{"DoubleOneDigit", 2, false, 9, {9}},
                      CopyCase{"ThreeBoxes", 3, false, 12, {2}}),
    [](const ::testing::TestParamInfo<CopyCase>& p) { return std::string(p.param.name); });

TEST_F(CopiesTest, ASlotWithoutBoxGivesNoCopy) {
  MakeSlot(0, false, 12);
  EXPECT_TRUE(InstantiateFixedNumber(*slot, *num, written, "w", 1).empty());
  EXPECT_EQ(written->childCount(), 0);
}

TEST_F(CopiesTest, ACopyOfAGlowingNumberKeepsItsOwnScale) {
  MakeSlot(1, false, 4);
  num->Glow();
  Frames(3);
  const auto copies = InstantiateFixedNumber(*slot, *num, written, "w", 0.8f);
  ASSERT_EQ(copies.size(), 1u);
  Frames(3);
  // The template's glow belongs to the template: the copy neither stops it nor pulses.
  ExpectNear(copies[0]->transform().localScale(), Vec3::One() * 0.8f, "copy");
  EXPECT_FALSE(copies[0]->isGlowing);
}

}  // namespace
}  // namespace sprout
