// The record of one arithmetic exercise and its duplicate rule. The base of every exercise
// controller, INextPrevious, lives in the shell (the navigation buttons need it there) and is
// included here for the controllers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/inspect.h"
#include "shell/next_previous.h"

namespace sprout {

// One exercise: its operands (number3 is 0 where a level needs only two).
struct couple {
  std::int32_t number1 = 0;
  std::int32_t number2 = 0;
  std::int32_t number3 = 0;

  // Exchanges number1 and number2.
  void Switche();
  // "number1,number2" (number3 is not shown).
  std::string ToString() const;
  void Inspect(Inspector& in);
};

// Two floats; the text form is "number1,number2".
struct couplef {
  float number1 = 0;
  float number2 = 0;

  // "number1,number2", each in its shortest exact decimal form.
  std::string ToString() const;
  void Inspect(Inspector& in);
};

// The duplicate rule of exercises: the same number1 and number2 in the same order; number3 is
// ignored. Serves as both the equality and the hash of an unordered container.
struct coupleComparer {
  bool operator()(const couple& a, const couple& b) const;
  // number1 × 100 + number2.
  std::size_t operator()(const couple& c) const;
};

// Removes every couple equal by coupleComparer to an earlier one, keeping the first occurrence.
void RemoveDuplicateCouples(std::vector<couple>& couples);

}  // namespace sprout
