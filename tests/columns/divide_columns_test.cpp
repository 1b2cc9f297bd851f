// Where the written digits of a long division stand, read off the board as drawn, in both
// layouts: the divisor and the dividend read in writing order, each quotient digit stands where
// its layout puts it (over its dividend column in the United States layout, under the divisor in
// the French one), and every product, remainder and brought-down digit stands in a column of the
// dividend, the last row ending in the units column.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "board/digits.h"
#include "columns/divide_4_handler.h"
#include "columns/divide_5_handler.h"
#include "columns/divide_6_handler.h"
#include "columns/divide_7_handler.h"
#include "columns/divide_board.h"
#include "platform/sprite_renderer.h"

namespace sprout {
namespace {

using T = NumberGameType;

struct Example {
  T type;
  int q, d;
  int partial;  // digits of the first partial dividend
  int answers;  // slots of the exercise
};

const Example kExamples[] = {
    {T::Div_Level4, 34, 3, 2, 4},    // 102 ÷ 3
    {T::Div_Level5, 123, 9, 2, 7},   // 1107 ÷ 9
    {T::Div_Level6, 123, 12, 2, 7},  // 1476 ÷ 12
    {T::Div_Level6, 419, 23, 2, 7},  // 9637 ÷ 23
    {T::Div_Level7, 246, 4, 1, 7},   // 984 ÷ 4
};

// One digit as drawn: its value and the middle of its sprite.
struct Written {
  int digit;
  float x, y;
};

using Case = std::tuple<Example, bool>;  // example, French layout

class DivisionColumns : public testing::DivisionBoard, public ::testing::WithParamInterface<Case> {
 protected:
  DivideSteps* DealExample(const Example& e) {
    switch (e.type) {
      case T::Div_Level4:
        return Deal<Divide4Handler>(e.q, e.d);
      case T::Div_Level5:
        return Deal<Divide5Handler>(e.q, e.d);
      case T::Div_Level6:
        return Deal<Divide6Handler>(e.q, e.d);
      default:
        return Deal<Divide7Handler>(e.q, e.d);
    }
  }

