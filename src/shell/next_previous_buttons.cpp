/*
 * Turns a press on either button into a call on the scene's exercise controller. Start looks up
 * the controller and the collider once, Update polls the collider, and a sequence started there
 * makes the call, so the exercise does not change inside the button's own Update.
 */
#include "shell/next_previous_buttons.h"

#include "board/utils.h"
#include "platform/engine.h"
#include "platform/game_object.h"

namespace sprout {
namespace {

// The touch that InputDown fills is dropped; a missing collider counts as not pressed.
bool PressedThisFrame(const Collider2D* c) {
  Touch t;
  return c && Utils::InputDown(c, t);
}

}  // namespace

void GoNextButton::Start() {
  nextPrevious = engine().FindObjectOfType<INextPrevious>();
  collider2 = GetComponent<Collider2D>();
}

void GoNextButton::Update() {
  if (PressedThisFrame(collider2)) StartSequence(CallNext());
}

Sequence GoNextButton::CallNext() {
  co_await NextFrame();
  co_await NextFrame();
  // Tested after the waits, because the controller may have gone since the press.
  if (nextPrevious) nextPrevious->GoNext();
}

void GoNextButton::Inspect(Inspector& in) {
  Field(in, "nextPrevious", nextPrevious);
  Field(in, "collider2", collider2);
}

void GoPreviousButton::Start() {
  nextPrevious = engine().FindObjectOfType<INextPrevious>();
  collider2 = GetComponent<Collider2D>();
}

void GoPreviousButton::Update() {
  if (PressedThisFrame(collider2)) StartSequence(CallPrevious());
}

Sequence GoPreviousButton::CallPrevious() {
  co_await NextFrame();
  co_await NextFrame();
  if (nextPrevious) nextPrevious->GoPrevious();
}

void GoPreviousButton::Inspect(Inspector& in) {
  Field(in, "nextPrevious", nextPrevious);
  Field(in, "collider2", collider2);
}

}  // namespace sprout
