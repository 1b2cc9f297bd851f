/*
 * One flag shared by the whole process, false until Enable(true).
 */
#include "mascot/test_keys.h"

namespace sprout {

namespace {
bool enabled = false;
}

bool MascotTestKeys::Enabled() {
  return enabled;
}

void MascotTestKeys::Enable(bool on) {
  enabled = on;
}

}  // namespace sprout
