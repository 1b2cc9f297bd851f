// Small pictures that tell a child who cannot read what a menu balloon or a settings option
// leads to: an exercise's example with counting dots, a tiny column sum with its carry, a
// borrow worked in one style, a division in one layout, a family's sign.
//
// Every picture is built under `parent` from glyphs and bars, then scaled and centred to fit a
// box of `width` × `height` world units around the parent's origin.
#pragma once

#include <string>

#include "platform/math.h"

namespace sprout {

class Engine;
class GameObject;
class Transform;
struct LevelRow;

struct PictureStyle {
  float pixelsPerUnit = 100;
  int sortingLayer = 0;
  int sortingOrder = 0;  // the pieces are drawn from this order up
};

// The example of a level, drawn as its exercise looks: a line with dots under the numbers of
// the youngest levels, a column sum with its carry, a column subtraction with its borrow (in
// the stored subtraction style).
GameObject* LevelPicture(Engine& e, Transform& parent, const LevelRow& level, float width,
                         float height, const PictureStyle& style);
// `text` large, with a small row of dots under it (`dots` 0: none).
GameObject* SignPicture(Engine& e, Transform& parent, const std::string& text, int dotsLeft,
                        int dotsRight, float width, float height, const PictureStyle& style);
// 52 − 38 = 14 worked with the borrow marks of subtraction style `style` (1 diagonal, 0 neighbour).
GameObject* BorrowPicture(Engine& e, Transform& parent, int style, float width, float height,
                          const PictureStyle& look);
// 84 ÷ 4 = 21 in long division layout `style` (0 United States, 1 French).
GameObject* DivisionPicture(Engine& e, Transform& parent, int style, float width, float height,
                            const PictureStyle& look);
// "123" in Western (`eastern` false) or Eastern Arabic digits.
GameObject* NumeralsPicture(Engine& e, Transform& parent, bool eastern, float width, float height,
                            const PictureStyle& look);

}  // namespace sprout
