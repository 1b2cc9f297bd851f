// Switches a board between its single-digit and its two-digit answer layout.
#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/transform.h"

namespace sprout {

class SingleDouble : public Component {
  SPROUT_COMPONENT(SingleDouble)
 public:
  // True: shows every Doubles object and hides every Singles object; false: the reverse.
  void ActivateDouble(bool b);

  void Inspect(Inspector& in) override;

  std::vector<Ref<Transform>> Singles;
  std::vector<Ref<Transform>> Doubles;
};

}  // namespace sprout
