// The worked examples of written division played through the boards of both layouts, by a
// patient child (who waits for every step to finish) and a quick one (who answers each slot as
// soon as it opens, before the step of the last answer has run): every slot expects its value
// when it opens, the last answer completes the exercise, and the working ends as plain numbers.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "columns/divide_4_handler.h"
#include "columns/divide_5_handler.h"
#include "columns/divide_6_handler.h"
#include "columns/divide_7_handler.h"
#include "columns/divide_board.h"

namespace sprout {
namespace {

using T = NumberGameType;

struct Worked {
  T type;
  int q, d;
  std::vector<int> values;  // expected value of each slot, in answering order
};

const Worked kWorked[] = {
    {T::Div_Level4, 34, 3, {3, 9, 1, 4}},                // 102 ÷ 3
    {T::Div_Level4, 99, 9, {9, 81, 8, 9}},               // 891 ÷ 9
    {T::Div_Level4, 50, 3, {5, 15, 0, 0}},               // 150 ÷ 3
    {T::Div_Level6, 123, 12, {1, 12, 2, 2, 24, 3, 3}},   // 1476 ÷ 12
    {T::Div_Level6, 419, 23, {4, 92, 4, 1, 23, 20, 9}},  // 9637 ÷ 23
    {T::Div_Level7, 246, 4, {2, 8, 1, 4, 16, 2, 6}},     // 984 ÷ 4
    {T::Div_Level7, 105, 9, {1, 9, 0, 0, 0, 4, 5}},      // 945 ÷ 9
    {T::Div_Level5, 123, 9, {1, 9, 2, 2, 18, 2, 3}},     // 1107 ÷ 9
};

using Case = std::tuple<Worked, bool, bool>;  // example, French layout, quick child

class WorkedExample : public testing::DivisionBoard, public ::testing::WithParamInterface<Case> {
 protected:
  DivideSteps* DealExample(const Worked& w) {
    switch (w.type) {
      case T::Div_Level4:
        return Deal<Divide4Handler>(w.q, w.d);
      case T::Div_Level5:
        return Deal<Divide5Handler>(w.q, w.d);
      case T::Div_Level6:
        return Deal<Divide6Handler>(w.q, w.d);
      default:
        return Deal<Divide7Handler>(w.q, w.d);
    }
  }
};

TEST_P(WorkedExample, EverySlotExpectsItsValueAndTheWorkingEndsInPlainNumbers) {
  const auto& [w, french, quick] = GetParam();
  Load(w.type, french);
  DivideSteps* h = DealExample(w);
  ASSERT_NE(h, nullptr);
  int completions = 0;
  Connection done = manager->OnGameComplete.Subscribe([&](int) { ++completions; });
  const int count = static_cast<int>(w.values.size());
  for (int k = 0; k < count; ++k) {
    ASSERT_EQ(manager->current_index, k);
    EXPECT_EQ(Slot(k)->NumberValue, w.values[static_cast<std::size_t>(k)]) << "slot " << k;
    if (quick) {
      AnswerQuickly();
    } else {
      Answer();
      Seconds(1.4);
    }
    if (HasFailure()) return;
  }
  Seconds(1.4);
  EXPECT_EQ(completions, 1);
  // The quotient stays in its slots; every product and remainder became plain numbers.
  for (int k = 0; k < count; ++k) {
    const bool quotient = k % 3 == 0;
    EXPECT_EQ(Shown(Slot(k)), quotient) << "slot " << k;
    if (quotient) {
      EXPECT_EQ(Slot(k)->Status(), LetterBorderStatus::Correct) << "slot " << k;
    }
  }
  int shownCopies = 0;
  for (FixedNumber* n : Copies(*h)) shownCopies += n->gameObject().activeSelf();
  EXPECT_GT(shownCopies, 0);
  // After a patient child's last digit nothing of the working pulses any more (a quick child's
  // last step may still light the digits it brought down).
  if (!quick) {
    for (FixedNumber* n : Copies(*h)) {
      if (n->gameObject().activeSelf()) {
        EXPECT_FALSE(Pulsing(n)) << n->gameObject().name;
      }
    }
  }
}

std::string CaseName(const ::testing::TestParamInfo<Case>& p) {
  const auto& [w, french, quick] = p.param;
  return EnumName(w.type) + "_" + std::to_string(w.q * w.d) + "_by_" + std::to_string(w.d) +
         (french ? "_French" : "_US") + (quick ? "_quick" : "_patient");
}

INSTANTIATE_TEST_SUITE_P(Examples, WorkedExample,
                         ::testing::Combine(::testing::ValuesIn(kWorked), ::testing::Bool(),
                                            ::testing::Bool()),
                         CaseName);

}  // namespace
}  // namespace sprout
