// An arrow button beside the number rail: a press slides the rail by `move`.
//
// While the rail cannot move any further in the arrow's direction (it has reached that end, or
// it is frozen) the arrow looks faded and a press on it does nothing; it looks active again, in
// the same frame, as soon as the rail can move that way.
#pragma once

#include "platform/component.h"
#include "platform/input.h"
#include "platform/math.h"
#include "platform/physics2d.h"

namespace sprout {

class DraggableLettersSlider;
class SpriteRenderer;

class DraggableLettersSliderMoveButton : public Component {
  SPROUT_COMPONENT(DraggableLettersSliderMoveButton)
 public:
  void Inspect(Inspector& in) override;

  Ref<DraggableLettersSlider> slider;  // the rail to move; found in the scene
  Ref<Collider2D> collider2;           // the button's own touch surface
  Touch t{};                           // the press kept by the press test
  float move = 1;                      // distance and direction of one slide, world units
  Ref<SpriteRenderer> picture;         // the arrow as drawn; its own, else a child's
  Color activeColor = Color::White();  // the picture's colour while the arrow can act
  float disabledAlpha = 0.3f;          // share of that colour's alpha while it cannot

 protected:
  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  bool CanAct() const;
};

}  // namespace sprout
