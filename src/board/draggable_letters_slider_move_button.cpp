#include "board/draggable_letters_slider_move_button.h"

#include "board/draggable_letters_slider.h"
#include "board/touch_field.h"
#include "board/utils.h"
#include "platform/engine.h"
#include "platform/sprite_renderer.h"

namespace sprout {

void DraggableLettersSliderMoveButton::Inspect(Inspector& in) {
  Field(in, "slider", slider);
  Field(in, "collider2", collider2);
  TouchField(in, "t", t);
  Field(in, "move", move);
  Field(in, "picture", picture);
  Field(in, "activeColor", activeColor);
  Field(in, "disabledAlpha", disabledAlpha);
}

void DraggableLettersSliderMoveButton::Start() {
  collider2 = GetComponent<Collider2D>();
  slider = engine().FindObjectOfType<DraggableLettersSlider>();
  picture = GetComponent<SpriteRenderer>();
  if (!picture) picture = GetComponentInChildren<SpriteRenderer>();
  if (picture) activeColor = picture->color;
}

bool DraggableLettersSliderMoveButton::CanAct() const {
  const DraggableLettersSlider* rail = slider;
  return rail && rail->CanMove(move);
}

void DraggableLettersSliderMoveButton::Update() {
  if (Utils::InputDown(collider2, t) && CanAct()) slider->Slide(move);
}

void DraggableLettersSliderMoveButton::LateUpdate() {
  // After the rail and its slide have moved this frame, so the look follows at once. A rail
  // not yet built keeps the arrow as it is.
  const DraggableLettersSlider* rail = slider;
  if (!picture || !rail || rail->transform().childCount() == 0) return;
  Color c = activeColor;
  if (!CanAct()) c.a *= disabledAlpha;
  if (picture->color != c) picture->color = c;
}

}  // namespace sprout
