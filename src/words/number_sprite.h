// Shows one digit of the scene's digit set on its own sprite renderer, chosen when it starts.
#pragma once

#include "board/digits.h"
#include "platform/component.h"
#include "platform/sprite_renderer.h"

namespace sprout {

class NumberSprite : public Component {
  SPROUT_COMPONENT(NumberSprite)
 public:
  void Inspect(Inspector& in) override;

  int Number = 0;           // the digit to show
  Ref<Digits> digits;       // the scene's digit set, found when starting
  Ref<SpriteRenderer> spr;  // its own renderer

 protected:
  void Start() override;
};

}  // namespace sprout
