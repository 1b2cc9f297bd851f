// A gentle bob up and down about a rest height, out of phase with neighbours at other x; it can
// be held at its rest height and let go again.
#pragma once

#include "platform/component.h"
#include "platform/math.h"

namespace sprout {

class Floater : public Component {
  SPROUT_COMPONENT(Floater)
 public:
  void Inspect(Inspector& in) override;

  // Glide back to the rest height and stay there.
  void FixFloating();
  // Bob again, about the height it has now.
  void RestartFloating();

  float Ampl = 0.2f;
  float offset = 1;  // kept for authoring; the motion does not use it
  float freq = 0.5f;
  float start = 0;  // rest height (local y), taken when it starts
  Vec3 targetPosition{};
  bool isFixed = false;

 protected:
  void Start() override;
  void Update() override;

 private:
  void SetTarget();
};

}  // namespace sprout
