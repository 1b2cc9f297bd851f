// A scene laid out wholly against the screen it was built for (the balloon menu, the pen
// showcase) and holding nothing a child would lose is built afresh when the screen takes
// another size: a resized window or a turned tablet then sees it exactly as a fresh start at
// that shape would. Nothing is rebuilt while a cloud transition is taking the child elsewhere:
// the next scene is built for the new shape anyway.
#pragma once

#include "platform/component.h"

namespace sprout {

class RebuildOnResize : public Component {
  SPROUT_COMPONENT(RebuildOnResize)
 public:
  void Inspect(Inspector& in) override;

  int builtWidth = 0, builtHeight = 0;  // the screen the scene was built for
  bool rebuilding = false;              // a fresh build is on its way

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace sprout
