/*
 * Picks the sprite for Number once, at start; a later change of Number does not show, and without
 * digits or a renderer nothing is set.
 */
#include "words/number_sprite.h"

#include "platform/engine.h"
#include "platform/game_object.h"

namespace sprout {

void NumberSprite::Start() {
  digits = engine().FindObjectOfType<Digits>();
  spr = GetComponent<SpriteRenderer>();
  if (digits && spr) spr->sprite = digits->At(Number);
}

void NumberSprite::Inspect(Inspector& in) {
  Field(in, "Number", Number);
  Field(in, "digits", digits);
  Field(in, "spr", spr);
}

}  // namespace sprout
