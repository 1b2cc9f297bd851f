// A button that opens (or, with isClose, closes) a panel one frame after the press.
#pragma once

#include "platform/component.h"
#include "platform/physics2d.h"
#include "platform/sequence.h"
#include "platform/transform.h"

namespace sprout {

class PanelOpenCloseButton : public Component {
  SPROUT_COMPONENT(PanelOpenCloseButton)
 public:
  void Inspect(Inspector& in) override;

  bool isClose = false;        // false: the press opens the panel; true: it closes it
  Ref<Transform> Panel;        // the panel
  Ref<Collider2D> collider2D;  // its own, found when it starts

 protected:
  void Start() override;
  void Update() override;

 private:
  Sequence SetPanel();
};

}  // namespace sprout
