// The sprites of written numbers on the exercise board: the ten digits and the marks of a
// carried or borrowed ten.
#pragma once

#include <memory>
#include <vector>

#include "content/numerals.h"
#include "platform/sprite.h"

namespace sprout {

// Indices into MakeDigitSprites' result after the digits 0-9.
enum DigitMark : int {
  kLeadingOne = 10,  // the "1" of a carried ten written in front of a digit (bold, smaller)
  kPlusOne = 11,     // "+1", a small mark a borrow writes beside a digit
  kMinusOne = 12,    // "−1", a small mark a borrow writes above a digit
  kCarryPlus = 13,   // a small "+" for a carry
  kDigitSpriteCount = 14,
};

// How tall the ink of a digit is at local scale 1, in world units.
inline constexpr float kDigitHeight = 0.55f;

// The 14 sprites (digits 0-9, then the marks above) rendered at `pixelsPerUnit` in `numerals`
// (Western when no face draws the Eastern ones); an entry is null when its font is missing.
// Each sprite is named by its Western text ("7", "+1") whichever numerals draw it.
std::vector<std::shared_ptr<Sprite>> MakeDigitSprites(float pixelsPerUnit,
                                                      Numerals numerals = Numerals::kWestern);

// Texels per world unit that make one world unit cover as many screen pixels as it is drawn
// with: a screen `screenHeight` pixels high, a camera of half-height `orthographicSize`, times
// `safety` for scaling up (a tile lifted under the finger).
float PixelsPerUnitForScreen(int screenHeight, float orthographicSize, float safety = 1.0f);

}  // namespace sprout
