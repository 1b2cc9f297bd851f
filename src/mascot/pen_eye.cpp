/*
 * Computes the pupil's position afresh from the eye's own on each call, so moves never add up.
 */
#include "mascot/pen_eye.h"

namespace sprout {

void PenEye::Place() {
  if (!pupil) return;
  const Vec3 right{1, 0, 0}, up{0, 1, 0};
  pupil->transform().SetPosition(transform().position() + right * (pupilMoveX * pupilRange) +
                                 up * (pupilMoveY * pupilRange));
}

}  // namespace sprout
