/*
 * Checks the value types for pairs of operands: the comparer's two call forms, equality on two
 * couples and a hash on one, then the duplicate removal that must agree with them, and last the
 * text forms and the swap.
 */
#include <vector>

#include <gtest/gtest.h>
#include "arithmetic/next_previous.h"

namespace sprout {
namespace {

struct SameCase {
  couple a, b;
  bool same;
};

TEST(CoupleComparer, ComparesTheOrderedPairAndIgnoresTheThirdNumber) {
  const SameCase cases[] = {
      {{3, 5, 0}, {3, 5, 0}, true},  {{3, 5, 0}, {3, 5, 9}, true},  // number3 does not count
      {{3, 5, 0}, {5, 3, 0}, false},                                // order counts
      {{3, 5, 0}, {3, 6, 0}, false}, {{3, 5, 0}, {4, 5, 0}, false},
  };
  const coupleComparer cmp;
  for (const SameCase& c : cases) {
    EXPECT_EQ(cmp(c.a, c.b), c.same) << c.a.ToString() << " vs " << c.b.ToString();
    // Unequal pairs get no hash check, since they may share one.
    if (c.same) {
      EXPECT_EQ(cmp(c.a), cmp(c.b)) << "equal couples hash alike";
    }
  }
  // 305 fits 3 * 100 + 5, with the 7 left out.
  EXPECT_EQ(cmp(couple{3, 5, 7}), 305u);
}

TEST(CoupleComparer, DuplicateRemovalKeepsTheFirstOfEveryOrderedPair) {
  // The third number tags each entry with its place, so the tags left show which duplicate
  // survived and in what order: 3 and 5 repeat 1 and 2.
  std::vector<couple> list = {{3, 5, 1}, {5, 3, 2}, {3, 5, 3}, {0, 305, 4}, {5, 3, 5}, {1, 1, 6}};
  RemoveDuplicateCouples(list);
  std::vector<int> kept;
  for (const couple& c : list) kept.push_back(c.number3);
  // (0, 305) hashes like (3, 5) but is another exercise.
  EXPECT_EQ(kept, (std::vector<int>{1, 2, 4, 6}));
}

TEST(Couple, TextFormsAndSwitch) {
  couple c{3, 5, 8};
  EXPECT_EQ(c.ToString(), "3,5");
  c.Switche();
  EXPECT_EQ(c.number1, 5);
  EXPECT_EQ(c.number2, 3);
  EXPECT_EQ(c.number3, 8);
  EXPECT_EQ((couple{-2, 40, 0}).ToString(), "-2,40");
  EXPECT_EQ((couplef{1.5f, 0.25f}).ToString(), "1.5,0.25");
  EXPECT_EQ((couplef{3, -0.1f}).ToString(), "3,-0.1");
}

}  // namespace
}  // namespace sprout
