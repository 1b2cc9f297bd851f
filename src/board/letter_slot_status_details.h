// The look of an answer slot in one status: border colour, highlight colour, particles.
#pragma once

#include "platform/component.h"
#include "platform/math.h"

namespace sprout {

class LetterSlotStatusDetails : public Component {
  SPROUT_COMPONENT(LetterSlotStatusDetails)
 public:
  void Inspect(Inspector& in) override;

  Color colorHSV = Color::White();        // every border sprite, used directly as RGBA
  bool EmittTransitionParticles = true;   // a pop into this status plays the slot's particles
  bool AnimateScale = true;               // kept for authored scenes; pops always swell
  Color HighLightColor = Color::White();  // highlight sprites during a pop, particle start colour
};

}  // namespace sprout
