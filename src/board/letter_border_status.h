// The status of an answer slot on the exercise board.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/inspect.h"

namespace sprout {

enum class LetterBorderStatus : std::int32_t {
  Idle = 0,      // open for an answer
  Error = 1,     // open, the last answer was wrong
  Correct = 2,   // answered
  Disabled = 3,  // not yet reachable
};

template <>
struct EnumNames<LetterBorderStatus> {
  static constexpr std::string_view names[] = {"Idle", "Error", "Correct", "Disabled"};
};

}  // namespace sprout
