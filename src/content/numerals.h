// The digits a child reads: Western Arabic (0-9) or Eastern Arabic (٠-٩, U+0660-U+0669).
// Numbers are kept and judged as numbers everywhere; only their drawing changes, so a digit
// sprite keeps its Western name whichever numerals draw it.
#pragma once

#include <string>
#include <string_view>

#include "content/glyphs.h"

namespace sprout {

enum class Numerals { kWestern, kEastern };

// `text` (UTF-8) with each digit 0-9 written in `numerals`; every other character as it is.
std::string WriteNumerals(std::string_view text, Numerals numerals);
// Whether `text` holds a digit 0-9.
bool HasDigits(std::string_view text);
// The face that draws `text` in `numerals`, of the weight of `font` (kRegular or kBold): the
// Eastern digits' face for a text with digits in it, else `font` itself.
Font FontForNumerals(std::string_view text, Font font, Numerals numerals);
// `wanted`, or Western when no installed face has the Eastern digits (the log says so once).
Numerals DrawableNumerals(Numerals wanted);

}  // namespace sprout