  // Every digit shown on the board (not the rail's), in rows from the top, left to right.
  std::vector<std::vector<Written>> Rows() const {
    const Digits* set = engine.FindObjectOfType<Digits>();
    std::vector<Written> all;
    for (SpriteRenderer* r : engine.FindObjectsOfType<SpriteRenderer>()) {
      if (!r->sprite || !r->enabled() || !r->gameObject().activeInHierarchy()) continue;
      if (r->GetComponentInParent<DraggableLetter>()) continue;
      for (int d = 0; d <= 9; ++d)
        if (set->At(d) == r->sprite) {
          const Rect b = r->bounds();
          all.push_back({d, b.x + b.width / 2, b.y + b.height / 2});
        }
    }
    std::sort(all.begin(), all.end(), [](const Written& a, const Written& b) { return a.y > b.y; });
    std::vector<std::vector<Written>> rows;
    for (const Written& w : all) {
      if (rows.empty() || std::fabs(rows.back().front().y - w.y) > 0.05f) rows.emplace_back();
      rows.back().push_back(w);
    }
    for (auto& row : rows)
      std::sort(row.begin(), row.end(),
                [](const Written& a, const Written& b) { return a.x < b.x; });
    return rows;
  }
  static std::string Read(const std::vector<Written>& digits) {
    std::string out;
    for (const Written& w : digits) out += static_cast<char>('0' + w.digit);
    return out;
  }
  // The row of the dividend and the divisor: the one at the height of the operand numbers.
  std::size_t DividendRow(const std::vector<std::vector<Written>>& rows) const {
    const float y = game->numbers[0]->transform().position().y;
    for (std::size_t r = 0; r < rows.size(); ++r)
      if (std::fabs(rows[r].front().y - y) < 0.05f) return r;
    ADD_FAILURE() << "no digits on the dividend's row";
    return 0;
  }
};

TEST_P(DivisionColumns, EveryDigitStandsInItsColumn) {
  const auto& [e, french] = GetParam();
  Load(e.type, french);
  ASSERT_NE(DealExample(e), nullptr);
  const std::string dividend = std::to_string(e.q * e.d), divisor = std::to_string(e.d);
  const std::size_t n = dividend.size();

  for (int k = 0; k < e.answers; ++k) {
    Answer();
    Seconds(1.4);
    if (HasFailure()) return;
    const auto rows = Rows();
    const std::size_t top = DividendRow(rows);
    const std::vector<Written>& line = rows[top];
    ASSERT_EQ(Read(line), french ? dividend + divisor : divisor + dividend) << "after slot " << k;
    // The dividend's columns, highest place first.
    const std::vector<Written> columns(french ? line.begin() : line.end() - static_cast<long>(n),
                                       french ? line.begin() + static_cast<long>(n) : line.end());
    const float pitch = columns[1].x - columns[0].x;
    auto column = [&](float x) {
      for (std::size_t c = 0; c < n; ++c)
        if (std::fabs(columns[c].x - x) < pitch * 0.05f) return static_cast<int>(c);
      return -1;
    };

    // The quotient so far: the first k / 3 + 1 digits of q (the quotient slots are every third).
    const std::string quotient = std::to_string(e.q).substr(0, static_cast<std::size_t>(k / 3 + 1));
    std::vector<Written> written;  // the quotient's digits as drawn
    std::vector<Written> working;  // products, remainders and brought-down digits
    for (std::size_t r = 0; r < rows.size(); ++r) {
      if (r == top) continue;
      for (const Written& w : rows[r]) {
        const bool isQuotient =
            french ? r == top + 1 && w.x > columns.back().x + pitch / 2 : r + 1 == top;
        (isQuotient ? written : working).push_back(w);
      }
    }
    ASSERT_EQ(Read(written), quotient) << "after slot " << k;
    for (std::size_t j = 0; j < written.size(); ++j) {
      if (french) {
        // Under the divisor, from its first digit on, one column apart.
        EXPECT_NEAR(written[j].x, line[n].x + pitch * static_cast<float>(j), pitch * 0.2f)
            << "quotient digit " << j << " after slot " << k;
      } else {
        // Over the last digit of the partial dividend it divides.
        EXPECT_EQ(column(written[j].x), e.partial - 1 + static_cast<int>(j))
            << "quotient digit " << j << " after slot " << k;
      }
    }
    for (const Written& w : working)
      EXPECT_GE(column(w.x), 0) << "a " << w.digit << " at x " << w.x
                                << " between columns, after slot " << k;
    // The lowest row ends under the last dividend digit worked so far: the first partial's
    // units, then one column further for each remainder that brought a digit down.
    if (k > 0) {
      const int worked = e.partial - 1 + (k >= 2 ? 1 : 0) + (k >= 5 ? 1 : 0);
      ASSERT_FALSE(working.empty()) << "after slot " << k;
      Written last = working.front();
      for (const Written& w : working)
        if (w.y < last.y - 0.05f || (std::fabs(w.y - last.y) <= 0.05f && w.x > last.x)) last = w;
      EXPECT_EQ(column(last.x), worked) << "the lowest row after slot " << k;
    }
  }
}

std::string CaseName(const ::testing::TestParamInfo<Case>& p) {
  const auto& [e, french] = p.param;
  return EnumName(e.type) + "_" + std::to_string(e.q * e.d) + "_by_" + std::to_string(e.d) +
         (french ? "_French" : "_US");
}

INSTANTIATE_TEST_SUITE_P(Examples, DivisionColumns,
                         ::testing::Combine(::testing::ValuesIn(kExamples), ::testing::Bool()),
                         CaseName);

}  // namespace
}  // namespace sprout
