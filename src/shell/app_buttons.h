// Buttons that talk to the application: quit it, or open the game's page in the device's store
// ("market://details?id=" followed by the build's package identifier).
#pragma once

#include <string>

#include "platform/component.h"
#include "platform/physics2d.h"

namespace sprout {

class ExitButton : public Component {
  SPROUT_COMPONENT(ExitButton)
 public:
  void Inspect(Inspector& in) override;

  Ref<Collider2D> collider2;  // its own, found when it starts

 protected:
  void Start() override;
  void Update() override;
};

class RateButton : public Component {
  SPROUT_COMPONENT(RateButton)
 public:
  // The store page of this build: "market://details?id=" + the package identifier.
  static std::string StoreUrl();

  void Inspect(Inspector& in) override;

  Ref<Collider2D> collider2;  // its own, found when it starts

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace sprout
