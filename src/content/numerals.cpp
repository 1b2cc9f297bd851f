/*
 * Rewrites digits for drawing and picks the face to match, leaving Western text and its font as
 * they were.
 */
#include "content/numerals.h"

#include <algorithm>

namespace sprout {

std::string WriteNumerals(std::string_view text, Numerals numerals) {
  if (numerals == Numerals::kWestern) return std::string(text);
  std::string out;
  out.reserve(text.size() * 2);
  for (const char c : text) {
    // Bytes of longer UTF-8 characters are all 0x80 or above, so they pass through whole.
    if (c < '0' || c > '9') {
      out += c;
      continue;
    }
    // U+0660 + d in UTF-8: 0xD9 0xA0 + d.
    out += static_cast<char>(0xD9);
    // '7' gives 0xD9 0xA7, which is U+0667.
    out += static_cast<char>(0xA0 + (c - '0'));
  }
  return out;
}

bool HasDigits(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

Font FontForNumerals(std::string_view text, Font font, Numerals numerals) {
  if (numerals == Numerals::kWestern || !HasDigits(text)) return font;
  // Any font other than bold gets the regular digits.
  return font == Font::kBold ? Font::kNumeralsBold : Font::kNumerals;
}

Numerals DrawableNumerals(Numerals wanted) {
  if (wanted == Numerals::kWestern) return wanted;
  // Opening the face checks that it has the digits.
  return PixelHeightForInk(Font::kNumerals, U'\u0661', 1) > 0 ? wanted : Numerals::kWestern;
}

}  // namespace sprout
