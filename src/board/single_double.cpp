/*
 * Shows one list of objects and hides the other; an object in both lists follows the Singles
 * setting.
 */
#include "board/single_double.h"

#include "platform/game_object.h"

namespace sprout {

void SingleDouble::ActivateDouble(bool b) {
  for (auto& d : Doubles)
    if (d) d->gameObject().SetActive(b);
  for (auto& s : Singles)
    if (s) s->gameObject().SetActive(!b);
}

void SingleDouble::Inspect(Inspector& in) {
  Field(in, "Singles", Singles);
  Field(in, "Doubles", Doubles);
}

}  // namespace sprout
