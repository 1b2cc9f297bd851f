#include "board/draggable_letters_slider_move_button.h"

#include "board/draggable_letters_slider.h"
#include "board/touch_field.h"
#include "board/utils.h"
#include "platform/engine.h"

namespace sprout {

void DraggableLettersSliderMoveButton::Inspect(Inspector& in) {
  Field(in, "slider", slider);
  Field(in, "collider2", collider2);
  TouchField(in, "t", t);
  Field(in, "move", move);
}

void DraggableLettersSliderMoveButton::Start() {
  collider2 = GetComponent<Collider2D>();
  slider = engine().FindObjectOfType<DraggableLettersSlider>();
}

void DraggableLettersSliderMoveButton::Update() {
  if (Utils::InputDown(collider2, t) && slider) slider->Slide(move);
}

}  // namespace sprout
