// A little hop of joy: whenever the rig turns to a good face, its body jumps and lands.
#pragma once

#include "mascot/pen_animator.h"
#include "platform/component.h"

namespace sprout {

class PenHop : public Component {
  SPROUT_COMPONENT(PenHop)
 public:
  Ref<PenAnimator> rig;  // whose faces it watches; its own object's when unset
  Ref<GameObject> body;  // what jumps (its local height)
  float height = 0.08f;  // world units at the rig's scale 1
  float duration = 0.36f;

  void Inspect(Inspector& in) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  Sequence Hop();

  Ref<PenFace> seen_;
  OwnedSequence hop_;
};

}  // namespace sprout
