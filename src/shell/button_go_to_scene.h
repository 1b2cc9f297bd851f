// A button that leaves the scene for another one (a menu, say), loaded directly without the
// cloud transition, two frames after the press.
#pragma once

#include <string>

#include "platform/component.h"
#include "platform/physics2d.h"
#include "platform/sequence.h"

namespace sprout {

class ButtonGoToScene : public Component {
  SPROUT_COMPONENT(ButtonGoToScene)
 public:
  void Inspect(Inspector& in) override;

  Ref<Collider2D> _collider2D;  // its own, found when it starts
  std::string SceneName;        // base name of the scene to load (the layout suffix is added)

 protected:
  void Start() override;
  void Update() override;

 private:
  Sequence Load();
};

}  // namespace sprout
