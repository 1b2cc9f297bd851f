// Small pictures that tell a child who cannot read what a menu balloon or a settings option
// leads to: an exercise's example with counting dots, a tiny column sum with its carry, a
// borrow worked in one style, a division in one layout, a family's sign, a letter being
// written, a word spelled with tiles under its picture.
//
// Every picture is built under `parent` from glyphs and bars, then scaled and centred to fit a
// box of `width` × `height` world units around the parent's origin.
// Digits are written in the numerals the settings hold (numeral_pictures.h).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/math.h"

namespace sprout {

class Engine;
class GameObject;
class Transform;
struct LevelRow;
enum class LevelFamily : int;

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
// A family's sign over a few dots that show its operation: two groups put together (+), some
// of a group taken away (−), rows of equal groups (×), a group shared in two (÷), fewer beside
// more (<).
GameObject* FamilyPicture(Engine& e, Transform& parent, LevelFamily family, const std::string& sign,
                          float width, float height, const PictureStyle& style);
// 52 − 38 = 14 worked with the borrow marks of subtraction style `style` (1 diagonal, 0 neighbour).
GameObject* BorrowPicture(Engine& e, Transform& parent, int style, float width, float height,
                          const PictureStyle& look);
// 84 ÷ 4 = 21 in long division layout `style` (0 United States, 1 French).
GameObject* DivisionPicture(Engine& e, Transform& parent, int style, float width, float height,
                            const PictureStyle& look);
// One row of a letters-and-words picture.
struct WordsRow {
  std::string text;      // letters or digits (empty: none)
  std::string pictures;  // emoji after the text
  bool tiles = false;    // each letter of `text` on a tile of its own, as the games show them
  bool pencil = false;   // a pencil writing the text
};
// The rows of the usual kinds.
inline WordsRow WrittenRow(std::string text) {  // text being written with a pencil
  return {std::move(text), "", false, true};
}
inline WordsRow TilesRow(std::string text) {  // letters on tiles
  return {std::move(text), "", true, false};
}
inline WordsRow WordRow(std::string text) {  // a written word
  return {std::move(text), "", false, false};
}
inline WordsRow ThingsRow(std::string emoji) {  // pictures
  return {"", std::move(emoji), false, false};
}
// Rows from the top down, each centred: e.g. {WrittenRow("a")} a letter being written,
// {ThingsRow(cat), TilesRow("cat")} a word spelled under its picture.
GameObject* WordsPicture(Engine& e, Transform& parent, const std::vector<WordsRow>& rows,
                         float width, float height, const PictureStyle& look);
// "123" in Western (`eastern` false) or Eastern Arabic digits, whichever numerals are chosen.
GameObject* NumeralsPicture(Engine& e, Transform& parent, bool eastern, float width, float height,
                            const PictureStyle& look);

}  // namespace sprout
