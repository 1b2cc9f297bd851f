/*
 * Works from the first item at x = 0: each number or slot is set at a distance from the one
 * before, then the signs passed over are placed. The finished line is measured and centred.
 */
#include "scenes/line_layout.h"

#include <algorithm>
#include <cstddef>
#include <limits>

namespace sprout {

std::vector<float> LayLine(std::span<const LineItem> items, float gap, float roomGap) {
  std::vector<float> x(items.size(), 0);
  if (items.empty()) return x;
  // Place every non-sign item after the previous one, then spread the signs between them.
  std::size_t previous = 0;
  for (std::size_t i = 1; i < items.size(); ++i) {
    // A sign in last place is handled like a number; skipped, it would stay at x = 0.
    if (items[i].sign && i + 1 < items.size()) continue;
    const LineItem& a = items[previous];
    const LineItem& b = items[i];
    float signs = 0;
    for (std::size_t k = previous + 1; k < i; ++k) signs += items[k].ink;
    const auto between = static_cast<float>(i - previous);
    float apart = a.ink / 2 + signs + gap * between + b.ink / 2;
    if (a.room > 0 && b.room > 0) apart = std::max(apart, a.room / 2 + roomGap + b.room / 2);
    x[i] = x[previous] + apart;
    // The signs share the free space between the two inks evenly.
    const float left = x[previous] + a.ink / 2, right = x[i] - b.ink / 2;
    // Equals `gap` unless rooms widened `apart`: inks of 1, a sign of 0.5 and gap 0.2 need 1.9,
    // but rooms of 2 with `roomGap` 0.3 need 2.3, so space is (1.3 - 0.5) / 2 = 0.4.
    const float space = (right - left - signs) / between;
    float at = left + space;
    for (std::size_t k = previous + 1; k < i; ++k) {
      x[k] = at + items[k].ink / 2;
      at += items[k].ink + space;
    }
    previous = i;
  }
  float lo = std::numeric_limits<float>::max(), hi = std::numeric_limits<float>::lowest();
  for (std::size_t i = 0; i < items.size(); ++i) {
    const float half = std::max(items[i].ink, items[i].room) / 2;
    lo = std::min(lo, x[i] - half);
    hi = std::max(hi, x[i] + half);
  }
  const float shift = -(lo + hi) / 2;
  for (float& v : x) v += shift;
  return x;
}

}  // namespace sprout
