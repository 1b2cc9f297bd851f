// The scene's digit sprite set, shared by the answer slots, the operand numbers, the number rail
// and the digit tracing scenes. One per scene, found by searching the scene.
#pragma once

#include <memory>
#include <vector>

#include "platform/component.h"
#include "platform/material.h"
#include "platform/sprite.h"

namespace sprout {

// Indices into DigitsSprites after the digits 0-9.
namespace DigitSprite {
constexpr int LeadingOne = 10;  // the leading one of an added ten
constexpr int PlusOne = 11;     // the plus-one mark
constexpr int MinusOne = 12;    // the minus-one mark
constexpr int CarryPlus = 13;   // the plus sign of a carry
}  // namespace DigitSprite

class Digits : public Component {
  SPROUT_COMPONENT(Digits)
 public:
  // Sprites 0-9 the digits, then the marks of DigitSprite.
  const std::vector<std::shared_ptr<Sprite>>& digits() const { return DigitsSprites; }
  // The letter templates of the digits (components of the tracing scenes' templates).
  const std::vector<Ref<Component>>& LetterTracerDigits() const { return DigitsLetterTracerLetter; }
  // Sprite `i`, or null when the set has none there.
  std::shared_ptr<Sprite> At(int i) const;

  void Inspect(Inspector& in) override;

  std::shared_ptr<Material> material;  // of the digits that operand numbers draw
  std::vector<std::shared_ptr<Sprite>> DigitsSprites;
  std::vector<Ref<Component>> DigitsLetterTracerLetter;
};

}  // namespace sprout
