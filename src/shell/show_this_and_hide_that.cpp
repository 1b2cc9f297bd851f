/*
 * Switches two groups of objects in opposite directions with one call; an object listed in both
 * follows ToHide, whose loop runs second.
 */
#include "shell/show_this_and_hide_that.h"

#include "platform/game_object.h"

namespace sprout {

void ShowThisAndHideThat::SetBool(bool value) {
  for (const Ref<Transform>& t : ToShow)
    if (t) t->gameObject().SetActive(value);
  for (const Ref<Transform>& t : ToHide)
    if (t) t->gameObject().SetActive(!value);
}

void ShowThisAndHideThat::Inspect(Inspector& in) {
  Field(in, "index", index);
  Field(in, "ToShow", ToShow);
  Field(in, "ToHide", ToHide);
}

}  // namespace sprout
