// A marker kept on particle effects that scenes place; it does nothing.
#pragma once

#include "platform/component.h"

namespace sprout {

class ParticleSound : public Component {
  SPROUT_COMPONENT(ParticleSound)
};

}  // namespace sprout
