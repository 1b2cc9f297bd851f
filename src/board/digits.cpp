/*
 * Gives bounds-checked access to the scene's digit sprites, with null for an index outside the
 * list, and lists the fields for inspection.
 */
#include "board/digits.h"

namespace sprout {

std::shared_ptr<Sprite> Digits::At(int i) const {
  if (i < 0 || static_cast<std::size_t>(i) >= DigitsSprites.size()) return nullptr;
  return DigitsSprites[static_cast<std::size_t>(i)];
}

void Digits::Inspect(Inspector& in) {
  Field(in, "material", material);
  Field(in, "DigitsSprites", DigitsSprites);
  Field(in, "DigitsLetterTracerLetter", DigitsLetterTracerLetter);
}

}  // namespace sprout
