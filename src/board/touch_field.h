// Lists a touch record as a record of fields, for components that keep the finger they follow.
#pragma once

#include <algorithm>
#include <string_view>

#include "platform/input.h"
#include "platform/inspect.h"

namespace sprout {

// Visits `t` under `name`: fingerId, position, deltaPosition and phase (as its number).
inline void TouchField(Inspector& in, std::string_view name, Touch& t) {
  if (!in.BeginRecord(name)) return;
  Field(in, "fingerId", t.fingerId);
  Field(in, "position", t.position);
  Field(in, "deltaPosition", t.deltaPosition);
  int phase = static_cast<int>(t.phase);
  Field(in, "phase", phase);
  t.phase = static_cast<TouchPhase>(std::clamp(phase, 0, 4));  // Began .. Canceled
  in.EndRecord();
}

}  // namespace sprout
