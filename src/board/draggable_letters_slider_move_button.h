// An arrow button beside the number rail: a press slides the rail by `move`.
#pragma once

#include "platform/component.h"
#include "platform/input.h"
#include "platform/physics2d.h"

namespace sprout {

class DraggableLettersSlider;

class DraggableLettersSliderMoveButton : public Component {
  SPROUT_COMPONENT(DraggableLettersSliderMoveButton)
 public:
  void Inspect(Inspector& in) override;

  Ref<DraggableLettersSlider> slider;  // the rail to move; found in the scene
  Ref<Collider2D> collider2;           // the button's own touch surface
  Touch t{};                           // the press kept by the press test
  float move = 1;                      // distance and direction of one slide, world units

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace sprout
