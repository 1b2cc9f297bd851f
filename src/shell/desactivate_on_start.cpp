/*
 * Moves its object to a set world position on start, then deactivates it if the flag says so.
 */
#include "shell/desactivate_on_start.h"

#include "platform/game_object.h"

namespace sprout {

void DesactivateOnStart::Start() {
  transform().SetPosition(SetPositionOnStart);
  if (Desactivate) gameObject().SetActive(false);
}

void DesactivateOnStart::Inspect(Inspector& in) {
  Field(in, "SetPositionOnStart", SetPositionOnStart);
  Field(in, "Desactivate", Desactivate);
}

}  // namespace sprout
