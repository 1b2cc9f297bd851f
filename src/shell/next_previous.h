// The base of every exercise controller.
//
// The next and previous buttons find the scene's INextPrevious and call GoNext and GoPrevious.
// INextPrevious stays abstract in C++ terms (it does not declare SPROUT_COMPONENT): every
// controller declares its own, so a controller that forgets it fails to compile instead of being
// copied as a bare base by Instantiate.
#pragma once

#include "platform/component.h"

namespace sprout {

class INextPrevious : public Component {
 public:
  // Starts the current exercise again; nothing in the base.
  virtual void Restart() {}
  // Shows the next exercise; nothing in the base.
  virtual void GoNext() {}
  // Shows the previous exercise; nothing in the base.
  virtual void GoPrevious() {}

 protected:
  INextPrevious() = default;
  INextPrevious(const INextPrevious&) = default;
};

}  // namespace sprout
