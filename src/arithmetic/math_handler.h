// The base of the step handlers of the written multiplication and division levels.
//
// The exercise controller calls Init once the exercise is on the board and Handle after every
// right answer, with the answered slot's Index in `from`. Like INextPrevious it declares no
// SPROUT_COMPONENT of its own: every handler declares its own, and lists `couple` first in its
// Inspect by calling MathHandler::Inspect.
#pragma once

#include "arithmetic/next_previous.h"
#include "platform/component.h"

namespace sprout {

class DraggableLetter;

class MathHandler : public Component {
 public:
  // Prepares the written working once the exercise is drawn; nothing in the base.
  virtual void Init() {}
  // Takes the right answer `l` given in slot `from` (the next slot is `to`); nothing in the base.
  virtual void Handle(int from, int to, DraggableLetter* l) {
    (void)from;
    (void)to;
    (void)l;
  }

  void Inspect(Inspector& in) override { Field(in, "couple", couple); }

  sprout::couple couple;  // the exercise

 protected:
  MathHandler() = default;
  MathHandler(const MathHandler&) = default;
};

}  // namespace sprout
