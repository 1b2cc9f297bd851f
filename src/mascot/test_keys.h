// Whether the mascot's keyboard test keys act: off unless the game was started for development.
#pragma once

namespace sprout {

struct MascotTestKeys {
  static bool Enabled();
  static void Enable(bool on);
};

}  // namespace sprout
