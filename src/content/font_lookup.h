// Finding the installed typefaces through fontconfig, never by fixed path.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace sprout {

struct FontMatch {
  std::string file;    // empty when nothing is installed at all
  std::string family;  // the family of the face found
  bool exact = false;  // the face belongs to the family asked for (not a stand-in)
};

// The face fontconfig picks for `family` (a name such as "Andika", or "sans-serif") in regular
// or bold weight. fontconfig always offers its best stand-in; `exact` tells whether the family
// itself is installed. A build without the system's content finds nothing here.
FontMatch SystemFontLookup(std::string_view family, bool bold);

using FontLookup = std::function<FontMatch(std::string_view family, bool bold)>;
// The face the installed lookup finds: SystemFontLookup unless SetFontLookup replaced it or
// a content pack is in use (then the pack's copy, or nothing).
FontMatch LookupFont(std::string_view family, bool bold);
// Replaces the lookup (tests make a family look absent); null restores SystemFontLookup.
void SetFontLookup(FontLookup lookup);

}  // namespace sprout
