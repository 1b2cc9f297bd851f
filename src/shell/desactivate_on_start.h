// Parks its object when the scene starts: moves it to its run-time place and, unless told not
// to, hides it. An object can thus be authored visible where it is easy to edit.
#pragma once

#include "platform/component.h"
#include "platform/math.h"

namespace sprout {

class DesactivateOnStart : public Component {
  SPROUT_COMPONENT(DesactivateOnStart)
 public:
  void Inspect(Inspector& in) override;

  Vec3 SetPositionOnStart{};  // world position taken when the scene starts
  bool Desactivate = true;    // whether the object then deactivates itself

 protected:
  void Start() override;
};

}  // namespace sprout
