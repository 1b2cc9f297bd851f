/*
 * Counts frame time up to a random delay, shows the closed sprite, then the open one once
 * BlinkDuration has passed. The renderer is written only at those two moments, so another
 * component can change its sprite in between.
 */
#include "mascot/pen_blink.h"

#include "platform/random.h"
#include "platform/sprite_renderer.h"
#include "platform/time.h"

namespace sprout {

void PenBlink::Start() {
  spr = GetComponent<SpriteRenderer>();
  nextBlink = Random::Range(nextBlinkMin, nextBlinkMax);
}

void PenBlink::Update() {
  blinkTime += Time::deltaTime();
  if (blinkTime > nextBlink) {
    blinkTime = 0;
    nextBlink = Random::Range(nextBlinkMin, nextBlinkMax);
    if (spr) spr->sprite = SpriteClosed;
    b = true;
  }
  // Without b, SpriteOpen would be written again every frame until the next blink.
  if (blinkTime > BlinkDuration && b) {
    if (spr) spr->sprite = SpriteOpen;
    b = false;
  }
}

void PenBlink::Inspect(Inspector& in) {
  Field(in, "SpriteOpen", SpriteOpen);
  Field(in, "SpriteClosed", SpriteClosed);
  Field(in, "blinkTime", blinkTime);
  Field(in, "nextBlink", nextBlink);
  Field(in, "nextBlinkMin", nextBlinkMin);
  Field(in, "nextBlinkMax", nextBlinkMax);
  Field(in, "BlinkDuration", BlinkDuration);
  Field(in, "spr", spr);
  Field(in, "b", b);
}

}  // namespace sprout
