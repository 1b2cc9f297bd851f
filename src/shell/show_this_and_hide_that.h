// Shows one group of objects and hides another, on request of an authored control.
#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/transform.h"

namespace sprout {

class ShowThisAndHideThat : public Component {
  SPROUT_COMPONENT(ShowThisAndHideThat)
 public:
  // Sets every present ToShow object active = value and every present ToHide one = !value.
  void SetBool(bool value);

  void Inspect(Inspector& in) override;

  int index = 0;                       // authored, read by nothing
  std::vector<Ref<Transform>> ToShow;  // shown by SetBool(true)
  std::vector<Ref<Transform>> ToHide;  // hidden by SetBool(true)
};

}  // namespace sprout
