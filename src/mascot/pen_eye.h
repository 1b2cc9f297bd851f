// Moves a pupil within its eye: pupilMoveX and pupilMoveY (in [-1, 1]) times pupilRange world
// units from the eye's centre, along the world axes.
#pragma once

#include "platform/component.h"

namespace sprout {

class PenEye : public Component {
  SPROUT_COMPONENT(PenEye)
 public:
  float pupilRange = 1;
  Ref<GameObject> pupil;
  float pupilMoveX = 0, pupilMoveY = 0;

  // Puts the pupil where the moves say now (it is put there every frame anyway).
  void Place();

  void Inspect(Inspector& in) override {
    Field(in, "pupilRange", pupilRange);
    Field(in, "pupil", pupil);
    Field(in, "pupilMoveX", pupilMoveX);
    Field(in, "pupilMoveY", pupilMoveY);
  }

 protected:
  void Update() override { Place(); }
};

}  // namespace sprout
