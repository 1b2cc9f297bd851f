// Blinks a face sprite: the eyes close for a little over BlinkDuration every nextBlinkMin to
// nextBlinkMax seconds, and reopen on whatever SpriteOpen is at that moment.
#pragma once

#include <memory>

#include "platform/component.h"
#include "platform/sprite.h"

namespace sprout {

class SpriteRenderer;

class PenBlink : public Component {
  SPROUT_COMPONENT(PenBlink)
 public:
  std::shared_ptr<Sprite> SpriteOpen;
  std::shared_ptr<Sprite> SpriteClosed;
  float blinkTime = 0;  // seconds since the last blink started
  float nextBlink = 1;
  float nextBlinkMin = 2;
  float nextBlinkMax = 4;
  float BlinkDuration = 0.1f;
  Ref<SpriteRenderer> spr;  // its own renderer
  bool b = false;           // eyes closed now

  void Inspect(Inspector& in) override;

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace sprout
