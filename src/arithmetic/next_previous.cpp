/*
 * Gives the exercise records their text and inspected fields, and thins a list of couples to
 * distinct ones, with coupleComparer as both hash and equality; the two must therefore ignore the
 * same fields.
 */
#include "arithmetic/next_previous.h"

#include <unordered_set>
#include <utility>

#include "platform/float_text.h"

namespace sprout {
void couple::Switche() {
  std::swap(number1, number2);
}

std::string couple::ToString() const {
  return std::to_string(number1) + "," + std::to_string(number2);
}

void couple::Inspect(Inspector& in) {
  Field(in, "number1", number1);
  Field(in, "number2", number2);
  Field(in, "number3", number3);
}

std::string couplef::ToString() const {
  return FloatText(number1) + "," + FloatText(number2);
}

void couplef::Inspect(Inspector& in) {
  Field(in, "number1", number1);
  Field(in, "number2", number2);
}

bool coupleComparer::operator()(const couple& a, const couple& b) const {
  return a.number1 == b.number1 && a.number2 == b.number2;
}

// Different couples may share a hash, as {1, 100} and {2, 0} both give 200; the equality overload
// then tells them apart.
std::size_t coupleComparer::operator()(const couple& c) const {
  // Widened first: large operands must not overflow a 32-bit product.
  const std::int64_t h = static_cast<std::int64_t>(c.number1) * 100 + c.number2;
  return static_cast<std::size_t>(h);
}

void RemoveDuplicateCouples(std::vector<couple>& couples) {
  std::unordered_set<couple, coupleComparer, coupleComparer> seen;
  std::vector<couple> kept;
  kept.reserve(couples.size());
  // The set has no order of its own, so survivors are collected in list order: (3,4), (4,3), (3,4)
  // leaves (3,4), (4,3).
  for (const couple& c : couples)
    if (seen.insert(c).second) kept.push_back(c);
  couples = std::move(kept);
}

}  // namespace sprout
